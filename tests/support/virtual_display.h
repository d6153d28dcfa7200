#pragma once

#include <functional>
#include <string>

namespace kevo {

// An X server without a screen and with a window manager, for the kevo program to open its
// windows in, and a user at its keyboard and its windows' title bars.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N", or empty when the server did not start.
  const std::string& name() const { return name_; }

  // Waits up to `seconds` for the window titled `title` to have the focus, then presses `keys`
  // there, written as xdotool writes them: "q Tab alt+c", or none. False when the window never
  // came.
  bool Type(const std::string& title, const std::string& keys, int seconds = 20) const;
  // Clicks the close button in the title bar of the window titled `title`, by asking the window
  // manager to do what that button does.
  void CloseByTitleBar(const std::string& title) const;
  // Has the window manager maximize the window titled `title`, as its title bar's button does, and
  // waits up to `seconds` for it to fill the screen's width. False when it never did.
  bool Maximize(const std::string& title, int seconds = 20) const;

 private:
  // Asks `done` every 50 ms until it holds or `seconds` have passed.
  static bool WaitFor(const std::function<bool()>& done, int seconds);

  int pid_ = 0;
  int manager_ = 0;
  std::string name_;
};

}  // namespace kevo

/*
 * Starts an X server and a window manager as background jobs of a shell, and acts on windows by
 * running xdotool and wmctrl with DISPLAY set to that server. The constructor leaves name_ empty
 * when the server gives no display number, and then starts no window manager. Type and Maximize
 * poll through WaitFor, because a window appears or changes some time after the command that
 * causes it.
 */
#include "tests/support/virtual_display.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <thread>

#include "tests/support/program.h"

namespace kevo {

namespace {

constexpr int kScreenWidth = 1280;

}  // namespace

// The server says its display's number once it takes connections. Without -noreset it ends when
// its last client leaves, as one window closes before the next opens.
VirtualDisplay::VirtualDisplay() {
  FILE* pipe = popen(("Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 " +
                      std::to_string(kScreenWidth) + "x900x24 2>/dev/null & echo $!")
                         .c_str(),
                     "r");
  int display = -1;
  // The shell's "echo $!" and the server's -displayfd write to the same pipe, so "4321" and then
  // "99" give pid_ 4321 and name_ ":99".
  if (std::fscanf(pipe, "%d %d", &pid_, &display) == 2) name_ = ":" + std::to_string(display);
  pclose(pipe);
  if (name_.empty()) return;
  pipe =
      popen(("DISPLAY=" + name_ + " openbox --sm-disable >/dev/null 2>&1 & echo $!").c_str(), "r");
  if (std::fscanf(pipe, "%d", &manager_) != 1) manager_ = 0;
  pclose(pipe);
}

VirtualDisplay::~VirtualDisplay() {
  // A process number of 0 means not started, and kill with 0 would signal the test's own process
  // group.
  if (manager_ > 0) kill(manager_, SIGTERM);
  if (pid_ > 0) kill(pid_, SIGTERM);
}

bool VirtualDisplay::Type(const std::string& title, const std::string& keys, int seconds) const {
  const std::string xdotool = "DISPLAY=" + name_ + " xdotool ";
  const auto focused = [&] {
    return RunCommand(xdotool + "getwindowfocus getwindowname 2>/dev/null").output == title + "\n";
  };
  if (!WaitFor(focused, seconds)) return false;
  return keys.empty() || RunCommand(xdotool + "key --delay 40 " + keys).status == 0;
}

void VirtualDisplay::CloseByTitleBar(const std::string& title) const {
  RunCommand("DISPLAY=" + name_ + " wmctrl -F -c '" + title + "'");
}

// Each line of "wmctrl -lG" is a window: its id, desktop, x, y, width, height, host and title.
bool VirtualDisplay::Maximize(const std::string& title, int seconds) const {
  const std::string wmctrl = "DISPLAY=" + name_ + " wmctrl ";
  RunCommand(wmctrl + "-F -r '" + title + "' -b add,maximized_vert,maximized_horz");
  const auto filling = [&] {
    std::istringstream windows(RunCommand(wmctrl + "-lG").output);
    for (std::string line; std::getline(windows, line);) {
      std::istringstream fields(line);
      std::string id, host, shown;
      int desktop = 0, x = 0, y = 0, width = 0, height = 0;
      // Skipping the blanks here lets getline take the rest of the line as the title, spaces
      // included.
      fields >> id >> desktop >> x >> y >> width >> height >> host >> std::ws;
      if (std::getline(fields, shown) && shown == title) return width == kScreenWidth;
    }
    return false;
  };
  return WaitFor(filling, seconds);
}

bool VirtualDisplay::WaitFor(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    // The time is looked at only after a failed try, so `done` is asked at least once.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

}  // namespace kevo

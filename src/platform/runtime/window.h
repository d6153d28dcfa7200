#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kevo {

enum class ControlState { kEnabled, kDisabled, kHidden };
enum class HotKey { kAltF11, kAltF12 };

// One text for each column of a list.
using ListRow = std::vector<std::string>;

// What a list cell holds to show the check icon.
inline constexpr std::string_view kCheckIcon = "~CHECK.ICO";

// The behaviour of a window, without its looks. A Screen draws it: it lays the window out by its
// name, tells it what the user does, and after each event and each Redraw asks again what to show.
// Controls go by name, such as "?OkButton".
class Window {
 public:
  virtual ~Window() = default;

  virtual std::string_view name() const = 0;
  virtual std::string caption() const = 0;

  // The text of an entry or string, the letter of an option, the position of a progress bar.
  virtual std::string Value(std::string_view control) const = 0;
  virtual std::vector<ListRow> Rows() const = 0;
  virtual ControlState State(std::string_view control) const = 0;

  // The control that should get the focus now, once; empty to leave the focus where it is.
  virtual std::string TakeFocusRequest() = 0;

  // While a window is busy the user cannot close it. Once it is done the screen closes it.
  virtual bool busy() const = 0;
  virtual bool done() const = 0;

  // The user changed an entry or option.
  virtual void Edit(std::string_view control, std::string_view value) = 0;
  // The user left a changed entry, chose an option or pressed a button.
  virtual void Accept(std::string_view control) = 0;
  virtual void Press(HotKey key) = 0;
};

}  // namespace kevo

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/window.h"

namespace kevo {

enum class Icon { kNone, kQuestion, kExclamation, kInformation };
enum class Button { kOk, kNo, kYes, kCancel };

// A message box. A "|" in its text breaks the line.
struct Message {
  std::string text;
  std::string caption;
  Icon icon = Icon::kNone;
  std::vector<Button> buttons = {Button::kOk};
  Button preferred = Button::kOk;
};

// A small window that is only a table: one to pick a row from, or one with cells to change.
struct Grid {
  enum class Cell { kLabel, kCheckBox };  // A check box holds "1" or "0".
  struct Column {
    std::string heading;
    Cell cell = Cell::kLabel;
  };

  std::string caption;
  std::vector<Column> columns;
  std::vector<ListRow> rows = {};
  bool view_only = false;
  std::size_t suggested = 0;  // The row on which the choosing starts.
};

// How far the running procedure has come.
struct ProgressView {
  std::string_view process;
  int thousandths = 0;
  std::string_view step;
};

// Everything the module shows or asks. As it stands this class is the absence of a screen: it shows
// nothing and declines every question.
class Screen {
 public:
  virtual ~Screen() = default;

  // Whether there is a user to answer.
  virtual bool attended() const { return false; }

  // Returns when the window is done or the user has closed it.
  virtual void Show(Window& /*window*/) {}
  virtual Button Ask(const Message& message) { return message.buttons.back(); }

  // The position of the row that the user picked, if any.
  virtual std::optional<std::size_t> Choose(const Grid& /*grid*/) { return std::nullopt; }
  // True when the user accepted the changes, which `grid` then holds.
  virtual bool Edit(Grid& /*grid*/) { return false; }

  // Shows an error. Returns only if the user chooses to go on instead of ending the application.
  virtual void Stop(std::string_view /*text*/) {}
  virtual void CopyToClipboard(std::string_view /*text*/) {}

  // Both are called for every row of a long pass, so they must be cheap when there is nothing to
  // do.
  virtual void Redraw(const ProgressView& /*progress*/) {}
  virtual void HandleEvents() {}

  // Asks the shell to open a file with its associated program. Above 32 is success.
  virtual int ShellOpen(const std::filesystem::path& /*file*/) { return 33; }
};

}  // namespace kevo

#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/screen.h"

namespace kevo {

struct SettableClock final : Clock {
  Instant Now() const override { return now; }

  Instant now = {Date(2026, 12, 16), 3'600'001};  // Ten in the morning.
};

// A user who follows a script, and a record of everything shown to them.
struct ScriptedScreen final : Screen {
  bool attended() const override { return true; }
  void Show(Window& window) override;
  Button Ask(const Message& message) override;
  std::optional<std::size_t> Choose(const Grid& grid) override;
  bool Edit(Grid& grid) override { return edit && edit(grid); }
  void Stop(std::string_view text) override { stops.emplace_back(text); }
  void CopyToClipboard(std::string_view text) override { clipboard = text; }
  void Redraw(const ProgressView& progress) override;
  void HandleEvents() override { ++event_turns; }
  int ShellOpen(const std::filesystem::path& file) override;

  // The script.
  std::map<std::string, std::function<void(Window&)>, std::less<>> windows;  // By name.
  std::deque<Button> answers;  // To questions; after the last, each one's default.
  std::deque<ListRow> picks;   // The leading cells of the row to choose; after the last, none.
  std::function<bool(Grid&)> edit;
  int shell_result = 33;

  // The record.
  std::vector<std::string> shown;     // Names of windows.
  std::vector<std::string> messages;  // "caption: text".
  std::vector<std::string> stops;
  std::vector<std::string> steps;  // Each new progress text, as "thousandths text".
  std::vector<std::filesystem::path> opened;
  std::string clipboard;
  int event_turns = 0;
};

}  // namespace kevo

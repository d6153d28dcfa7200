/*
 * Answers the program from queues and callbacks that the test fills beforehand, and appends what
 * it is shown to lists that the test reads afterwards.
 */
#include "tests/support/scripted_screen.h"

#include <algorithm>

#include "platform/runtime/format.h"

namespace kevo {
namespace {

template <typename T>
T TakeFirst(std::deque<T>& queue) {
  T first = queue.front();
  queue.pop_front();
  return first;
}

}  // namespace

void ScriptedScreen::Show(Window& window) {
  shown.emplace_back(window.name());
  if (const auto script = windows.find(window.name()); script != windows.end()) {
    script->second(window);
  }
}

Button ScriptedScreen::Ask(const Message& message) {
  messages.push_back(Concat(message.caption, ": ", message.text));
  // A message with a single button takes nothing from the queue, so only real choices need an
  // answer.
  return message.buttons.size() == 1 || answers.empty() ? message.preferred : TakeFirst(answers);
}

std::optional<std::size_t> ScriptedScreen::Choose(const Grid& grid) {
  if (picks.empty()) return std::nullopt;
  const ListRow wanted = TakeFirst(picks);
  for (std::size_t i = 0; i < grid.rows.size(); ++i) {
    // Only the leading cells count: a pick of {"Q", "M"} takes the first row that starts with
    // both. Each row must have at least as many cells as the pick.
    if (std::equal(wanted.begin(), wanted.end(), grid.rows[i].begin())) return i;
  }
  return std::nullopt;
}

void ScriptedScreen::Redraw(const ProgressView& progress) {
  const std::string step = Concat(progress.thousandths, " ", progress.step);
  if (!progress.step.empty() && (steps.empty() || steps.back() != step)) steps.push_back(step);
}

int ScriptedScreen::ShellOpen(const std::filesystem::path& file) {
  opened.push_back(file);
  return shell_result;
}

}  // namespace kevo

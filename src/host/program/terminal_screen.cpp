/*
 * Keeps one line of progress on the standard error, rewriting it in place, and remembers the last
 * text and percentage so that an unchanged state writes nothing.
 */
#include "host/program/terminal_screen.h"

#include <algorithm>
#include <iostream>

#include "platform/runtime/format.h"

namespace kevo {
namespace {

constexpr std::string_view kEraseLine = "\r\x1b[K";
constexpr int kBarWidth = 25;

}  // namespace

void TerminalScreen::Redraw(const ProgressView& progress) {
  const int percent = std::clamp(progress.thousandths / 10, 0, 100);
  if (!terminal_) return;
  // The text of a step may come from a stored value.
  std::string process = Printable(progress.process);
  if (percent == percent_ && process == process_) return;
  percent_ = percent;
  process_ = std::move(process);
  // Integer division rounds down: 437 thousandths are 43 percent, and 43 * 25 / 100 draws 10
  // marks.
  const std::string bar(static_cast<std::size_t>(percent * kBarWidth / 100), '#');
  std::cerr << Concat(kEraseLine, Pad(process_, 40), " [", Pad(bar, kBarWidth), "] ", percent, "%");
}

void TerminalScreen::Clear() {
  if (terminal_) std::cerr << kEraseLine;
}

}  // namespace kevo

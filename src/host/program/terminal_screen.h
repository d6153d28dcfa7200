#pragma once

#include <string>

#include "platform/runtime/screen.h"
#include "platform/runtime/system.h"

namespace kevo {

// No windows and no questions: only a line of progress, when the standard error is a terminal.
class TerminalScreen final : public Screen {
 public:
  void Redraw(const ProgressView& progress) override;
  // Takes the line away.
  void Clear();

 private:
  const bool terminal_ = StandardErrorIsTerminal();
  std::string process_;
  int percent_ = -1;
};

}  // namespace kevo

#pragma once

#include "frame/session.h"

namespace kevo {

// The progress fields GLO:TREG and GLO:NMBEMP over the passes of one procedure.
class Progress {
 public:
  explicit Progress(Session& session) : session_(session) {}

  // Begins a pass over `total` rows. A total of 0 is simply no progress.
  void Start(std::int64_t total);

  // Counts a row and redraws; with pieces, they become the text of the step.
  template <typename... Pieces>
  void Step(const Pieces&... pieces) {
    Advance();
    Show(pieces...);
  }
  void StepEmployee(const Emp& employee) { Step(employee.APELLIDO, " ", employee.NOMBRE); }

  // Redraws without counting.
  template <typename... Pieces>
  void Show(const Pieces&... pieces) {
    if constexpr (sizeof...(Pieces) > 0) session_.glo.NMBEMP = Concat(pieces...);
    session_.Redraw();
  }

  // Every hundredth call lets the screen handle its events. Yield does nothing under the web host.
  void Yield();
  void YieldInAnyMode();

 private:
  void Advance();

  Session& session_;
  std::int64_t total_ = 0;
  std::int64_t done_ = 0;
  int since_yield_ = 0;
};

}  // namespace kevo

/*
 * Scales the rows done to thousandths of the total for the progress count, and spaces out the
 * handling of screen events.
 */
#include "processes/common/progress.h"

namespace kevo {

void Progress::Start(std::int64_t total) {
  total_ = total;
  done_ = 0;
  session_.glo.TREG = 0;
}

void Progress::Advance() {
  ++done_;
  // Row 50 of 200 gives 50 * 1000 / 200 = 250.
  if (total_ > 0) session_.glo.TREG = static_cast<int>(done_ * 1000 / total_);
}

void Progress::Yield() {
  if (session_.interactive()) YieldInAnyMode();
}

void Progress::YieldInAnyMode() {
  if (++since_yield_ < 100) return;
  since_yield_ = 0;
  session_.screen.HandleEvents();
}

}  // namespace kevo

#pragma once

#include <optional>

#include "platform/data/conditions.h"
#include "platform/data/database.h"
#include "platform/data/named_locks.h"
#include "processes/common/payroll_lock.h"

namespace kevo {

// Keeps other connections to a server from closing or reversing a period while this object lives.
// There, two closings could both find that a process has not run, and both run it. A file needs no
// such lock: each process has it to itself, from that check to its last write. It also waits for a
// final settlement of the payroll that is under way, and keeps the next one waiting.
class PeriodLock {
 public:
  PeriodLock(Database& db, const PayrollPeriod& period);

  // Fails when somebody else has the period, when the wait for a settlement ran out, or when the
  // server could not be asked.
  const Status& status() const { return status_; }

 private:
  HeldLock lock_;
  std::optional<HeldLock> payroll_;  // Once the period is held.
  Status status_;
};

}  // namespace kevo

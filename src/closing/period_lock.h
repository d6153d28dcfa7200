#pragma once

#include "platform/data/conditions.h"
#include "platform/data/database.h"
#include "platform/data/named_locks.h"

namespace kevo {

// Keeps other connections to a server from closing or reversing a period while this object lives.
// There, two closings could both find that a process has not run, and both run it. A file needs no
// such lock: each process has it to itself, from that check to its last write.
class PeriodLock {
 public:
  PeriodLock(Database& db, const PayrollPeriod& period);

  // Fails when somebody else has the period, or the server could not be asked.
  const Status& status() const { return status_; }

 private:
  HeldLock lock_;
  Status status_;
};

}  // namespace kevo

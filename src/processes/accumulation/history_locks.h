#pragma once

// The cost-centre histories are shared by all payrolls, and a run backs up, writes and gives back
// whole months of them. On a server two payrolls may be closed at once, so the runs take each
// month in turn: every backup then holds what the earlier runs wrote, and reversing the later run
// leaves the earlier one's rows.

#include <optional>
#include <vector>

#include "platform/data/named_locks.h"
#include "processes/common/process.h"

namespace kevo {

// The lock on one month's HCC and HCM.
HeldLock LockMonthlyHistories(Driver& driver, int year, int month, HeldLock::Wait wait);

// Holds the locks of the payroll month and of the months of the period's dates, waiting for each as
// long as a statement waits for a row. None, after failing the process with a log line, once a wait
// has run out. The process has read its settings before: one that it creates where it is missing
// may be one that a settlement has created and keeps until it ends, while it waits for the months.
std::optional<std::vector<HeldLock>> LockHistoriesOfRun(Process& process);

// The same for a final settlement and the months of its calendar period, but its transaction holds
// the locks until it ends: a closing that waits for them then backs up what the settlement wrote.
void LockHistoriesOfSettlement(Procedure& settlement);

}  // namespace kevo

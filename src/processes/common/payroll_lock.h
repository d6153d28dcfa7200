#pragma once

// A closing of a payroll and the final settlement of one of its employees write the same rows: the
// employee's loans with their history and ledger, the balances, the histories. On a server they
// take turns by a lock on the payroll. The closings of its periods share that lock, a settlement
// holds it alone until its transaction ends, and whoever comes second waits for the first as long
// as a statement waits for a row. The result is then that of the one followed by the other.

#include "frame/session.h"
#include "platform/data/named_locks.h"

namespace kevo {

// The lock of the payroll `type` `kind`. A closing or reversal of one of its periods holds a share.
HeldLock LockPayroll(Driver& driver, const Text<4>& type, const Text<4>& kind, HeldLock::Wait wait);

// Takes the lock of the payroll of the session's employee alone until the settlement's transaction
// ends. False, after counting a failure with a log line, once the wait has run out.
bool LockPayrollOfSettlement(Session& session);

}  // namespace kevo

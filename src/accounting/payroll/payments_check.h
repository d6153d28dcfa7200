#pragma once

// The period's net payroll against what was paid out for it. Each check is false when the run must
// end, and has said why.

#include "accounting/payroll/accounting_run.h"

namespace kevo {

// The standard run: the payroll must be positive and equal the cheques plus the transfers.
bool CheckChequesAndTransfers(AccountingRun& run);

// The financial-reporting run: a positive payroll must equal the transfers in the states that
// `states` chooses, unless that is "S".
bool CheckTransfers(AccountingRun& run, std::string_view states);

}  // namespace kevo

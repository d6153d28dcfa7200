#pragma once

#include "settlement/ledger/accounting_lines.h"
#include "settlement/settlement.h"

namespace kevo {

struct SettledLines {
  int count = 0;  // None is counted when the settlement is only accounted.
  Decimal net;    // Earnings less deductions.
};

// Carries each line of the settlement's retirement date and of a known concept into the employee's
// balances and into `accounting`; then closes the remaining balances, severance and absences.
SettledLines ACUMULAR_LQD(Settlement& settlement, SettlementAccountingLines& accounting);

}  // namespace kevo

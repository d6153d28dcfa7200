#pragma once

#include "accounting/common/ledger_lines.h"
#include "accounting/common/voucher_report.h"
#include "settlement/settlement.h"

namespace kevo {

// Writes the vouchers and the payables of a posted settlement from its summed accounting lines.
// Refuses it when no line goes to a voucher, or when one does not fit its account.
void PROCESAMCN(Settlement& settlement, const LedgerLines& MCPTXT, VoucherReport& report);

}  // namespace kevo

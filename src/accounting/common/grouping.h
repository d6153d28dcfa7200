#pragma once

#include "accounting/common/ledger_lines.h"
#include "accounting/common/payables.h"

namespace kevo {

enum class Routing {
  kByRelations,         // To the vouchers, the payables, both or neither, as the account says.
  kVouchersOnly,        // Every line to the vouchers.
  kVouchersAndPayables  // Every line to the vouchers, and to the payables as the account says.
};

struct GroupedLines {
  LedgerLines QMCHH;
  OwedAmounts QFCT = {};
};

// Turns accumulated lines into voucher lines, which keep only the indices that their account
// carries, and into amounts owed, dated at the end of the session's accounting period.
GroupedLines PasarMCH(Books& books, const LedgerLines& MCPTXT,
                      Routing routing = Routing::kByRelations);

}  // namespace kevo

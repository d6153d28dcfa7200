#pragma once

// What the payroll's voucher lines, vouchers and payables hold beyond the common columns.

#include "accounting/common/payables.h"
#include "accounting/common/vouchers.h"

namespace kevo {

Mch PayrollVoucherLine(const Vouchers& vouchers, const LedgerLine& entry, std::string_view link);

// Numbers `header`, marks it as the payroll's and inserts it.
Status InsertPayrollVoucher(Vouchers& vouchers, const Globals& glo, Mcp& header);

// The payables carry `run_key`.
bool CreatePayrollPayables(Books& books, const OwedAmounts& QFCT, std::string_view run_key);

}  // namespace kevo

#pragma once

#include "accounting/financial/financial_settings.h"
#include "accounting/payroll/accounting_run.h"

namespace kevo {

// Whose vouchers are made.
struct VoucherOwner {
  Text<20> DIVISION;  // The company when there is no division.
  bool is_division = false;
};

// Calls the voucher procedure and, if it says that it finished, checks and reports its vouchers;
// one that does not balance undoes them all. False when the period must not count as accounted.
bool LLAMA_STORE(AccountingRun& run, const FinancialSettings& settings, const VoucherOwner& owner);

}  // namespace kevo

#pragma once

#include <string>

#include "accounting/financial/financial_settings.h"
#include "processes/common/process.h"

namespace kevo {

// Logs the keys of the run, and gives the one that its vouchers and payables carry.
std::string BuildVoucherKeys(Process& run, std::string_view voucher_type);

// Deletes the run's payables, vouchers and run-register rows; its accounting lines stay. It deletes
// nothing while one of the payables has been paid. A payable goes with its instalments and a
// voucher with its lines, or not at all. After a failure among the payables it keeps every voucher,
// and after any failure the register, so that running it again completes it.
void ReverseAccounting(Process& run, const FinancialSettings& settings);

}  // namespace kevo

#pragma once

#include "accounting/payroll/accounting_run.h"
#include "accounting/standard/standard_settings.h"

namespace kevo {

// Accounts the period's cheques and then its transfers: their lines, vouchers and, in the modes
// that ask for them, bank movements. The lines name `third_party_type` as that of their third
// party.
bool AccountPayments(AccountingRun& run, StandardSettings settings,
                     std::string_view third_party_type);

}  // namespace kevo

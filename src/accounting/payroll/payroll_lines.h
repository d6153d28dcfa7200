#pragma once

#include <optional>

#include "accounting/payroll/rule_posting.h"

namespace kevo {

// Replaces the period's payroll lines in MCN with those that the rules make of its settled
// movements. Gives the last rule read, or nothing when the run must end: the period has no
// movements, a concept has no rule, the lines do not balance or something has failed.
std::optional<Ccu> WritePayrollLines(AccountingRun& run, PassLines& lines,
                                     const std::optional<FinancialLines>& financial = std::nullopt);

}  // namespace kevo

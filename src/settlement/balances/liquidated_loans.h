#pragma once

#include "settlement/settlement.h"

namespace kevo {

// Books the line as a payment of the loan that it names, which may be another employee's: in the
// loan, its ledger, its history and its instalment plan. Nothing is journalled.
void SettleLoanFromLiquidation(Settlement& settlement, const SettlementLine& line);

}  // namespace kevo

#pragma once

#include "settlement/settlement.h"

namespace kevo {

// Adds the line's amount to what the aid that it names has accumulated, up to the amount granted.
void UpdateAidFromLiquidation(Settlement& settlement, const SettlementLine& line);

// Empties the saving that the line names and restarts it the day after the retirement, if it is of
// the class that the system parameters name.
void SettleSavings(Settlement& settlement, const SettlementLine& line);

// Marks a leaver's open loans and aids as paid, each kind if its setting asks for it. It comes
// after the last line, which could otherwise pay a loan beyond its total.
void SettleEmployeeBalances(Settlement& settlement);

}  // namespace kevo

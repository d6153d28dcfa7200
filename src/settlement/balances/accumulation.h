#pragma once

#include "settlement/settlement.h"

namespace kevo {

// Removes the accumulated concepts that an earlier run left for the employee and period.
void RemoveEarlierAccumulation(Settlement& settlement);

// Adds the line to the employee's accumulated concepts. `hour_factor` scales the hours of a concept
// that is settled by days.
void AccumulateLiquidationLine(Settlement& settlement, const SettlementLine& line,
                               Decimal hour_factor);

}  // namespace kevo

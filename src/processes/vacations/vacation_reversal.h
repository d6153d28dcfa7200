#pragma once

#include "processes/vacations/first_liquidation.h"
#include "processes/vacations/period_settlements.h"

namespace kevo {

// Takes back the period's vacation closing, each entry through the step that wrote it.
void ReverseVacationClosing(VacationProcess& process, FirstLiquidation& first_liquidation,
                            PeriodSettlements& settlements);

}  // namespace kevo

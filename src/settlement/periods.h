#pragma once

#include "settlement/settlement.h"

namespace kevo {

// Makes the settlement's accumulation period the session's. When it is to be accounted, the same
// for the accounting period of that month, which gives the settlement its keys. Refuses a period
// that is missing or lacks sound dates, and an accounting period that is closed or does not hold
// the accounting date.
void EnterPeriods(Settlement& settlement);

}  // namespace kevo

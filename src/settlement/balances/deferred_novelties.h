#pragma once

#include "settlement/settlement.h"

namespace kevo {

// Hands a line whose concept asks for it on to the payroll of the employee's agreement, in the
// first of its periods that overlaps the settlement's.
void PassDeferredNovelties(Settlement& settlement, const SettlementLine& line);

}  // namespace kevo

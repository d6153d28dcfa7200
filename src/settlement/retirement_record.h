#pragma once

#include "settlement/settlement.h"

namespace kevo {

// Records where the employee stood on leaving, and closes the agreements in force. A re-liquidation
// does neither.
void CreateRetirementRow(Settlement& settlement);

}  // namespace kevo

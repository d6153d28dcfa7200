#pragma once

#include "settlement/settlement.h"

namespace kevo {

// Pays `net` in the way that the settings choose: by a transfer, a bank movement, a payable or not
// at all. The header keeps the reference of a bank movement or a payable. A bank movement that
// lacks its form of payment or its account is no failure: the log says why, and the session's
// `settlement_unpaid` is set.
void MOV_FINANCIERO(Settlement& settlement, Decimal net, const Vbc& banks);

}  // namespace kevo

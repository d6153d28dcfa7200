#pragma once

#include "frame/session.h"

namespace kevo {

// Spreads the hours that the period paid for each contract paid by hours over the contract's rows,
// the first to expire first. Hours that no row has room for are dropped.
void CECNC(Session& session);

}  // namespace kevo

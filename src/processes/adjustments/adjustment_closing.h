#pragma once

#include "frame/session.h"

namespace kevo {

// Applies the pending adjustments that the novelties of the period point to: each is accumulated,
// added to the movements and marked as applied.
void CAJUS(Session& session);

}  // namespace kevo

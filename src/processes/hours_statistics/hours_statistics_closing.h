#pragma once

#include "frame/session.h"

namespace kevo {

// Rebuilds the statistics of hours by organisational unit for the whole month, over all payrolls.
// A reversal leaves them as they are.
void CHHE(Session& session);

}  // namespace kevo

#pragma once

#include "frame/session.h"

namespace kevo {

// Moves the shift rotation of each active employee on by one period, in normal closings only.
void CTURN(Session& session);

}  // namespace kevo

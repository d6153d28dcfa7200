#pragma once

#include "frame/session.h"

namespace kevo {

// Adds what the period paid to each open aid, up to the amount granted.
void CAUXI(Session& session);

}  // namespace kevo

#pragma once

#include "frame/session.h"

namespace kevo {

// The window that lists the unsatisfactory processes held in GLO:QTX.
void PROCQTX(Session& session);

}  // namespace kevo

#pragma once

#include "frame/session.h"

namespace kevo {

// Marks as paid the pending severance that the period's movements paid, and records the severance
// and interest of the final settlements that accumulate in the period.
//
// In settlement mode it records only the session's current settlement `lqe`, for its current
// employee `emp`, and journals nothing.
void CCESA(Session& session);

}  // namespace kevo

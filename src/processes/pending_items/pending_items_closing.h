#pragma once

#include "frame/session.h"

namespace kevo {

// Deletes the payroll's pending items that the period applied, and makes a new pending item of each
// movement that the period could not apply.
void CPEND(Session& session);

}  // namespace kevo

#pragma once

#include "frame/session.h"

namespace kevo {

// Adds the period's deductions to each garnishment that has a maximum, and marks it completed once
// they reach that maximum.
void CEMBA(Session& session);

}  // namespace kevo

#pragma once

#include "frame/session.h"

namespace kevo {

// Moves the employees' vacations forward and counts their days, and closes what the period settled
// about each employee's state: a first liquidation or a retirement.
void CESTA(Session& session);

}  // namespace kevo

#pragma once

#include "frame/session.h"

namespace kevo {

// Decides for each sick leave that the period paid whether it stays open or is closed. By its
// settings it also keeps the hours and the value paid, and closes the leaves of retired employees.
void CINCA(Session& session);

}  // namespace kevo

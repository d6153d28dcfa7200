#pragma once

#include "frame/session.h"

namespace kevo {

// Adds the hours that the period paid to each open absence. While GLO:VARIABLEALFA is "DACA" it
// closes every absence of the employee being settled instead, and journals nothing.
void CAUSE(Session& session);

}  // namespace kevo

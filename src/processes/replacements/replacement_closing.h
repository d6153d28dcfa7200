#pragma once

#include "frame/session.h"

namespace kevo {

// Marks each replacement that has started as still running or as ended within the period.
void CREMP(Session& session);

}  // namespace kevo

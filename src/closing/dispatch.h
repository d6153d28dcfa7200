#pragma once

#include "frame/session.h"

namespace kevo {

// Calls the closing process that the current process row names, or logs that there is none.
void DispatchClosingProcess(Session& session);

}  // namespace kevo

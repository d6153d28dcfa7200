#pragma once

#include "frame/session.h"

namespace kevo {

// The closing processes, each in a folder of its own.
#define PROCESS(name) void name(Session& session);
#include "frame/processes.def"

// Calls the closing process that the current process row names, or logs that there is none.
void DispatchClosingProcess(Session& session);

}  // namespace kevo

#pragma once

#include "processes/common/process.h"

namespace kevo {

// Takes back the period's accumulation. What another payroll has added to the cost-centre histories
// of the period and month since then is dropped with it, and the log says what.
void ReverseAccumulation(Process& process);

}  // namespace kevo

#pragma once

#include <string_view>

#include "processes/common/process.h"

namespace kevo {

// The second marker of a run that met no employee, beside the blank one.
inline constexpr std::string_view kCounterTag = "CONTADOR";

// Takes back the period's accumulation. What another payroll has added to the cost-centre histories
// of the period and month since then is dropped with it, and the log says what.
void ReverseAccumulation(Process& process);

}  // namespace kevo

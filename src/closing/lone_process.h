#pragma once

#include <functional>
#include <string_view>

#include "frame/session.h"

namespace kevo {

// Runs `work`, the closing process named `process` or a loan policy of its run, for the session's
// period outside a closing, as the host does that calls it by its own entry. It is durable as a
// whole, and refused where a closing would be: while another closing of the period runs on a
// server, where the period is closed, and where the process ran for it already and its current row
// asks for no reversal. Like a closing, it first waits for a final settlement of the payroll that
// is under way. A refusal is a failure of the session, which the run log and LastError explain.
void RunOnItsOwn(Session& session, std::string_view process, const std::function<void()>& work);

}  // namespace kevo

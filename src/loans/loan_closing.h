#pragma once

#include "frame/session.h"

namespace kevo {

// Closes the loans, or reverses their closing: runs the policy of each amortization type, in the
// order of the types.
void CPRES(Session& session);

// Runs the policy called `name` on the session's current amortization type and loan parameters.
// False when there is no such policy.
bool RunLoanPolicy(Session& session, std::string_view name);

}  // namespace kevo

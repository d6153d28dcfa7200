#pragma once

#include "frame/session.h"

namespace kevo {

// The policy PAP96, which keeps the ledger P96. Its loans hold their outstanding interest in
// ACUM_SEG, and are deleted only once that is paid as well as the principal.
void RunP96Policy(Session& session);

}  // namespace kevo

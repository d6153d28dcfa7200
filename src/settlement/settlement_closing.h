#pragma once

#include "frame/session.h"

namespace kevo {

// Closes the final settlement `lqe` of the session, whose `emp`, `fpf` and `vsy` are its employee,
// the employee's form of payment and the system parameters. It has no reversal.
//
// It works inside the caller's transaction and ends in one of three ways:
//   - accounted: it commits;
//   - not accounted: it leaves the transaction open, and state "2" in `lqe` for the caller to
//   store;
//   - refused or failed: it logs why, counts a failure and rolls back.
void DACA(Session& session);

}  // namespace kevo

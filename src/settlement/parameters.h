#pragma once

#include "settlement/settlement.h"

namespace kevo {

// The parameter rows that a settlement's steps need.
struct SettlementParameters {
  Pss social_security;
  Vbc banks;  // Blank unless the net is paid by a bank movement.
};

// Refuses the settlement when one that it needs is missing. The loan parameters, which may be, and
// the employee's payroll type become the session's current rows.
SettlementParameters ReadParameters(Settlement& settlement);

}  // namespace kevo

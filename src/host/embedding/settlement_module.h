#pragma once

#include "frame/session.h"

namespace kevo {

// Stands in for the application's settlement module: makes the settlement `number`, its employee,
// the employee's form of payment and the system parameters current, closes it with DACA and stores
// it as closed. All or nothing: when false, no table has changed and the run log says why. When
// true, the session's `settlement_unpaid` tells whether it closed without the cheque that was due.
//
// A settlement is closed once, since a second run would add to histories and vouchers again.
bool CloseSettlement(Session& session, int number);

}  // namespace kevo

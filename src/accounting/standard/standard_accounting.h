#pragma once

#include "frame/session.h"

namespace kevo {

// Posts the period to the general ledger: its vouchers and payables and, when SYS:MENU is 1, those
// of its cheques and transfers, with their bank movements. All of that is written or none of it;
// only the accounting lines outlast a failure. It cannot be reversed.
void CCNOM(Session& session);

}  // namespace kevo

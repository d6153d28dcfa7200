#pragma once

#include "frame/session.h"

namespace kevo {

// Posts the period for financial reporting: it writes and validates the accounting lines, has a
// stored procedure make their vouchers, and checks that those balance. Its reversal deletes the
// vouchers and payables, unless one of these has been paid.
void CCNIF(Session& session);

}  // namespace kevo

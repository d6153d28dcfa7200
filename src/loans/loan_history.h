#pragma once

#include "processes/common/procedure.h"

namespace kevo {

inline bool HasBalance(const Msp& loan) { return Decimal(loan.MONTO_T) > loan.ACUM_PAG; }

// Makes the loan's history row hold the values of `loan`. A row that already does is not written.
Status MirrorLoanHistory(Procedure& procedure, const Msp& loan);

}  // namespace kevo

#include "loans/loan_history.h"

namespace kevo {

Status MirrorLoanHistory(Procedure& procedure, const Msp& loan) {
  Hip history;
  history.loan() = loan.loan();
  history.nulls = loan.nulls;  // The shared columns have the same positions in both tables.
  return procedure.db().Put(std::move(history));
}

}  // namespace kevo

#pragma once

#include "loans/ledgers/ledger.h"
#include "loans/policies/interest_date.h"

namespace kevo {

// A loan as the sums of the period leave it, under the policies of the ledger PCD. Nothing is
// written here, and a sum that is not positive changes nothing.
class LoanPayment {
 public:
  LoanPayment(Procedure& procedure, Msp loan)
      : procedure_(procedure), session_(procedure.session()), loan_(std::move(loan)) {}

  // A normal closing marks a loan that awaits payment as paid even without a movement.
  void ApplyPaymentFlag(Decimal paid_out);
  void ApplyCapital(Decimal capital);
  void ApplyCapitalisation(Decimal capitalised);
  // Unless `SumInt` is "N" the interest is also booked as both owed and paid.
  void ApplyInterest(Decimal interest, const Text<5>& SumInt, InterestDate& date,
                     const Emp& employee);
  void ApplyInsurance(Decimal insurance);

  const Msp& loan() const { return loan_; }
  const LoanAmounts& amounts() const { return amounts_; }
  bool changed() const { return changed_; }

 private:
  Procedure& procedure_;
  const Session& session_;
  Msp loan_;
  LoanAmounts amounts_;
  bool changed_ = false;
};

}  // namespace kevo

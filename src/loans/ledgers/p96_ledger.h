#pragma once

#include "loans/ledgers/ledger.h"

namespace kevo {

// The ledger P96, which keeps a balance of interest beside that of the principal, to two places. A
// row's opening balances are fixed when it is created.
class P96Ledger : public Ledger {
 public:
  static constexpr std::string_view kAdded = "ADDP96";
  static constexpr std::string_view kChanged = "PUTP96";

  using Ledger::Ledger;

  // Adds the credit and the interest to the loan's row of the period. Its first row is debited the
  // principal, and opens with the interest that `loan` has outstanding.
  void PostPeriodBalance(const Msp& loan, const Emp& employee, const LoanAmounts& amounts);

  // Undoes an entry with one of the two tags. False for any other. Needs the journal.
  bool ReverseBalanceRow(const Pcid& entry);

 private:
  Result<P96> DeriveOpeningBalances(const Msp& loan, P96 row);
  Selection<P96> SelectRowsOfLoan(const P96& key);
};

}  // namespace kevo

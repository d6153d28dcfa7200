#pragma once

#include <optional>

#include "loans/ledgers/ledger.h"

namespace kevo {

// The ledger PCD: what each period lent, repaid and paid in interest, and its opening balance.
class PcdLedger : public Ledger {
 public:
  static constexpr std::string_view kAdded = "ADDPCD";
  static constexpr std::string_view kChanged = "PUTPCD";

  using Ledger::Ledger;

  // Adds `amounts` to the loan's row of the period. Its first row is also debited the principal.
  void PostLedgerMovement(const Msp& loan, const Emp& employee, const LoanAmounts& amounts);

  // Makes each row of the loan open with what the one before it closed with. Never journalled.
  void RecomputeLedgerBalances(const Msp& loan);

  // Undoes an entry with one of the two tags. False for any other. Needs the journal.
  bool ReverseLedgerRow(const Pcid& entry);

 private:
  std::optional<Decimal> PrincipalToPost(const Msp& loan);
  void AddRow(const Msp& loan, Pcd row);
  void ChangeRow(const Msp& loan, const Pcd& before, const Pcd& after);
  void TraceRow(std::string_view action, const Pcd& row);
};

}  // namespace kevo

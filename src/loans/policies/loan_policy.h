#pragma once

#include "loans/instalment_journal.h"
#include "loans/loan_journal.h"
#include "platform/support/variables.h"

namespace kevo {

// What all loan policies share. A policy closes the loans of the session's current amortization
// type; a reversal is not divided by type, so the first policy called undoes the work of all,
// except for the rows of the ledger that is not its own.
class LoanPolicy : public Process {
 protected:
  static constexpr std::string_view kMarker = "MSPVACIO";

  explicit LoanPolicy(Session& session);

  // Calls CloseLoan for each loan of the type whose employee is in the payroll.
  void CloseLoans();
  virtual void CloseLoan(const Msp& loan) = 0;

  // Deletes the loan and its instalments.
  void DeleteLoan(const Msp& loan);
  virtual void TraceDeletion(const Msp& /*loan*/) {}

  // Also undoes, through UndoLedgerEntry, the entries with the two tags of the policy's ledger,
  // which says whether the entry had one.
  void ReverseProcessRun(std::string_view row_added, std::string_view row_changed);
  virtual bool UndoLedgerEntry(const Pcid& entry) = 0;

  void FinishPolicy();

  // The loans of the type that meet `condition`, which may name their employee EMP.
  Sql LoansOfType(const Sql& condition) const;
  // The loan's movements of the period that count. More conditions and an order may be added to it.
  Sql MovementsOf(const Msp& loan) const;

  // Makes the loan's employee `employee_`, if there is one.
  bool FetchEmployee(const Msp& loan);
  bool LoansLeaveWithEmployee() const;
  bool keeps_ledger() const { return SameWord(session_.pmp.GEN_AUX, "G"); }

  Setting InKindSetting();
  bool takes_in_kind() const { return Especie_ == "S"; }

  LoanJournal loans_;
  Emp employee_;

 private:
  InstalmentJournal instalments_;
  // The setting "CPRES:Especie": exactly "S" also takes the movements paid in kind (state "2").
  Text<5> Especie_;
};

}  // namespace kevo

#include "loans/loan_journal.h"

#include "loans/ledgers/ledger.h"
#include "loans/loan_history.h"
#include "processes/accumulation/automatic_loans.h"

namespace kevo {
namespace {

// In ESTADO of a deletion's entry: the accumulation of this same period had opened the loan.
constexpr std::string_view kAutomatic = "A";

Msp AsJournalled(Msp loan, const Pcid& entry) {
  loan.IND_PAG = entry.IND_PAG;
  if (HasTag(entry, LoanJournal::kMarked)) return loan;
  loan.F_ULT_DSCTO = entry.F1;
  loan.F_ULT_INT = entry.F2;
  loan.MONTO_T = entry.MONTO_T;
  loan.ACUM_PAG = entry.ACUM_PAG;
  loan.ACUM_SEG = entry.ACUM_SEG;
  loan.ACUM_IC = entry.ACUM_IC;
  return loan;
}

}  // namespace

void LoanJournal::Change(const Msp& before, const Msp& after) {
  Pcid entry = LoanEntry(kChanged, before);
  entry.IND_PAG = before.IND_PAG;
  entry.F1 = before.F_ULT_DSCTO;
  entry.F2 = before.F_ULT_INT;
  entry.MONTO_T = before.MONTO_T;
  entry.ACUM_PAG = before.ACUM_PAG;
  entry.ACUM_SEG = before.ACUM_SEG;
  entry.ACUM_IC = before.ACUM_IC;
  register_.Change(std::move(entry), before, after).Unreported();
}

void LoanJournal::Mark(const Msp& before, const Msp& after) {
  Pcid entry = LoanEntry(kMarked, before);
  entry.IND_PAG = before.IND_PAG;
  register_.Change(std::move(entry), before, after).Unreported();
}

bool LoanJournal::Delete(const Msp& loan) {
  const Result<bool> automatic = OpenedByThisClosing(loan.N_PRESTAMO);
  if (automatic.failed() || MirrorLoanHistory(process_, loan).failed()) return false;
  Pcid entry = LoanEntry(kDeleted, loan);
  entry.CLASEMODULO = loan.REFERENCIA;  // The one column that the history lacks.
  if (*automatic) entry.ESTADO = kAutomatic;
  return register_.Remove(std::move(entry), loan).ok();
}

void LoanJournal::Undo(const Pcid& entry) {
  if (HasTag(entry, kChanged) || HasTag(entry, kMarked)) RestoreLoan(entry);
  if (HasTag(entry, kDeleted)) RecreateLoan(entry);
}

void LoanJournal::RestoreLoan(const Pcid& entry) {
  const Result<Msp> loan = db_.Fetch<Msp>(entry.CNSDEMODULO);
  if (loan) register_.Restore(entry, *loan, AsJournalled(*loan, entry)).Unreported();
}

void LoanJournal::RecreateLoan(const Pcid& entry) {
  // The accumulation is reversed first, and finds no loan to take back. It must not return now.
  if (entry.ESTADO == kAutomatic && !*OpenedByThisClosing(entry.CNSDEMODULO)) return;
  const Result<Msp> present = db_.Fetch<Msp>(entry.CNSDEMODULO);
  if (present || present.failed()) return;
  const Result<Hip> history = db_.Fetch<Hip>(entry.CNSDEMODULO);
  if (!history) return;
  Msp loan;
  loan.loan() = history->loan();
  loan.REFERENCIA = entry.CLASEMODULO;
  register_.PutBack(entry, std::move(loan)).Unreported();
}

Result<bool> LoanJournal::OpenedByThisClosing(std::string_view number) {
  if (!automatic_loans_) {
    const Selection<Wdum> entries =
        process_.Select<Wdum>(Sql("SELECT PCID.CNSDEMODULO FROM PCID WHERE ? AND PCID.CIERREDE = ?",
                                  RowsOfRun("CACUM", process_.period()), kAutomaticLoanTag));
    if (entries.failed()) return entries.status();
    automatic_loans_.emplace();
    for (const Wdum& entry : entries) automatic_loans_->insert(entry.C1.str());
  }
  return automatic_loans_->contains(number);
}

}  // namespace kevo

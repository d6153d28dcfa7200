#include "loans/loan_journal.h"

#include "loans/loan_history.h"
#include "processes/accumulation/automatic_loans.h"

namespace kevo {
namespace {

// In ESTADO of an entry: the accumulation of this same period had opened the loan.
constexpr std::string_view kAutomatic = "A";

// What every entry of a loan says of it.
const JournalMap<Msp> kLoan{
    "",
    Notes(&Msp::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Msp::N_PRESTAMO, &Pcid::CNSDEMODULO),
    Notes(&Msp::NROCONTRATO, &Pcid::NROCONTRATO),
};

const JournalMap<Msp> kChange{
    LoanJournal::kChanged,
    kLoan,
    Saves(&Msp::IND_PAG, &Pcid::IND_PAG),
    Saves(&Msp::F_ULT_DSCTO, &Pcid::F1),
    Saves(&Msp::F_ULT_INT, &Pcid::F2),
    Saves(&Msp::MONTO_T, &Pcid::MONTO_T),
    Saves(&Msp::ACUM_PAG, &Pcid::ACUM_PAG),
    Saves(&Msp::ACUM_SEG, &Pcid::ACUM_SEG),
    Saves(&Msp::ACUM_IC, &Pcid::ACUM_IC),
};
const JournalMap<Msp> kMark{LoanJournal::kMarked, kLoan, Saves(&Msp::IND_PAG, &Pcid::IND_PAG)};
// The history has the rest of the loan, and lacks only its reference.
const JournalMap<Msp> kDeletion{LoanJournal::kDeleted, kLoan,
                                Saves(&Msp::REFERENCIA, &Pcid::CLASEMODULO)};

// The map of an entry that changed a loan; null for any other.
const JournalMap<Msp>* ChangeOf(const Pcid& entry) {
  if (kChange.Tags(entry)) return &kChange;
  return kMark.Tags(entry) ? &kMark : nullptr;
}

}  // namespace

void LoanJournal::Change(const Msp& before, const Msp& after) { Journal(kChange, before, after); }

void LoanJournal::Mark(const Msp& before, const Msp& after) { Journal(kMark, before, after); }

void LoanJournal::Journal(const JournalMap<Msp>& change, const Msp& before, const Msp& after) {
  const Result<bool> automatic = OpenedByThisClosing(before.N_PRESTAMO);
  if (automatic.failed()) return;
  Pcid entry = change.EntryFor(before);
  if (*automatic) entry.ESTADO = kAutomatic;
  register_.Change(std::move(entry), before, after).Unreported();
}

bool LoanJournal::Delete(const Msp& loan) {
  const Result<bool> automatic = OpenedByThisClosing(loan.N_PRESTAMO);
  if (automatic.failed() || MirrorLoanHistory(process_, loan).failed()) return false;
  Pcid entry = kDeletion.EntryFor(loan);
  if (*automatic) entry.ESTADO = kAutomatic;
  return register_.Remove(std::move(entry), loan).ok();
}

bool LoanJournal::Undo(const Pcid& entry) {
  if (const JournalMap<Msp>* changed = ChangeOf(entry)) {
    RestoreLoan(*changed, entry);
    return true;
  }
  if (!kDeletion.Tags(entry)) return false;
  RecreateLoan(entry);
  return true;
}

// The accumulation is reversed first, and takes back a loan that it opened, changes and all.
void LoanJournal::RestoreLoan(const JournalMap<Msp>& change, const Pcid& entry) {
  const Result<Msp> loan = db_.Fetch<Msp>(entry.CNSDEMODULO);
  if (loan) return register_.Restore(entry, *loan, change.Restored(*loan, entry)).Unreported();
  if (!loan.failed() && entry.ESTADO != kAutomatic) {
    register_.Missed(entry, Concat(Sql("MSP.N_PRESTAMO = ?", entry.CNSDEMODULO)));
  }
}

void LoanJournal::RecreateLoan(const Pcid& entry) {
  // The accumulation is reversed first, and finds no loan to take back. It must not return now.
  if (entry.ESTADO == kAutomatic && !*OpenedByThisClosing(entry.CNSDEMODULO)) return;
  const Result<Msp> present = db_.Fetch<Msp>(entry.CNSDEMODULO);
  if (present || present.failed()) return;
  const Result<Hip> history = db_.Fetch<Hip>(entry.CNSDEMODULO);
  if (history.failed()) return;
  if (!history) {
    return register_.Missed(entry, Concat(Sql("HIP.N_PRESTAMO = ?", entry.CNSDEMODULO)));
  }
  Msp loan;
  loan.loan() = history->loan();
  register_.PutBack(entry, kDeletion.Restored(std::move(loan), entry)).Unreported();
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

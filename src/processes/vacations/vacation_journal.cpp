#include "processes/vacations/vacation_journal.h"

#include <algorithm>

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

constexpr std::string_view kStateUnchanged = "X";
constexpr std::string_view kHoldsMoneyDates = "1";

// What every entry of a vacation row says of the row, whose history's entries say it too.
const JournalMap<Vac> kVacation{
    "",
    Notes(&Vac::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Vac::ANO, &Pcid::ANOVAC),
    Notes(&Vac::CNS, &Pcid::CNS),
    Notes(&Vac::NROCONTRATO, &Pcid::NROCONTRATO),
};

// The row's number, which a row not yet numbered leaves blank.
void KeepNumber(const Vac& vacation, Pcid& entry) {
  if (vacation.CNSVAC != 0) entry.CNSDEMODULO = Concat(vacation.CNSVAC);
}
void GiveBackNumber(const Pcid& entry, Vac& vacation) {
  vacation.CNSVAC = ToInt(entry.CNSDEMODULO);
}
const JournalField<Vac> kNumber(KeepNumber, GiveBackNumber, Kept::kNotes);

// Each day count is kept exact in a field that these tags have no other use for, and in whole days
// in the field of its name.
const JournalMap<Vac> kMoney{
    kMoneyTag,
    kVacation,
    kNumber,
    Saves(&Vac::DIAS_T, &Pcid::ACUM_PAG),
    NotesWholePart(&Vac::DIAS_T, &Pcid::DIAS_T),
    Saves(&Vac::DIAS_DINERO, &Pcid::ACUM_SEG),
    NotesWholePart(&Vac::DIAS_DINERO, &Pcid::DIAS_DINERO),
    Saves(&Vac::DIAS_DIN, &Pcid::ACUM_IC),
    NotesWholePart(&Vac::DIAS_DIN, &Pcid::DIAS_DIN),
    Saves(&Vac::ESTADO, &Pcid::ESTADO),
    Saves(&Vac::INDPER, &Pcid::IND_PAG),
};

const JournalMap<Vac> kDays{
    kDaysTag,
    kVacation,
    kNumber,
    Saves(&Vac::DIAS_T, &Pcid::ACUM_PAG),
    NotesWholePart(&Vac::DIAS_T, &Pcid::DIAS_T),
    Saves(&Vac::ESTADO, &Pcid::ESTADO),
    Saves(&Vac::INDPER, &Pcid::IND_PAG),
    Saves(&Vac::IND_VAC, &Pcid::TP_ASOC),
};

const JournalMap<Vac> kSuspension{
    kSuspensionTag,
    kVacation,
    kNumber,
    Saves(&Vac::DIAS_T, &Pcid::ACUM_PAG),
    NotesWholePart(&Vac::DIAS_T, &Pcid::DIAS_T),
    Saves(&Vac::DIAS_SUSP, &Pcid::ACUM_IM),
    NotesWholePart(&Vac::DIAS_SUSP, &Pcid::DIAS_SUSP),
    Saves(&Vac::SUSP, &Pcid::ESTADO),
};

// The state comes back unless the change left it as it was.
const JournalMap<Vac> kTotals{
    kTotalsTag,
    kVacation,
    kNumber,
    Saves(&Vac::DIAS_T, &Pcid::ACUM_PAG),
    NotesWholePart(&Vac::DIAS_T, &Pcid::DIAS_T),
    Saves(&Vac::DIAS_DINERO, &Pcid::ACUM_SEG),
    NotesWholePart(&Vac::DIAS_DINERO, &Pcid::DIAS_DINERO),
    Saves(&Vac::DIAS_SUSP, &Pcid::ACUM_IM),
    NotesWholePart(&Vac::DIAS_SUSP, &Pcid::DIAS_SUSP),
    Notes(&Vac::ESTADO, &Pcid::ESTADO),
    Saves(&Vac::SUSP, &Pcid::HCMMES),
};

// The row is deleted.
const JournalMap<Vac> kCreation(kCreationTag, kTotals);

// One kind of change and the dates that identify its movement.
struct Change {
  const JournalMap<Vac>& journal;
  Date Vac::*first;
  Date Vac::*last;
};
const Change kChanges[] = {
    {kMoney, &Vac::F_ID, &Vac::F_FD},          {kDays, &Vac::F_SAL_R, &Vac::F_REG_R},
    {kSuspension, &Vac::F_IS, &Vac::F_FS},     {kTotals, &Vac::F_SAL_R, &Vac::F_REG_R},
    {kCreation, &Vac::F_SAL_R, &Vac::F_REG_R},
};

const Change& ChangeBy(const JournalMap<Vac>& journal) {
  return *std::ranges::find(kChanges, &journal,
                            [](const Change& change) { return &change.journal; });
}

Pcid EntryFor(const JournalMap<Vac>& journal, const Vac& vacation) {
  const Change& change = ChangeBy(journal);
  Pcid about;
  about.F1 = vacation.*change.first;
  about.F2 = vacation.*change.last;
  return journal.EntryFor(vacation, std::move(about));
}

// The change that `entry` undoes, if the row still holds its movement.
const Change* ChangeUndone(const Pcid& entry, const Vac& vacation) {
  for (const Change& change : kChanges) {
    if (!change.journal.Tags(entry)) continue;
    const bool same = vacation.*change.first == entry.F1 && vacation.*change.last == entry.F2;
    return same ? &change : nullptr;
  }
  return nullptr;
}

// Beside what kVacation says of the vacation.
const JournalMap<Hva> kAddHistory{
    kAddHistoryTag,
    Notes(&Hva::CNS, &Pcid::CNS),
    Notes(&Hva::F_INI, &Pcid::F1),
};

const JournalMap<Hva> kPutHistory{
    kPutHistoryTag,
    Notes(&Hva::CNS, &Pcid::CNS),
    Notes(&Hva::F_INI, &Pcid::F1),
    Saves(&Hva::F_FIN, &Pcid::F2),
    Saves(&Hva::F_SAL_P, &Pcid::F_SAL_P),
    Saves(&Hva::F_REG_P, &Pcid::F_REG_P),
    Saves(&Hva::TIPO_VAC, &Pcid::TIPO_VAC),
    Saves(&Hva::ANO_PAG, &Pcid::ANO_PAG),
    NotesWholePart(&Hva::DIAS_TOMADOS, &Pcid::DIAS_TOMADOS),
    Saves(&Hva::DIAS_TOMADOS, &Pcid::CANTIDAD),
};

}  // namespace

Pcid MoneyEntry(const Vac& vacation) { return EntryFor(kMoney, vacation); }
Pcid DaysEntry(const Vac& vacation) { return EntryFor(kDays, vacation); }
Pcid SuspensionEntry(const Vac& vacation) { return EntryFor(kSuspension, vacation); }

Pcid TotalsEntry(const Vac& vacation, bool closes_row) {
  Pcid entry = EntryFor(kTotals, vacation);
  if (!closes_row) entry.ESTADO = kStateUnchanged;
  return entry;
}

Pcid ExtralegalPaymentEntry(const Vac& vacation) {
  Pcid entry = TotalsEntry(vacation, /*closes_row=*/true);
  entry.TP_CUOTA = kHoldsMoneyDates;
  entry.F_SAL_P = vacation.F_ID;
  entry.F_REG_P = vacation.F_FD;
  return entry;
}

Pcid CreationEntry(const Vac& vacation) {
  Pcid entry = EntryFor(kCreation, vacation);
  entry.ESTADO.clear();
  return entry;
}

Pcid AddHistoryEntry(const Vac& vacation, const Hva& history) {
  return kAddHistory.EntryFor(history, kVacation.EntryFor(vacation));
}

Pcid PutHistoryEntry(const Vac& vacation, const Hva& history) {
  return kPutHistory.EntryFor(history, kVacation.EntryFor(vacation));
}

std::optional<Vac> Restored(Vac vacation, const Pcid& entry) {
  const Change* change = ChangeUndone(entry, vacation);
  if (change == nullptr || &change->journal == &kCreation) return std::nullopt;
  vacation = change->journal.Restored(std::move(vacation), entry);
  // The indicators that a payment in money and a suspension clear.
  if (&change->journal == &kMoney) vacation.IND_DINERO = "1";
  if (&change->journal == &kSuspension) vacation.IND_SUSP = "1";
  if (&change->journal == &kTotals && entry.ESTADO != kStateUnchanged) {
    vacation.ESTADO = entry.ESTADO;
  }
  if (entry.TP_CUOTA == kHoldsMoneyDates) {
    vacation.F_ID = entry.F_SAL_P;
    vacation.F_FD = entry.F_REG_P;
  }
  return vacation;
}

Hva Restored(Hva history, const Pcid& entry) { return kPutHistory.Restored(history, entry); }

}  // namespace kevo

#include "processes/vacations/vacation_journal.h"

#include <array>

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

constexpr std::string_view kStateUnchanged = "X";
constexpr std::string_view kHoldsMoneyDates = "1";

// Where the register keeps one of a vacation's day counts.
struct DayCount {
  double Vac::*column;
  int Pcid::*whole;
  double Pcid::*exact;
};
constexpr DayCount kTaken = {&Vac::DIAS_T, &Pcid::DIAS_T, &Pcid::ACUM_PAG};
constexpr DayCount kPaid = {&Vac::DIAS_DINERO, &Pcid::DIAS_DINERO, &Pcid::ACUM_SEG};
constexpr DayCount kToPay = {&Vac::DIAS_DIN, &Pcid::DIAS_DIN, &Pcid::ACUM_IC};
constexpr DayCount kSuspended = {&Vac::DIAS_SUSP, &Pcid::DIAS_SUSP, &Pcid::ACUM_IM};

// One kind of change: the dates that identify its movement, and the day counts that it saves.
struct Change {
  std::string_view tag;
  Date Vac::*first;
  Date Vac::*last;
  std::array<const DayCount*, 3> counts;
};
constexpr Change kMoney = {kMoneyTag, &Vac::F_ID, &Vac::F_FD, {&kTaken, &kPaid, &kToPay}};
constexpr Change kDays = {kDaysTag, &Vac::F_SAL_R, &Vac::F_REG_R, {&kTaken}};
constexpr Change kSuspension = {kSuspensionTag, &Vac::F_IS, &Vac::F_FS, {&kTaken, &kSuspended}};
constexpr Change kTotals = {
    kTotalsTag, &Vac::F_SAL_R, &Vac::F_REG_R, {&kTaken, &kPaid, &kSuspended}};

Pcid EntryAbout(std::string_view tag, const Vac& vacation) {
  Pcid entry = Tagged(tag);
  entry.EMPLEADO = vacation.EMPLEADO;
  entry.ANOVAC = vacation.ANO;
  entry.CNS = vacation.CNS;
  entry.NROCONTRATO = vacation.NROCONTRATO;
  return entry;
}

Pcid EntryFor(const Change& change, const Vac& vacation, std::string_view state) {
  Pcid entry = EntryAbout(change.tag, vacation);
  if (vacation.CNSVAC != 0) entry.CNSDEMODULO = Concat(vacation.CNSVAC);
  entry.F1 = vacation.*change.first;
  entry.F2 = vacation.*change.last;
  entry.ESTADO = state;
  for (const DayCount* count : change.counts) {
    if (count == nullptr) continue;
    entry.*count->exact = vacation.*count->column;
    entry.*count->whole = Decimal(vacation.*count->column).ToInt();
  }
  return entry;
}

// False unless `entry` is of this change, and about the movement that the row still holds.
bool RestoreDayCounts(const Change& change, const Pcid& entry, Vac& vacation) {
  if (!HasTag(entry, change.tag)) return false;
  if (vacation.*change.first != entry.F1 || vacation.*change.last != entry.F2) return false;
  for (const DayCount* count : change.counts) {
    if (count != nullptr) vacation.*count->column = entry.*count->exact;
  }
  return true;
}

// Beside what EntryAbout says of the vacation.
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
    Notes(&Hva::DIAS_TOMADOS, &Pcid::DIAS_TOMADOS),
    Saves(&Hva::DIAS_TOMADOS, &Pcid::CANTIDAD),
};

}  // namespace

Pcid MoneyEntry(const Vac& vacation) {
  Pcid entry = EntryFor(kMoney, vacation, vacation.ESTADO);
  entry.IND_PAG = vacation.INDPER;
  return entry;
}

Pcid DaysEntry(const Vac& vacation) {
  Pcid entry = EntryFor(kDays, vacation, vacation.ESTADO);
  entry.IND_PAG = vacation.INDPER;
  entry.TP_ASOC = vacation.IND_VAC;
  return entry;
}

Pcid SuspensionEntry(const Vac& vacation) { return EntryFor(kSuspension, vacation, vacation.SUSP); }

Pcid TotalsEntry(const Vac& vacation, bool closes_row) {
  Pcid entry = EntryFor(kTotals, vacation, vacation.ESTADO);
  if (!closes_row) entry.ESTADO = kStateUnchanged;
  entry.HCMMES = vacation.SUSP;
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
  Pcid entry = EntryFor(kTotals, vacation, "");
  entry.CIERREDE = kCreationTag;
  entry.HCMMES = vacation.SUSP;
  return entry;
}

Pcid AddHistoryEntry(const Vac& vacation, const Hva& history) {
  return kAddHistory.EntryFor(history, EntryAbout(kAddHistoryTag, vacation));
}

Pcid PutHistoryEntry(const Vac& vacation, const Hva& history) {
  return kPutHistory.EntryFor(history, EntryAbout(kPutHistoryTag, vacation));
}

std::optional<Vac> Restored(Vac vacation, const Pcid& entry) {
  if (RestoreDayCounts(kMoney, entry, vacation)) {
    vacation.ESTADO = entry.ESTADO;
    vacation.INDPER = entry.IND_PAG;
    vacation.IND_DINERO = "1";
  } else if (RestoreDayCounts(kDays, entry, vacation)) {
    vacation.ESTADO = entry.ESTADO;
    vacation.INDPER = entry.IND_PAG;
    vacation.IND_VAC = entry.TP_ASOC;
  } else if (RestoreDayCounts(kSuspension, entry, vacation)) {
    vacation.SUSP = entry.ESTADO;
    vacation.IND_SUSP = "1";
  } else if (RestoreDayCounts(kTotals, entry, vacation)) {
    if (entry.ESTADO != kStateUnchanged) vacation.ESTADO = entry.ESTADO;
    vacation.SUSP = entry.HCMMES;
  } else {
    return std::nullopt;
  }
  if (entry.TP_CUOTA == kHoldsMoneyDates) {
    vacation.F_ID = entry.F_SAL_P;
    vacation.F_FD = entry.F_REG_P;
  }
  return vacation;
}

Hva Restored(Hva history, const Pcid& entry) { return kPutHistory.Restored(history, entry); }

}  // namespace kevo

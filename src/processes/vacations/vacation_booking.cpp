/*
 * Books the chosen vacation rows and then the day totals they add up to. Each row passes through
 * money, days and suspension in that order, and each step hands the next one the row as just
 * stored. Book changes the row through the run register and then writes its line of history, while
 * the steps gather days by employee, year and slot. The totals are added after the last row,
 * because several rows can share a slot.
 */
#include "processes/vacations/vacation_booking.h"

#include "processes/vacations/vacation_journal.h"
#include "processes/vacations/vacation_lookups.h"

namespace kevo {

void VacationBooking::ACTULIZARVAC(const std::vector<int>& row_numbers) {
  process_.Trace(" INICIO ACTULIZARVAC RECORDS(QVAC) ", row_numbers.size());
  for (const int number : row_numbers) {
    process_.progress().Yield();
    const Result<Vac> vacation = db_.Fetch<Vac>(number);
    if (!vacation) continue;
    const Result<Emp> employee = db_.Fetch<Emp>(vacation->EMPLEADO);
    if (employee) ACTUALIZErnormal(*employee, *vacation);
  }
  // Waiting until here lets AddTotals fetch each owning row with the changes made above, and
  // update it once for all its days. A slot whose total is not above zero is skipped.
  for (const auto& [slot, days] : qvacdias_) {
    process_.progress().Yield();
    if (days.total() > 0) AddTotals(slot, days);
  }
}

void VacationBooking::ACTUALIZErnormal(const Emp& employee, Vac vacation) {
  process_.Trace(" INICIO ACTUALIZErnormal EMPLEADO ", vacation.EMPLEADO, " ANO ", vacation.ANO,
                 " CNS ", vacation.CNS, " ESTADO ", vacation.ESTADO, " DIAS_P ", vacation.DIAS_P,
                 " DIAS_T ", vacation.DIAS_T, " DIAS_DIN ", vacation.DIAS_DIN, " DIAS_SUSP ",
                 vacation.DIAS_SUSP);
  // The chain stops at the first failure, so a row that was only partly booked does not lead to an
  // extralegal grant. A step with nothing to book returns true and lets the next one run.
  if (BookMoney(vacation) && BookDays(employee, vacation) && BookSuspension(vacation)) {
    extralegal_.VALIDA_VAC_EXT(employee, vacation, last_booked_days_);
  }
}

bool VacationBooking::BookMoney(Vac& vacation) {
  if (vacation.IND_DINERO != "1") return true;
  // The movement is taken from the row before Book replaces it, so the dates and days are those
  // that were paid, whatever AfterPayment leaves in the row.
  const Movement payment = {kMoneyTag, vacation.F_ID, vacation.F_FD, vacation.DIAS_DIN};
  if (!Book(MoneyEntry(vacation), vacation, AfterPayment(vacation, settings_), payment)) {
    return false;
  }
  CREADIAS_(vacation).paid += payment.days;
  return true;
}

// The days count once, when the vacation starts; its end only writes the history again.
bool VacationBooking::BookDays(const Emp& employee, Vac& vacation) {
  const std::optional<Vac> moved = VAC_RE(vacation, process_.closing_period(), settings_);
  process_.Trace(" VAC_RE F_SAL_R ", vacation.F_SAL_R, " F_REG_R ", vacation.F_REG_R, " ESTADO ",
                 vacation.ESTADO, " NUEVO ESTADO ", moved ? moved->ESTADO : vacation.ESTADO);
  if (!moved) return true;
  const std::optional<Decimal> days = DIAS_REAL(employee, vacation);
  if (!days) return false;
  // Has to be read before Book, which overwrites `vacation` with the new state; afterwards the
  // start could no longer be told from the end.
  const bool starts = vacation.ESTADO == kPending;
  const Movement leave = {kDaysTag, vacation.F_SAL_R, vacation.F_REG_R, *days};
  if (!Book(DaysEntry(vacation), vacation, *moved, leave)) return false;
  if (starts) CREADIAS_(vacation).taken += leave.days;
  return true;
}

bool VacationBooking::BookSuspension(Vac& vacation) {
  if (vacation.IND_SUSP != "1") return true;
  Vac booked = vacation;
  booked.IND_SUSP.clear();
  const Movement suspension = {kDaysTag, vacation.F_IS, vacation.F_FS, vacation.DIAS_SUSP};
  if (!Book(SuspensionEntry(vacation), vacation, booked, suspension)) return false;
  CREADIAS_(vacation).suspended += suspension.days;
  return true;
}

bool VacationBooking::Book(Pcid entry, Vac& vacation, Vac booked, const Movement& movement) {
  // The stored row comes first: if it cannot be changed, `vacation` keeps its old content and no
  // history is written.
  if (register_.Change(std::move(entry), vacation, booked).failed()) return false;
  vacation = std::move(booked);
  last_booked_days_ = movement.days;
  SaveVacationHistory(vacation, movement);
  return true;
}

std::optional<Decimal> VacationBooking::DIAS_REAL(const Emp& employee, const Vac& vacation) {
  // Counted from or to no date, a vacation would last two thousand years.
  if (vacation.F_SAL_R.empty() != vacation.F_REG_R.empty()) {
    process_.session().Fail("Cesta - VACACIONES SIN FECHA DE SALIDA O DE REGRESO EMPLEADO ",
                            vacation.EMPLEADO, " ANO ", vacation.ANO, " CNS ", vacation.CNS);
    return std::nullopt;
  }
  const Selection<Dnh> calendar = NonWorkingDays(employee, vacation);
  if (calendar.failed()) return std::nullopt;
  const TimeOff off = NonWorkingTime(vacation, calendar.ToVector(), settings_);
  const auto partial_days = off.hours > 0 ? process_.HoursAsDays(off.hours, vacation) : Decimal();
  if (!partial_days) return std::nullopt;
  // The day of return is not counted. Leaving on the 1st and returning on the 11th gives 10; with
  // 2 non-working days and hours that round to 1 day, 7 remain.
  const Decimal days = vacation.F_REG_R - vacation.F_SAL_R - off.days - partial_days->Round();
  process_.Trace(" DIAS_REAL NO HABILES ", off.days, " HORAS ", off.hours, " DIAS$ ", days);
  return days;
}

Selection<Dnh> VacationBooking::NonWorkingDays(const Emp& employee, const Vac& vacation) {
  const bool by_payroll_class = process_.session().vsy.CLASE_DNH == "C";
  // The range takes in the day of leaving and leaves out the day of return, matching the
  // subtraction in DIAS_REAL.
  return process_.Select<Dnh>(
      Sql("SELECT * FROM DNH WHERE DNH.CLASE = ? AND DNH.FECHA >= ? AND DNH.FECHA < ?",
          by_payroll_class ? employee.CLASE_NOM : employee.CLASE_DNH, vacation.F_SAL_R,
          vacation.F_REG_R));
}

SlotDays& VacationBooking::CREADIAS_(const Vac& vacation) {
  // The map creates the slot on first use, and rows with the same employee, year and slot then
  // share one set of totals.
  return qvacdias_[{vacation.EMPLEADO.str(), vacation.ANO, DaySlot(vacation, settings_)}];
}

void VacationBooking::SaveVacationHistory(const Vac& vacation, const Movement& movement) {
  const int slot = DaySlot(vacation, settings_);
  const Result<Hva> stored =
      FindVacationHistory(db_, vacation.EMPLEADO, vacation.ANO, slot, movement.first);
  if (stored.failed()) return;
  Hva history = *stored;
  history.EMPLEADO = vacation.EMPLEADO;
  history.ANO = vacation.ANO;
  history.CNS = slot;
  history.F_INI = movement.first;
  history.F_FIN = movement.last;
  history.F_SAL_P = vacation.F_SAL_P;
  history.F_REG_P = vacation.F_REG_P;
  // " AD" marks a row with a CNS above 1 whose days go to slot 1: CNS 3 in slot 1 gets it, CNS 1
  // does not.
  history.TIPO_VAC = Concat(movement.kind, slot == 1 && vacation.CNS > 1 ? " AD" : "");
  history.DIAS_TOMADOS = movement.days.ToDouble();
  history.ANO_PAG = process_.period().ANO;
  process_.Trace(" HVA CNS ", slot, " F_INI ", history.F_INI, " TIPO_VAC ", history.TIPO_VAC,
                 " DIAS_TOMADOS ", history.DIAS_TOMADOS);
  if (stored) {
    register_.Change(PutHistoryEntry(vacation, *stored), *stored, history).Unreported();
  } else {
    register_.Add(AddHistoryEntry(vacation, history), history).Unreported();
  }
}

void VacationBooking::AddTotals(const Slot& slot, const SlotDays& days) {
  const auto& [employee, year, cns] = slot;
  process_.Trace(" QVACDIAS EMPLEADO ", employee, " ANO ", year, " CNS ", cns, " DIAS_DIN ",
                 days.paid, " DIAS ", days.taken, " DIAS_SUSP ", days.suspended);
  const Result<Vac> owner = FindVacation(db_, employee, year, cns);
  // A slot without an owning row, or one that could not be read, gets no totals; the rows booked
  // before keep their changes.
  if (!owner) return;
  const Pcid entry = TotalsEntry(*owner, days.closes_row());
  register_.Change(entry, *owner, AfterTotals(*owner, days)).Unreported();
}

}  // namespace kevo

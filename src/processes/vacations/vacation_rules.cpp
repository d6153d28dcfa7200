#include "processes/vacations/vacation_rules.h"

#include <algorithm>

#include "platform/support/payroll.h"

namespace kevo {
namespace {

void UntieFromPayPeriod(Vac& vacation, const VacationSettings& settings) {
  if (settings.BlanIndPer.empty() || SameWord(settings.BlanIndPer, "S")) vacation.INDPER.clear();
}

// Payroll months have 30 days: a leave on the 31st belongs to the next, a return to the one ending.
bool Leaves(const Vac& vacation, const Cpr& period, const VacationSettings& settings) {
  const std::string late = Upper(settings.VacAtrasadas);
  if (late == "S" || late == "A") return true;
  if (late == "P" && vacation.TIPO_PAG == "S") return vacation.F_SAL_R <= period.F_FIN;
  return vacation.F_SAL_R + (vacation.F_SAL_R.day() == 31 ? 1 : 0) >= period.F_INI;
}

bool EndsAsItStarts(Date back, const Cpr& period, const VacationSettings& settings) {
  if (SameWord(settings.VerTipoPrd, "S") && period.TIPOPERIODO == "V") return false;
  if (back.day() == 31) return back - 1 <= period.F_FIN;
  // The day after a 31st counts as that 31st, and so as the 30th that the period ends on.
  const bool after_a_31st = back.day() == 1 && O_LASTDAY(back - 1) == 31;
  if (settings.DIA31C == "2" && after_a_31st && period.F_FIN.day() == 30) return true;
  return back <= period.F_FIN;
}

bool Returns(Date back, const Cpr& period) {
  const bool on_the_31st = back.day() == 31 && back - 1 == period.F_FIN;
  return back >= period.F_INI && (back <= period.F_FIN || on_the_31st);
}

// The row on leave or, when its return falls within the period, returned; untied from its pay
// period where the settings say so.
Vac moverestado1(Vac vacation, const Cpr& period, const VacationSettings& settings) {
  vacation.ESTADO = EndsAsItStarts(vacation.F_REG_R, period, settings) ? kReturned : kOnLeave;
  vacation.IND_VAC.clear();
  UntieFromPayPeriod(vacation, settings);
  return vacation;
}

}  // namespace

bool HasSomethingToBook(const Vac& vacation) {
  if (vacation.ESTADO == kReturned) return Decimal(vacation.DIAS_P) > vacation.DIAS_T;
  return vacation.IND_DINERO == "1" || !vacation.ESTADO.empty();
}

int DaySlot(const Vac& vacation, const VacationSettings& settings) {
  if (vacation.INDIAD.empty() || vacation.CNS <= 1) return 1;
  return settings.CNSEXTRALEGALES > 0 ? settings.CNSEXTRALEGALES : 2;
}

Vac AfterPayment(Vac vacation, const VacationSettings& settings) {
  // The row that owns the slot gets these days with the totals, and must not count them twice.
  if (DaySlot(vacation, settings) == 2 && vacation.CNS != 2) {
    vacation.DIAS_DINERO = vacation.DIAS_DIN;
  }
  vacation.IND_DINERO.clear();
  vacation.DIAS_DIN = 0;
  vacation.ESTADO = kReturned;
  UntieFromPayPeriod(vacation, settings);
  return vacation;
}

std::optional<Vac> VAC_RE(const Vac& vacation, const Cpr& period,
                          const VacationSettings& settings) {
  if (vacation.ESTADO == kPending && Leaves(vacation, period, settings)) {
    return moverestado1(vacation, period, settings);
  }
  if (vacation.ESTADO != kOnLeave || !Returns(vacation.F_REG_R, period)) return std::nullopt;
  Vac returned = vacation;
  returned.ESTADO = kReturned;
  returned.IND_VAC.clear();
  return returned;
}

TimeOff NonWorkingTime(const Vac& vacation, std::span<const Dnh> calendar,
                       const VacationSettings& settings) {
  TimeOff off;
  for (const Dnh& day : calendar) {
    if (SameWord(day.TIPO, "S")) {
      off.hours += day.HORAS;
    } else {
      ++off.days;
    }
  }
  if (settings.DIA31C != "1") return off;
  for (int elapsed = 0; elapsed < vacation.F_REG_R - vacation.F_SAL_R; ++elapsed) {
    const Date day = vacation.F_SAL_R + elapsed;
    if (day.day() == 31 && std::ranges::count(calendar, day, &Dnh::FECHA) == 0) ++off.days;
  }
  return off;
}

Vac AfterTotals(Vac owner, const SlotDays& days) {
  AddTo(owner.DIAS_T, days.total());
  AddTo(owner.DIAS_DINERO, days.paid);
  if (days.closes_row()) owner.ESTADO = kReturned;
  const Decimal still_due = Decimal(owner.DIAS_P) - owner.DIAS_T;
  if (owner.SUSP == "1" && still_due == owner.DIAS_SUSP) owner.SUSP = "2";
  owner.DIAS_SUSP = 0;
  return owner;
}

}  // namespace kevo

/*
 * Dates the interest that a period pays on a loan. `Of` starts from the current period's end and
 * turns to vacations only when the employee's F_REF_INT equals it. That path sets F_INICIAL and
 * F_FINAL in the session, takes the latest return day, rounds it for payroll classes whose
 * IND_PERIODO is "S", and has the session fetch its period again. Wherever it gives no date, the
 * period's end stands.
 */
#include "loans/policies/interest_date.h"

#include <algorithm>

#include "platform/data/conditions.h"

namespace kevo {
namespace {

bool InProgress(const Vac& vacation) { return !vacation.ESTADO.empty() && vacation.ESTADO < "3"; }

// The end of `period` for a day in its second half, and otherwise the end of the one before.
Date NearestEnd(Date day, const Cpr& period) {
  // Both ends count, so the 1st to the 30th is 30 days. The 16th gives 2 * 15 = 30 and moves to
  // the 30th; the 15th gives 28 and moves to the day before the 1st.
  const int length = period.F_FIN - period.F_INI + 1;
  return 2 * (day - period.F_INI) >= length ? period.F_FIN : period.F_INI - 1;
}

}  // namespace

InterestDate::InterestDate(Procedure& procedure)
    : procedure_(procedure),
      session_(procedure.session()),
      loan_classes_(procedure.db()),
      concepts_(procedure.db()),
      payroll_classes_(procedure.db()) {}

Date InterestDate::Of(const Msp& loan, const Emp& employee) {
  // Copied first because RefreshPeriod may replace `session_.cpr`, and the fallback must stay the
  // end this call began with.
  const Date period_end = session_.cpr.F_FIN;
  if (employee.F_REF_INT != period_end) return period_end;
  const Date return_day = InterestDateFromVacation(loan, employee);
  return return_day.empty() ? period_end : return_day;
}

Date InterestDate::InterestDateFromVacation(const Msp& loan, const Emp& employee) {
  if (!FollowsVacations(loan)) return {};
  session_.glo.F_INICIAL = session_.cpr.F_INI;
  session_.glo.F_FINAL = session_.cpr.F_FIN;
  const Result<Cnm>& payroll_class = payroll_classes_.Fetch(employee.CLASE_NOM);
  if (!payroll_class) return {};
  Date return_day = LatestReturn(employee);
  if (payroll_class->IND_PERIODO == "S") return_day = SnapVacationToPeriods(return_day);
  RefreshPeriod();
  return return_day;
}

bool InterestDate::FollowsVacations(const Msp& loan) {
  const Result<Cmp>& loan_class = loan_classes_.Fetch(loan.CLASE_PRE);
  return loan_class && SameWord(concepts_.Fetch(loan_class->CPTO_I)->COD_RUTINA, "RTPNI");
}

Date InterestDate::LatestReturn(const Emp& employee) {
  const Sql vacations(
      "SELECT * FROM VAC WHERE VAC.EMPLEADO = ? ORDER BY VAC.ANO,VAC.CNS,VAC.F_SAL_R",
      employee.EMPLEADO);
  Date latest;
  for (const Vac& vacation :
       procedure_.Select<Vac>(vacations, CopiesAndStops("{error} VAC  {detail}"))) {
    // The latest day wins whatever the row order. With no vacation in progress the date stays
    // empty.
    if (InProgress(vacation)) latest = std::max(latest, vacation.F_REG_R);
  }
  return latest;
}

Date InterestDate::SnapVacationToPeriods(Date return_day) {
  const Cpr* period = return_day.empty() ? nullptr : FindPeriodOfDate(return_day);
  if (period == nullptr) return {};
  return period->F_INI == session_.glo.F_FINAL ? return_day : NearestEnd(return_day, *period);
}

const Cpr* InterestDate::FindPeriodOfDate(Date day) {
  // A filled calendar is not read again, so pointers into it stay valid. An empty result is
  // queried again at the next call.
  if (calendar_.empty()) {
    const Sql periods("SELECT * FROM CPR WHERE ? ORDER BY CPR.ANO,CPR.MES,CPR.PERIODO,CPR.F_INI",
                      InPayroll("CPR", session_.glo.period()));
    calendar_ = procedure_.Select<Cpr>(periods, CopiesAndStops("{error} CPR  {detail}")).ToVector();
  }
  const auto found = std::ranges::find_if(
      calendar_, [day](const Cpr& period) { return period.F_INI <= day && day <= period.F_FIN; });
  return found == calendar_.end() ? nullptr : &*found;
}

// The loans that follow are dated by the current calendar row, so a failure must not blank it.
void InterestDate::RefreshPeriod() {
  const Cpr current = session_.cpr;
  const Status fetched = session_.FetchPeriod();
  if (fetched.ok()) return;
  session_.cpr = current;
  procedure_.Log("ERROR ", fetched.text(), " cpr ", fetched.code());
}

}  // namespace kevo

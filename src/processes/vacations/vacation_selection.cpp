/*
 * Picks the vacation rows that the closing will move and queues their row numbers, changing none
 * of them. Rows come either from a scan of the payroll's pending vacations or from one employee's
 * full list, and both routes put each row through the same two tests: whether its pay period has
 * come, and whether it has anything to book. Start dates of pay periods are read from the calendar
 * on first need and kept for later rows.
 */
#include "processes/vacations/vacation_selection.h"

#include "platform/support/period_texts.h"
#include "processes/common/employees.h"
#include "processes/vacations/vacation_rules.h"

namespace kevo {

void VacationSelection::POR_VAC() {
  Progress& progress = process_.progress();
  progress.Start(db_.CountRows(Vac::table()));
  // Returned rows with days still due are not read here unless a payment in money is pending;
  // ReviewEmployeeVacations reads them too.
  const Sql pending(
      "SELECT * FROM VAC,EMP WHERE ? AND (VAC.ESTADO = ? OR VAC.IND_DINERO = ?)"
      " ORDER BY VAC.EMPLEADO,VAC.ANO,VAC.CNS",
      process_.OfPayrollEmployees("VAC"), kPending, "1");
  for (const Vac& vacation : process_.Select<Vac>(pending)) {
    progress.Yield();
    const Result<Emp> employee = db_.Fetch<Emp>(vacation.EMPLEADO);
    if (!employee) process_.Log("Empleado no existe");
    if (!employee || !employee->ESTADO.empty()) continue;
    progress.StepEmployee(*employee);
    if (PaidBefore(*employee)) SIGE_VAC(vacation);
  }
}

void VacationSelection::ReviewEmployeeVacations(const Emp& employee) {
  const Sql of_employee(
      "SELECT * FROM VAC WHERE VAC.EMPLEADO = ? ORDER BY VAC.EMPLEADO,VAC.ANO,VAC.CNS",
      employee.EMPLEADO);
  for (const Vac& vacation : process_.Select<Vac>(of_employee)) SIGE_VAC(vacation);
}

void VacationSelection::SIGE_VAC(const Vac& vacation) {
  if (IsPayableNow(vacation) && HasSomethingToBook(vacation)) qvac_.push_back(vacation.CNSVAC);
}

// A row tied to a pay period waits for it. Where rows stay tied, one that missed it is caught up.
bool VacationSelection::IsPayableNow(const Vac& vacation) {
  if (vacation.INDPER != "1") return true;
  // A row tied to a period that began on 1 March passes in any closing whose period starts that
  // day or later. If the calendar lacks its period, the exact match below decides.
  if (SameWord(process_.settings().BlanIndPer, "N")) {
    const std::optional<Date> start = Leer_periodo_VAC(vacation);
    if (start) return process_.closing_period().F_INI >= *start;
  }
  const PayrollPeriod& period = process_.period();
  return vacation.ANOP == period.ANO && vacation.MESP == period.MES &&
         vacation.PRDP == period.PERIODO;
}

std::optional<Date> VacationSelection::Leer_periodo_VAC(const Vac& vacation) {
  if (!period_starts_) period_starts_ = ReadPeriodStarts();
  // The key must be joined just as PeriodName joins it, or the period is not found.
  const auto found = period_starts_->find(Concat(vacation.ANOP, vacation.MESP, vacation.PRDP));
  if (found == period_starts_->end()) return std::nullopt;
  return found->second;
}

std::map<std::string, Date> VacationSelection::ReadPeriodStarts() {
  const Sql calendar("SELECT * FROM CPR WHERE ? ORDER BY CPR.ANO,CPR.MES,CPR.PERIODO",
                     InPayroll("CPR", process_.period()));
  std::map<std::string, Date> starts;
  for (const Cpr& period : process_.Select<Cpr>(calendar, Stops("{code} CPR {detail}"))) {
    starts.emplace(PeriodName(period), period.F_INI);
  }
  return starts;
}

}  // namespace kevo

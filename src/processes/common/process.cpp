/*
 * Builds the conditions by which closing processes pick the employees and movements of their
 * period, and looks up, counts and sums the rows.
 */
#include "processes/common/process.h"

namespace kevo {

// The period is copied once, so the conditions built here keep it even if the session's changes.
// The base is complete by the time the register asks it for the database.
Process::Process(Session& session, Clears clears)
    : Procedure(session, clears), period_(session.glo.period()), register_(*this) {}

bool Process::FetchCalendar(std::string_view label, std::string_view remark) {
  const Status fetched = session_.FetchPeriod();
  if (!fetched.ok()) Log(label, " - CALENDARIO NO UBICADO", remark);
  return fetched.ok();
}

Result<Emp> Process::VisitEmployee(std::string_view code) {
  Result<Emp> employee = db_.Fetch<Emp>(code);
  // An employee that is not found takes no step of the progress.
  if (employee) progress_.StepEmployee(*employee);
  return employee;
}

Sql Process::OfPayrollEmployees(SqlText<0> table) const {
  return Sql("?.EMPLEADO = EMP.EMPLEADO AND ?", Sql(table), InPayroll("EMP", period_));
}

Sql Process::OnlyThosePaid(SqlText<0> table) const {
  if (session_.cpr.TIPOPERIODO != "I") return {};
  return Sql(" AND ?.EMPLEADO IN (SELECT EMPLEADO FROM MLQ WHERE ?)", Sql(table),
             InPeriod("MLQ", period_));
}

Sql Process::MovementsPaying(std::string_view employee, std::string_view number) const {
  return Sql("SELECT * FROM MLQ WHERE ? AND MLQ.EMPLEADO = ? AND MLQ.N_PRESTAMO = ?",
             InPeriod("MLQ", period_), employee, number);
}

Sql Process::AppliedMovements(std::string_view employee, std::string_view number,
                              std::string_view concept_code) const {
  // In SQL a plain "not equal" is not true for a NULL, hence OrNull. State 5, which IsPayment
  // leaves out, still counts here.
  return MovementsPaying(employee, number) +
         Sql(" AND ? AND MLQ.CONCEPTO = ?", OrNull("MLQ.ESTADO", Sql("<> ?", "1")), concept_code);
}

Paid Process::SumMovements(const Sql& movements) {
  Paid paid;
  for (const Mlq& movement : Select<Mlq>(movements)) paid.Add(movement);
  return paid;
}

}  // namespace kevo

/*
 * Answers three questions for the closing: whether a leave ends within a period, how many hours it
 * pays in full, and which concepts count as paying it. The first is plain date arithmetic; the
 * other two read the database.
 */
#include "processes/sick_leave/sick_leave_rules.h"

#include "platform/support/payroll.h"

namespace kevo {

bool EndsWithin(const Ine& leave, const Cpr& period) {
  if (leave.F_FIN <= period.F_FIN) return true;
  // For a period ending 30 March, a leave ending on the 31st is over, as 30 + 1 = 31. For one
  // ending 15 March it is not.
  return leave.F_FIN.day() == 31 && leave.F_FIN == period.F_FIN + 1;
}

FullHours FullHoursOf(Session& session, const Ine& leave, const Emp& employee) {
  Database& db = session.db;
  const Decimal factor = O_FACTOR(db, employee.COD_FACTOR);
  const Result<Tnm> payroll_type = db.Fetch<Tnm>(employee.TIPO_NOM);
  // Both ends count: a leave from the 1st to the 10th has 10 days, so 80 hours at 8 a day and a
  // factor of 1.
  const Decimal days = leave.F_FIN - leave.F_INI + 1;
  const Decimal hours = days * (payroll_type ? *payroll_type : session.tnm).HRS_DIA * factor;
  if (!payroll_type) return {hours};

  const Result<Hsl> salary = O_CNSHSL(db, employee);
  if (!salary) return {hours};
  return {hours * O_FCTHSL(db, salary->EMPLEADO, salary->COD_B, salary->COD_A), /*certain=*/true};
}

std::set<Text<4>> BuildIncapacityConcepts(Procedure& procedure, std::string_view grouping) {
  std::set<Text<4>> concepts;
  for (const Inc& type : procedure.Select<Inc>(Sql("SELECT * FROM INC "))) {
    for (const Text<4>& code :
         {type.CPTO_INC1, type.CPTO_INC2, type.CPTO_INC3, type.CPTO_INC4, type.CPTO_INC5}) {
      concepts.emplace(Upper(code));
    }
  }
  if (!grouping.empty()) {
    const Sql grouped("SELECT CAD.CONCEPTO FROM CAD WHERE CAD.AGRUPACION = ?", grouping);
    for (const Wdum& row : procedure.Select<Wdum>(grouped)) concepts.emplace(Upper(row.C1));
  }
  // A blank code is no concept and must not reach the SQL list.
  concepts.erase(Text<4>());
  return concepts;
}

}  // namespace kevo

/*
 * Holds what the steps of a closing share: settings read once at construction, concept variables,
 * the conversion of hours to days and the stop on a failed statement.
 */
#include "processes/vacations/vacation_process.h"

namespace kevo {

VacationProcess::VacationProcess(Session& session)
    : Process(session), settings_(ReadVacationSettings(session)), concept_variables_(session.db) {
  tracing_ = settings_.debug;
}

std::optional<Decimal> VacationProcess::HoursAsDays(Decimal hours, const Vac& vacation) {
  // With 8 hours a day, 12 hours make 1.5 days.
  const std::optional<Decimal> days = Divide(hours, session_.tnm.HRS_DIA);
  if (!days) {
    session_.Fail("Cesta - TIPO DE NOMINA ", period_.TIPO_NOM,
                  " SIN HORAS POR DIA (TNM:HRS_DIA) EMPLEADO ", vacation.EMPLEADO, " ANO ",
                  vacation.ANO, " CNS ", vacation.CNS);
  }
  return days;
}

void VacationProcess::CheckSqlResult(const Status& status, const Sql& /*sql*/) {
  StopOnFailure(status, CopiesAndStops("{error} {detail}"));
}

}  // namespace kevo

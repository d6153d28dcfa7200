/*
 * Adds contracts paid by the hour, two consecutive half-years for each chosen employee, and a
 * movement of 12 hours.
 */
#include "host/sample/parts.h"

namespace kevo {

void AddContractHours(SampleCompany& company) {
  company.AddProcess("CECNC", "Contratos por horas", 35);
  const Cpt lessons = company.AddEarning("1310", "Horas cátedra");
  Cad grouping;
  grouping.AGRUPACION = "CATEDRA";
  grouping.CONCEPTO = lessons.CONCEPTO;
  company.Add(grouping);

  for (const Emp& employee : company.Every(25)) {
    Ecnc contract;
    contract.EMPLEADO = employee.EMPLEADO;
    contract.NROCONTRATO = employee.NROCONTRATO;
    contract.TP_CONTR = "HOR";
    contract.PAGAHORAS = "1";
    contract.AGRUPACION = grouping.AGRUPACION;
    contract.HORAS = 80;
    // The period's hours use up the first half-year and start on its extension.
    for (const int month : {7, 13}) {
      // Month 13 stands for January of 2027, and day 0 for the last day of the month before.
      contract.F_CONTRATO = Date(2026, month, 1);
      contract.F_VCMT_CONTR = Date(2026, month + 6, 0);
      // With 72 of 80 hours used, 8 of the movement's 12 fill this contract and 4 pass to the
      // extension.
      contract.ACUM_PAG = month == 7 ? 72 : 0;
      company.Add(contract);
    }
    const double value = company.Amount(300'000, 500'000);
    company.Add(company.Movement(employee, lessons, value, 12, contract.NROCONTRATO));
  }
}

}  // namespace kevo

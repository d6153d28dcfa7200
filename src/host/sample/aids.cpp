/*
 * Adds a type of aid, then an aid of six instalments and a movement that pays one for each chosen
 * employee.
 */
#include "host/sample/parts.h"

namespace kevo {

void AddAids(SampleCompany& company) {
  company.AddProcess("CAUXI", "Auxilios", 25);
  const Cpt earning = company.AddEarning("1220", "Auxilio educativo");
  Axt type;
  type.AUXILIO = "ESTUDIO";
  type.DESCRIPCION = earning.DESCRIPCION;
  type.CONCEPTO = earning.CONCEPTO;
  company.Add(type);

  int number = 0;
  for (const Emp& employee : company.Every(10, 2)) {
    Axe aid;
    aid.EMPLEADO = employee.EMPLEADO;
    aid.NROCONTRATO = employee.NROCONTRATO;
    aid.N_AUXILIO = Concat("AUX", Digits(++number, 6));
    aid.AUXILIO = type.AUXILIO;
    aid.FORMAPAGO = "N";
    aid.MONTO = 600'000;
    aid.CUOTA = 100'000;
    // Runs from 0 to 500,000: the fifth aid lacks just one instalment, and the sixth starts again
    // at 0.
    aid.ACUMULADO = number % 6 * 100'000;
    company.Add(aid);
    company.Add(company.Movement(employee, earning, aid.CUOTA, 0, aid.N_AUXILIO));
  }
}

}  // namespace kevo

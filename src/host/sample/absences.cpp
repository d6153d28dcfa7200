/*
 * Adds a type of leave and its earning, then an absence and a movement for each chosen employee;
 * the movement carries the absence's number.
 */
#include "host/sample/parts.h"

namespace kevo {

void AddAbsences(SampleCompany& company) {
  company.AddProcess("CAUSE", "Ausencias", 20);
  const Cpt earning = company.AddEarning("1210", "Licencia remunerada");
  Apt type;
  type.TIPO_AUS = "LR";
  type.DESCRIPCION = earning.DESCRIPCION;
  type.CONCEPTO = earning.CONCEPTO;
  company.Add(type);

  int number = 0;
  for (const Emp& employee : company.Every(10, 1)) {
    Ape absence;
    absence.EMPLEADO = employee.EMPLEADO;
    absence.NROCONTRATO = employee.NROCONTRATO;
    absence.N_AUSENCIA = Concat("AUS", Digits(++number, 6));
    absence.TIPO_AUS = type.TIPO_AUS;
    absence.F_INI = company.period().F_INI - 1;
    // With 8 hours accumulated and 16 in the movement, an odd absence reaches its 24 exactly,
    // while an even one stands at 24 of 40.
    absence.HORAS = number % 2 == 0 ? 40 : 24;
    absence.ACUM_PAG = 8;
    company.Add(absence);
    const double value = company.Amount(150'000, 400'000);
    company.Add(company.Movement(employee, earning, value, 16, absence.N_AUSENCIA));
  }
}

}  // namespace kevo

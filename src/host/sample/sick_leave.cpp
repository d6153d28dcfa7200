/*
 * Gives every twentieth employee a sick leave and the movement that pays it, linked by the leave's
 * row number.
 */
#include "host/sample/parts.h"

namespace kevo {

void AddSickLeave(SampleCompany& company) {
  company.AddProcess("CINCA", "Incapacidades", 55);
  const Cpt sick_pay = company.AddEarning("1330", "Incapacidad general");
  Inc illness;
  illness.INCAPC = "EG";
  illness.DESCRIPCION = "Enfermedad general";
  illness.CPTO_INC1 = sick_pay.CONCEPTO;
  company.Add(illness);

  int leaves = 0;
  for (const Emp& employee : company.Every(20)) {
    Ine leave;
    leave.EMPLEADO = employee.EMPLEADO;
    leave.NROCONTRATO = employee.NROCONTRATO;
    leave.N_INCAPC = Concat("IN", Digits(++leaves, 6));
    leave.INCAPC = illness.INCAPC;
    leave.F_INI = company.period().F_FIN - 2;
    // Leaves start on December 13. Odd ones end on the 15th, even ones on the 20th, and both have
    // three days in the period, hence 24 hours.
    leave.F_FIN = company.period().F_FIN + (leaves % 2 == 0 ? 5 : 0);
    // The leave is added first because its number exists only once it is stored.
    const std::string number = Concat(company.Add(leave).CNSINE);
    company.Add(company.Movement(employee, sick_pay, company.Amount(120'000, 400'000), 24, number));
  }
}

}  // namespace kevo

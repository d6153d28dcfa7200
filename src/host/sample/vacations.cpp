/*
 * Writes the days off and the vacations in their various states, with movements for those paid in
 * the open period. VacationOf fills in the common part of a row, Leave adds the dates and the
 * state, and the callers set the rest. The starting positions passed to Every keep the groups of
 * AddLeaves and AddPaymentsInMoney apart, so an employee is in one of them at most.
 */
#include "host/sample/parts.h"

namespace kevo {
namespace {

constexpr std::string_view kExtralegalConcept = "1402";
constexpr int kExtralegalDays = 3;

// Sundays and holidays are off, and Saturdays are half days.
void AddNonWorkingDays(SampleCompany& company) {
  Cnm payroll_class;
  payroll_class.CLASE_NOM = company.period().CLASE_NOM;
  payroll_class.DESCRIPCION = "Personal de planta";
  company.Add(payroll_class);

  // Hours above zero make a half day, "S"; without them the day is wholly off, "F".
  const auto add = [&](Date date, double hours = 0) {
    Dnh day;
    day.CLASE = payroll_class.CLASE_NOM;
    day.FECHA = date;
    day.TIPO = hours > 0 ? "S" : "F";
    day.HORAS = hours;
    company.Add(day);
  };
  // November 1, 2026 is a Sunday, so steps of 7 stay on Sundays. The rows run from Saturday,
  // October 31 to Sunday, February 28.
  for (Date sunday(2026, 11, 1); sunday < Date(2027, 3, 1); sunday = sunday + 7) {
    add(sunday - 1, 4);
    add(sunday);
  }
  // None of these falls on a weekend, so no date is added twice.
  for (const Date holiday : {Date(2026, 12, 8), Date(2026, 12, 25), Date(2027, 1, 1)}) add(holiday);
}

// A row with 15 days and no state or dates. AddLeaves stores it just so for one of its groups.
Vac VacationOf(const Emp& employee) {
  Vac vacation;
  vacation.codes() = employee.codes();
  vacation.EMPLEADO = employee.EMPLEADO;
  vacation.APELLIDO = employee.APELLIDO;
  vacation.TIPO_NOM = employee.TIPO_NOM;
  vacation.CLASE_NOM = employee.CLASE_NOM;
  vacation.NROCONTRATO = employee.NROCONTRATO;
  vacation.ANO = 2026;
  vacation.CNS = 1;
  vacation.DIAS_P = 15;
  return vacation;
}

// The dates go into both pairs of fields alike. Only state "1" also sets IND_VAC.
Vac Leave(const Emp& employee, std::string_view state, Date first, Date back, double taken = 0) {
  Vac vacation = VacationOf(employee);
  vacation.ESTADO = state;
  vacation.IND_VAC = state == "1" ? "1" : "";
  vacation.F_SAL_P = vacation.F_SAL_R = first;
  vacation.F_REG_P = vacation.F_REG_R = back;
  vacation.DIAS_T = taken;
  return vacation;
}

void AddLeaves(SampleCompany& company) {
  const Cpt pay = company.AddEarning("1400", "Vacaciones");
  const Date start = company.period().F_INI;
  for (const Emp& employee : company.Every(20)) {
    // December 9 to 29, starting within the open period. This is the only group of leaves here
    // that gets a movement: 120 hours for 15 days of 8.
    company.Add(Leave(employee, "1", start + 8, start + 28));
    company.Add(company.Movement(employee, pay, company.Amount(700'000, 2'000'000), 120));
  }
  for (const Emp& employee : company.Every(20, 1)) {
    // November 23 to December 10. The 17 days before the return, less two Sundays, the holiday of
    // December 8 and two half Saturdays, leave the 13 taken.
    company.Add(Leave(employee, "2", start - 8, start + 9, 13));
  }
  for (const Emp& employee : company.Every(20, 2)) {
    // November 3 to 23, over before the open period starts.
    company.Add(Leave(employee, "3", start - 28, start - 8, 15));
  }
  for (const Emp& employee : company.Every(20, 3)) company.Add(VacationOf(employee));
  for (const Emp& employee : company.Every(40, 4)) {
    // Out from November 27 to December 18, with the suspension from December 2 to 4 inside it.
    Vac suspended = Leave(employee, "2", start - 4, start + 17, 10);
    suspended.IND_SUSP = suspended.SUSP = "1";
    suspended.DIAS_SUSP = 2.5;
    suspended.F_IS = start + 1;
    suspended.F_FS = start + 3;
    company.Add(suspended);
  }
}

void AddPaymentsInMoney(SampleCompany& company) {
  const Cpt pay = company.AddEarning("1401", "Vacaciones en dinero");
  for (const Emp& employee : company.Every(40, 5)) {
    Vac vacation = VacationOf(employee);
    vacation.IND_DINERO = "1";
    // At 8 hours a day this gives the 60 hours of the movement.
    vacation.DIAS_DIN = 7.5;
    vacation.F_ID = company.period().F_INI;
    vacation.F_FD = vacation.F_ID + 7;
    company.Add(vacation);
    company.Add(company.Movement(employee, pay, company.Amount(350'000, 1'000'000), 60));
  }
}

void AddExtralegalPayments(SampleCompany& company) {
  const Cpt pay = company.AddEarning(kExtralegalConcept, "Vacaciones extralegales");
  // The concept's code is stored twice, as a general variable and as a variable of the concept
  // itself. Both take it from the stored row, so a change of the constant reaches them.
  company.SetVariable("CESTA:CPTO_VAC_EXT", pay.CONCEPTO);
  company.SetConceptVariable(pay.CONCEPTO, "CptoVacExt", pay.CONCEPTO);
  company.SetConceptVariable(pay.CONCEPTO, "TipVacExt", "FL");
  company.SetConceptVariable(pay.CONCEPTO, "DiasVacExt", Concat(kExtralegalDays));
  for (const Emp& employee : company.Every(50)) {
    Vac vacation = VacationOf(employee);
    // Positions 0 and 100 already have a vacation with CNS 1 from AddLeaves, so this one needs
    // another number.
    vacation.CNS = 8;
    vacation.INDIAD = "1";
    vacation.DIAS_P = kExtralegalDays;
    // The movement refers to the vacation by its row number, so the vacation must be stored first.
    const std::string number = Concat(company.Add(vacation).CNSVAC);
    const double value = company.Amount(150'000, 400'000);
    company.Add(company.Movement(employee, pay, value, 8 * kExtralegalDays, number));
  }
}

}  // namespace

void AddVacations(SampleCompany& company) {
  company.AddProcess("CESTA", "Vacaciones y estados", 80);
  // Runs first, but the steps after it don't read these days: the leaves carry fixed day counts. A
  // change to the calendar doesn't alter them.
  AddNonWorkingDays(company);
  AddLeaves(company);
  AddPaymentsInMoney(company);
  AddExtralegalPayments(company);
}

}  // namespace kevo

/*
 * Sets up social security and the people who join or leave. The services and their calendar come
 * first, then the affiliations of the listed employees, and last the newcomers and leavers
 * modelled on every hundredth employee. Colleague gives each of these an identity of their own,
 * and Enrol stores them with a salary and affiliations. The settlement's leaver is made with
 * Colleague and Retire too.
 */
#include "host/sample/parts.h"
#include "platform/support/payroll.h"
#include "platform/support/period_texts.h"

namespace kevo {
namespace {

// One service with the entity that runs it. `further_periods` ends up in NPRDMAS of each
// affiliation and is empty for all but health.
struct Service {
  std::string_view code;
  std::string_view description;
  std::string_view type;
  std::string_view entity;
  std::string_view further_periods;
};

constexpr Service kServices[] = {
    {"01", "Salud", "S", "EPS001", "2"},
    {"02", "Pensión", "P", "AFP001", ""},
    {"03", "Riesgos laborales", "R", "ARL001", ""},
};

void AddServices(SampleCompany& company) {
  int tax_number = 800'100'100;
  for (const Service& offered : kServices) {
    Ser service;
    service.SERVICIO = offered.code;
    service.DESCRIPCION = offered.description;
    service.TIPO = service.INDICADOR = offered.type;
    company.Add(service);

    Ess entity;
    entity.EMP_SS = offered.entity;
    entity.DESCRIPCION = Concat("Administradora de ", offered.description);
    // Raised before use, so the first entity gets 800100101.
    entity.IDEN_ADM = Concat(++tax_number);
    entity.VLR_TOPE = 3'000'000;
    company.Add(entity);
  }
}

void AddSocialSecurityCalendar(SampleCompany& company) {
  Pss parameters;
  parameters.NOVED_RET = "RET";
  parameters.NOVED_PRD = "PRD";
  company.Add(parameters);
  // The same four months as the payroll calendars, November 2026 to February 2027.
  for (int months = 11; months <= 14; ++months) {
    Cat period;
    period.F_INI = Date(2026, months, 1);
    period.F_FIN = period.F_INI + (O_LASTDAY(period.F_INI) - 1);
    period.ANO = YearText(period.F_INI);
    period.MES = MonthText(period.F_INI);
    period.TIPO_CAT = "I";
    company.Add(period);
  }
}

// Writes one row for each service, all with the same base, drawn once. The row is reused: Add
// takes a copy, so no stored number carries over, and the loop sets each field that differs.
void Affiliate(SampleCompany& company, const Emp& employee) {
  Ese affiliation;
  affiliation.EMPLEADO = employee.EMPLEADO;
  affiliation.DOCTO_IDENT = employee.DOCTO_IDENT;
  affiliation.NROCONTRATO = employee.NROCONTRATO;
  affiliation.SUCURSAL = "01";
  affiliation.VLR_BASE = company.Amount(1'500'000, 4'000'000);
  for (const Service& service : kServices) {
    affiliation.SERVICIO = service.code;
    affiliation.EMP_SS = service.entity;
    affiliation.NPRDMAS = service.further_periods;
    company.Add(affiliation);
  }
}

// Hire leaves the person out of employees(), so the loop over that list in AddStaffChanges doesn't
// affiliate them a second time.
Emp Enrol(SampleCompany& company, const Emp& employee) {
  Emp hired = company.Hire(employee);
  Affiliate(company, hired);
  return hired;
}

void AddNewcomers(SampleCompany& company) {
  const Cpt pay = company.AddEarning("1403", "Sueldo de ingreso");
  for (const Emp& model : company.Every(100)) {
    Emp newcomer = Colleague(model, "N", 7);
    // Hired on December 7, which leaves 9 days of the period: 72 hours. The bounds below are 9 of
    // 30 days of the salaries that Hire draws, 1'500'000 to 4'000'000.
    newcomer.F_ANTIGUEDAD = company.period().F_INI + 6;
    newcomer.Ind_P_Liq.clear();
    // Drawn in a statement of its own, before Enrol draws the salary and the base, so the order of
    // the draws is fixed.
    const double value = company.Amount(450'000, 1'200'000);
    company.Add(company.Movement(Enrol(company, newcomer), pay, value, 72));
  }
}

}  // namespace

// Callers use a different letter and series for each group, so copies of one model don't collide.
// With "L" and 9, E000001 becomes L000001, with contract CL000001 and document 910000001. The
// contract is built from the new code, so that must be set first.
Emp Colleague(Emp employee, std::string_view letter, int series) {
  employee.EMPLEADO = Concat(letter, After(employee.EMPLEADO, 1));
  employee.NROCONTRATO = Concat("C", employee.EMPLEADO);
  employee.DOCTO_IDENT = Concat(series, employee.DOCTO_IDENT);
  employee.CTA_BCO = Concat(series, employee.CTA_BCO);
  return employee;
}

// Retires the employee on the tenth day of `period`: December 10 for the open one. State and date
// are set before Enrol so that the stored employee has them. Only the header is written, and it is
// returned with its number for lines to refer to.
Lqe Retire(SampleCompany& company, Emp employee, const Cpr& period) {
  employee.ESTADO = "R";
  employee.F_RETIRO = period.F_INI + 9;
  Enrol(company, employee);

  Lqe settlement;
  settlement.codes() = employee.codes();
  settlement.EMPLEADO = employee.EMPLEADO;
  settlement.TIPO_NOM = employee.TIPO_NOM;
  settlement.CLASE_NOM = employee.CLASE_NOM;
  settlement.NROCONTRATO = employee.NROCONTRATO;
  settlement.F_CONTRATO = employee.F_ANTIGUEDAD;
  settlement.F_RETIRO = settlement.F_LIQUIDACION = settlement.F_CONTABLE = employee.F_RETIRO;
  settlement.PER_PRO_ACUM = PeriodName(period);
  settlement.ESTADO = "1";
  return company.Add(settlement);
}

void AddStaffChanges(SampleCompany& company) {
  AddServices(company);
  AddSocialSecurityCalendar(company);
  // Covers those the constructor added; people who join or leave get theirs through Enrol.
  for (const Emp& employee : company.employees()) Affiliate(company, employee);
  AddNewcomers(company);
  for (const Emp& model : company.Every(100)) {
    Retire(company, Colleague(model, "R", 8), company.period());
  }
}

}  // namespace kevo

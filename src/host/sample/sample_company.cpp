/*
 * Builds the base of the sample company and offers the helpers with which the other parts add
 * their rows. The constructor fixes the open period, December 1 to 15 of 2026, and then writes the
 * payroll, the calendars and the employees. Amounts come from one shared sequence, so an extra
 * call of Amount anywhere shifts those drawn after it.
 */
#include "host/sample/sample_company.h"

#include <array>

#include "platform/support/payroll.h"
#include "platform/support/period_texts.h"
#include "platform/support/variables.h"

namespace kevo {
namespace {

// AddEmployee picks from these by remainder. With 17 surnames taken in pairs and 11 names, a full
// name comes back only after 17 * 17 * 11 = 3179 employees.
constexpr std::array kSurnames = {"Álvarez",  "Benítez", "Cárdenas", "Díaz",   "Escobar", "Franco",
                                  "Gómez",    "Herrera", "Ibáñez",   "Muñoz",  "O'Byrne", "Peña",
                                  "Quintero", "Rojas",   "Suárez",   "Torres", "Zúñiga"};
constexpr std::array kNames = {"Ana",   "Andrés", "Camila", "Diego", "Inés", "José",
                               "Lucía", "María",  "Óscar",  "Sofía", "Tomás"};

// The differing divisors spread employees over the codes in different ways. Employee 25 gets CC02,
// D2, A2, OF5 and S2, and as a multiple of 25 also SI.
OrganisationCodes CodesOf(int number) {
  OrganisationCodes codes;
  codes.CDGCIA = SampleCompany::kCompany;
  codes.CCOSTO = Concat("CC", Digits(number % SampleCompany::kCostCentres + 1, 2));
  codes.DPTO = Concat("D", number % 4 + 1);
  codes.AREA = Concat("A", number % 3 + 1);
  codes.OFICIO = Concat("OF", number % 7 + 1);
  codes.SUC_CIA = Concat("S", number % 2 + 1);
  codes.REL_LABORAL = number % 25 == 0 ? "SI" : "OR";
  codes.REL_SINDICAL = "NS";
  codes.TP_CONTR = "IND";
  return codes;
}

}  // namespace

// The period kept here is not itself stored: AddCalendars writes its own row for it, with a state.
// Numbers start at 1, so employee 1 is at position 0.
SampleCompany::SampleCompany(Database& db, int employees)
    : db_(db), period_(HalfMonth(Date(2026, 12, 1), 1)) {
  AddPayroll();
  AddCalendars();
  for (int number = 1; number <= employees; ++number) AddEmployee(number);
}

void SampleCompany::AddPayroll() {
  Nom payroll;
  payroll.TIPO_NOM = period_.TIPO_NOM;
  payroll.CLASE_NOM = period_.CLASE_NOM;
  payroll.DESCRIPCION = "Nómina quincenal";
  Add(payroll);

  Tnm type;
  type.TIPO_NOM = period_.TIPO_NOM;
  type.DESCRIPCION = "Quincenal";
  type.DIAS_PERIODO = 15;
  type.HRS_DIA = 8;
  type.FACTOR = 1;
  Add(type);

  Vsy parameters;
  parameters.Rel_salin = "SI";
  parameters.CPTO_PARM = "PARM";
  parameters.CLASE_DNH = "C";
  parameters.CLASE_AHE = "VOL";
  Add(parameters);
}

// From November 2026, which is closed, to February 2027.
void SampleCompany::AddCalendars() {
  // Months 13 and 14 of 2026 are January and February of 2027.
  for (int months = 11; months <= 14; ++months) {
    const Date month(2026, months, 1);
    // Only November comes before the open period's first day, so both halves of December stay
    // open.
    const bool closed = month < period_.F_INI;
    for (const int half : {1, 2}) {
      Cpr period = HalfMonth(month, half);
      period.ESTADO = closed ? "1" : "";
      Add(period);
    }
    Cpc accounting = AccountingPeriodOf(HalfMonth(month, 1));
    accounting.CERRADO = closed ? 1 : 0;
    Add(accounting);
  }
}

Cpr SampleCompany::HalfMonth(Date month, int half) {
  Cpr period;
  period.TIPO_NOM = "Q";
  period.CLASE_NOM = "M";
  period.ANO = YearText(month);
  period.MES = MonthText(month);
  period.PERIODO = Digits(half, 2);
  period.DESCRIPCION =
      Concat(half == 1 ? "Primera" : "Segunda", " quincena ", period.MES, "/", period.ANO);
  // Sums are in days from the 1st. In December half 1 ends on 1 + 14 = 15, and half 2 runs from 1
  // + 15 = 16 to 1 + 30 = 31.
  period.F_INI = half == 1 ? month : month + 15;
  period.F_FIN = month + (half == 1 ? 14 : O_LASTDAY(month) - 1);
  return period;
}

Cpc SampleCompany::AccountingPeriodOf(const Cpr& period) {
  Cpc accounting;
  accounting.COMPANIA = kCompany;
  accounting.ANO = period.ANO;
  accounting.MES = period.MES;
  // Going back to the 1st makes either half give the same accounting month.
  accounting.FECHAINI = Date(period.F_INI.year(), period.F_INI.month(), 1);
  accounting.FECHAFIN = accounting.FECHAINI + (O_LASTDAY(period.F_INI) - 1);
  return accounting;
}

void SampleCompany::AddEmployee(int number) {
  const auto position = static_cast<std::size_t>(number);
  Emp employee;
  employee.codes() = CodesOf(number);
  employee.EMPLEADO = Concat("E", Digits(number, 6));
  employee.APELLIDO = Concat(kSurnames[position % kSurnames.size()], " ",
                             kSurnames[position / kSurnames.size() % kSurnames.size()]);
  employee.NOMBRE = kNames[position % kNames.size()];
  employee.DOCTO_IDENT = Concat(10'000'000 + number);
  employee.TIPO_NOM = period_.TIPO_NOM;
  employee.CLASE_NOM = period_.CLASE_NOM;
  // The product is taken in 64 bits so that it can't overflow an int, and the remainder keeps
  // hiring within 2500 days. Employee 1 gets February 21, 2018; the latest possible date is
  // November 18, 2024.
  employee.F_ANTIGUEDAD = Date(2018, 1, 15) + number * std::int64_t{37} % 2500;
  employee.Ind_P_Liq = "1";
  employee.NROCONTRATO = Concat("C", Digits(number, 6));
  employee.FORMA_PAGO = number % 10 == 0 ? "CHEQUE" : "TRANSFER";
  employee.BANCO = "07";
  employee.SUC_BCO = "01";
  employee.CTA_BCO = Digits(number, 10);

  employees_.push_back(Hire(employee));
}

// The salary is stored first because the employee's row carries its number. Only AddEmployee
// appends to the list, so people hired from elsewhere don't appear in employees() or Every.
Emp SampleCompany::Hire(Emp employee) {
  Hsl salary;
  salary.EMPLEADO = employee.EMPLEADO;
  salary.F_INI = employee.F_ANTIGUEDAD;
  salary.SALARIO = Amount(1'500'000, 4'000'000);
  employee.CNSHSL = Add(salary).CNSHSL;
  return Add(employee);
}

// Returns copies, and none when `first` is past the end. `step` must be above zero, or the loop
// would not end. With 60 employees, Every(25, 3) gives positions 3, 28 and 53, which are employees
// 4, 29 and 54.
std::vector<Emp> SampleCompany::Every(std::size_t step, std::size_t first) const {
  std::vector<Emp> chosen;
  for (std::size_t i = first; i < employees_.size(); i += step) chosen.push_back(employees_[i]);
  return chosen;
}

// A linear congruential step that wraps at 64 bits; the shift drops the low bits, which are the
// least random in such a sequence. It counts in cents with both ends included: 10'000 and 40'000
// give a span of 3'000'001. `least` must be neither negative nor above `most`, because the casts
// are to unsigned.
double SampleCompany::Amount(int least, int most) {
  sequence_ = sequence_ * 6364136223846793005U + 1442695040888963407U;
  const std::uint64_t span = static_cast<std::uint64_t>(most - least) * 100 + 1;
  const std::uint64_t cents = static_cast<std::uint64_t>(least) * 100 + (sequence_ >> 24) % span;
  return static_cast<double>(cents) / 100;
}

void SampleCompany::AddProcess(std::string_view name, std::string_view description, int priority,
                               bool active) {
  Pci process;
  process.PROCESO = name;
  process.DESCRIPCION = description;
  process.PRIORIDAD = priority;
  // The flag is turned round: 0 is active and 1 is not.
  process.ESTADO = active ? 0 : 1;
  process.REVERSAR = "0";
  Add(process);
}

void SampleCompany::SetVariable(std::string_view name, std::string_view value) {
  Vsv variable;
  variable.VARIABLE = name;
  // The type stays the same even when the value is a number, such as "1".
  variable.TIPO = kAlfanumerica;
  variable.VALOR = value;
  Add(variable);
}

void SampleCompany::SetConceptVariable(std::string_view code, std::string_view name,
                                       std::string_view value) {
  Vcp variable;
  variable.CONCEPTO = code;
  variable.VARIABLE = name;
  variable.VALOR = value;
  Add(variable);
}

Cpt SampleCompany::Concept(std::string_view code, std::string_view description, Kind kind) {
  Cpt concept_row;
  concept_row.CONCEPTO = code;
  concept_row.DESCRIPCION = description;
  concept_row.TIPO = kind == kEarning ? "1" : "2";
  concept_row.ACUMULA = "S";
  return concept_row;
}

// Copies what it needs from the employee and the concept, so later changes to those rows don't
// reach the movement. The sign is not touched: callers pass deductions as positive values, and
// TIPO_C tells them from earnings.
Mlq SampleCompany::Movement(const Emp& employee, const Cpt& concept_row, double value, double hours,
                            std::string_view pays) const {
  Mlq movement;
  movement.period() = period_.period();
  movement.codes() = employee.codes();
  movement.EMPLEADO = employee.EMPLEADO;
  movement.APELLIDO = employee.APELLIDO;
  movement.NROCONTRATO = employee.NROCONTRATO;
  movement.FORMA_PAGO = employee.FORMA_PAGO;
  movement.CONCEPTO = concept_row.CONCEPTO;
  movement.TIPO_C = concept_row.TIPO;
  movement.ACUMULA = concept_row.ACUMULA;
  movement.VALOR = value;
  movement.HORAS = hours;
  movement.N_PRESTAMO = pays;
  return movement;
}

}  // namespace kevo

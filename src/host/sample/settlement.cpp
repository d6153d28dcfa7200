/*
 * Writes the settlement of one leaver, modelled on the first employee, who retires in the period
 * after the open one. Retire stores the header, and SampleSettlement then adds lines under its
 * number, storing the loan, the aid and the saving that some of them settle. The lines come to
 * 5'073'668.98 earned and 433'333.33 deducted, a net of 4'640'335.65.
 */
#include "host/sample/parts.h"

namespace kevo {
namespace {

constexpr auto kEarning = SampleCompany::kEarning;
constexpr auto kDeduction = SampleCompany::kDeduction;

// A leaver's settlement while its lines are being added.
class SampleSettlement {
 public:
  // The header must already be stored, because each line copies its CNS.
  SampleSettlement(SampleCompany& company, Lqe header)
      : company_(company), header_(std::move(header)) {}

  void AddLine(std::string_view concept_code, double value, std::string_view settles = "");
  void AddVacationPay();
  void AddLoan();
  void AddAid();
  void AddSaving();

 private:
  Lqd Line(std::string_view concept_code, double value) const;

  SampleCompany& company_;
  const Lqe header_;
};

// Fills in what the lines share but stores nothing, so that a caller can still complete the row.
Lqd SampleSettlement::Line(std::string_view concept_code, double value) const {
  Lqd line;
  line.codes() = header_.codes();
  line.CNS_LQE = header_.CNS;
  line.EMPLEADO = header_.EMPLEADO;
  line.F_RETIRO = header_.F_RETIRO;
  line.CONCEPTO = concept_code;
  line.VALOR = value;
  return line;
}

void SampleSettlement::AddLine(std::string_view concept_code, double value,
                               std::string_view settles) {
  Lqd line = Line(concept_code, value);
  line.N_PRESTAMO = settles;
  company_.Add(line);
}

void SampleSettlement::AddVacationPay() {
  // Concept is used instead of AddEarning because CLASE_LIQ must be set before the row is stored.
  // The same holds for MOD_PREST and MOD_AHORRO below.
  Cpt pay = SampleCompany::Concept("1600", "Vacaciones al retiro", kEarning);
  pay.CLASE_LIQ = "LDF03";
  // Ten days at 2'500'000 for a month of 30 days.
  Lqd line = Line(company_.Add(pay).CONCEPTO, 833'333.33);
  line.DIAS = 10;
  company_.Add(line);
}

void SampleSettlement::AddLoan() {
  Msp loan;
  loan.EMPLEADO = header_.EMPLEADO;
  loan.N_PRESTAMO = Concat("C", header_.EMPLEADO);
  loan.CLASE_PRE = loan.TP_AMORTIZA = "CONSUMO";
  // The instalment equals the whole loan, and the line below repays it in full.
  loan.MONTO = loan.MONTO_T = loan.MONTO_SOL = loan.CUOTA = 400'000;
  // December 16, the first day of the period in which the leaver retires.
  loan.F_SOLICITUD = loan.F_PRESTAMO = loan.F_INI = company_.period().F_FIN + 1;
  loan.IND_PAG = "2";
  Cpt repayment = SampleCompany::Concept("2600", "Saldo de préstamo al retiro", kDeduction);
  repayment.MOD_PREST = "S";
  AddLine(company_.Add(repayment).CONCEPTO, loan.MONTO_T, company_.Add(loan).N_PRESTAMO);
}

void SampleSettlement::AddAid() {
  Axe aid;
  aid.EMPLEADO = header_.EMPLEADO;
  aid.N_AUXILIO = Concat("AUX", header_.EMPLEADO);
  aid.AUXILIO = "ESTUDIO";
  aid.MONTO = 600'000;
  aid.ACUMULADO = 500'000;
  const Cpt rest = company_.AddEarning("1610", "Auxilio al retiro");
  // The aid's mode is a variable of the concept, where the loan and the saving use a column. It
  // needs the concept's code, so the concept is added first.
  company_.SetConceptVariable(rest.CONCEPTO, "Daca:ModuAXE", "A");
  // What remains of the aid: 600'000 - 500'000.
  AddLine(rest.CONCEPTO, 100'000, company_.Add(aid).N_AUXILIO);
}

void SampleSettlement::AddSaving() {
  Ahe saving;
  saving.EMPLEADO = header_.EMPLEADO;
  saving.N_AHORRO = Concat("AH", header_.EMPLEADO);
  saving.CLASE_AHE = "VOL";
  saving.ESTADO = "S";
  saving.F_INICIO = Date(2026, 1, 1);
  saving.ACUMULADO = 550'000;
  Cpt devolution = SampleCompany::Concept("1620", "Ahorro al retiro", kEarning);
  devolution.MOD_AHORRO = "S";
  AddLine(company_.Add(devolution).CONCEPTO, saving.ACUMULADO, company_.Add(saving).N_AHORRO);
}

// It is accounted in vouchers of a type of its own, and paid by cheque.
void AddSettings(SampleCompany& company) {
  company.SetVariable("Fisp:NativaMCH", "1");
  company.SetVariable("DACA:CONTABILIZA", "S");
  company.SetVariable("Cmpbte:Def", kSampleSettlementVouchers);
  company.SetVariable("Daca:TpNativa", "G");
  company.SetVariable("Daca:FormaPago", "CHEQUE");
  company.SetVariable("Daca:Imputacion", kSampleSalariesPayable);
}

}  // namespace

void AddSettlement(SampleCompany& company) {
  AddSettings(company);
  Emp leaver = Colleague(company.employees().front(), "L", 9);
  leaver.FORMA_PAGO = "CHEQUE";
  // December 16 to 31, in which Retire sets the tenth day, December 25.
  const Cpr next_period = SampleCompany::HalfMonth(company.period().F_INI, 2);
  SampleSettlement settlement(company, Retire(company, leaver, next_period));
  // These values are fixed and don't follow the salary that Hire draws. They fit 2'500'000 a
  // month: 10 of 30 days of salary, 355 of 360 days of severance, 12% of that over the same 355
  // days as interest, and 4% of the salary for health.
  settlement.AddLine("1001", 833'333.33);    // Salary.
  settlement.AddLine("1300", 2'465'277.78);  // Severance.
  settlement.AddLine("1301", 291'724.54);    // Its interest.
  settlement.AddLine("2001", 33'333.33);     // Health.
  settlement.AddVacationPay();
  settlement.AddLoan();
  settlement.AddAid();
  settlement.AddSaving();
}

}  // namespace kevo

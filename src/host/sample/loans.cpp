/*
 * Adds two lines of loans, for consumption and for housing, and gives loans of each to chosen
 * employees. AddLine comes first, since a loan copies its class and type from the line. NewLoan
 * only builds a loan, which the caller may still change; AddBeingRepaid and AddPaidOff then pass
 * it to AddWithPlan, which stores it together with its instalments.
 */
#include "host/sample/parts.h"

namespace kevo {
namespace {

constexpr int kInstalments = 6;

// The loans of one amortization type, and the concepts that repay them.
struct LoanLine {
  Mam type;
  Cmp loan_class;
  Cpt capital;
  Cpt interest;
};

// MOD_PREST has to be set before the concept is stored, so the row is built first and added last.
Cpt AddLoanConcept(SampleCompany& company, std::string_view code, std::string_view description) {
  Cpt deduction = SampleCompany::Concept(code, description, SampleCompany::kDeduction);
  deduction.MOD_PREST = "S";
  return company.Add(deduction);
}

LoanLine AddLine(SampleCompany& company, std::string_view name, std::string_view policy,
                 std::string_view capital, std::string_view interest) {
  LoanLine line;
  line.capital = AddLoanConcept(company, capital, Concat("Abono a préstamo de ", name));
  line.interest = AddLoanConcept(company, interest, Concat("Intereses de préstamo de ", name));
  // Class and type share one code, the name in capitals: "consumo" gives CONSUMO for both.
  line.loan_class.CLASE_PRE = line.type.TP_AMORTIZA = Upper(name);
  line.type.DESCRIPCION = line.loan_class.DESCRIPCION = Concat("Préstamo de ", name);
  line.type.DLL_ABO = policy;
  line.loan_class.CPTO_K = capital;
  line.loan_class.CPTO_I = interest;
  company.Add(line.type);
  company.Add(line.loan_class);
  return line;
}

// A new loan, already paid out, whose first instalment falls due in the open period.
Msp NewLoan(SampleCompany& company, const LoanLine& line, const Emp& employee,
            std::string_view series) {
  Msp loan;
  loan.EMPLEADO = employee.EMPLEADO;
  loan.NROCONTRATO = employee.NROCONTRATO;
  // The series keeps one employee's loans apart, since the same employee may be chosen for more
  // than one kind.
  loan.N_PRESTAMO = Concat(series, employee.EMPLEADO);
  loan.CLASE_PRE = line.loan_class.CLASE_PRE;
  loan.TP_AMORTIZA = line.type.TP_AMORTIZA;
  loan.CUOTA = company.Amount(30'000, 80'000);
  // The instalments add up to the loan with no interest in them: six of 50,000 make 300,000.
  loan.MONTO = loan.MONTO_T = loan.MONTO_SOL = (Decimal(loan.CUOTA) * kInstalments).ToDouble();
  loan.F_SOLICITUD = loan.F_PRESTAMO = loan.F_INI = company.period().F_INI;
  loan.FORMA_PAGO = employee.FORMA_PAGO;
  loan.IND_PAG = "2";
  return loan;
}

// Its instalments are all paid if the loan is, and otherwise none.
void AddWithPlan(SampleCompany& company, const LoanLine& line, const Msp& loan) {
  company.Add(loan);
  for (int number = 1; number <= kInstalments; ++number) {
    Lib instalment;
    instalment.EMPLEADO = loan.EMPLEADO;
    instalment.N_PRESTAMO = loan.N_PRESTAMO;
    instalment.CUOTA_P = Digits(number, 3);
    instalment.CONCEPTO = line.capital.CONCEPTO;
    // The first falls 14 days after the loan's start and the sixth 89 days after it.
    instalment.FECHA = loan.F_INI + (15 * number - 1);
    instalment.TP_CUOTA = "1";
    instalment.VALOR = loan.CUOTA;
    // The exact comparison works because AddPaidOff copies MONTO_T into ACUM_PAG. Any other
    // amount, even a partial one, leaves every instalment unpaid.
    instalment.ACUM_PAG = loan.ACUM_PAG == loan.MONTO_T ? loan.CUOTA : 0;
    company.Add(instalment);
  }
}

void AddBeingRepaid(SampleCompany& company, const LoanLine& line, const Emp& employee,
                    const Msp& loan) {
  AddWithPlan(company, line, loan);
  // One percent of the whole loan: 300,000 gives 3,000. It is charged under a concept of its own,
  // and both movements carry the loan's number.
  const double interest = Percent(loan.MONTO, 1).Round(2).ToDouble();
  company.Add(company.Movement(employee, line.capital, loan.CUOTA, 0, loan.N_PRESTAMO));
  company.Add(company.Movement(employee, line.interest, interest, 0, loan.N_PRESTAMO));
}

void AddPaidOff(SampleCompany& company, const LoanLine& line, const Emp& employee) {
  Msp loan = NewLoan(company, line, employee, "A");
  // Six instalments of 15 days move the start back by 90, so the last one, 89 days later, falls on
  // the day before the open period, which is also the last deduction's date. This must precede
  // AddWithPlan, which reckons the instalments from F_INI.
  loan.F_SOLICITUD = loan.F_PRESTAMO = loan.F_INI = loan.F_INI - 15 * kInstalments;
  loan.F_ULT_DSCTO = company.period().F_INI - 1;
  loan.ACUM_PAG = loan.MONTO_T;
  loan.REFERENCIA = "Pagaré 1";
  AddWithPlan(company, line, loan);
}

}  // namespace

void AddLoans(SampleCompany& company) {
  company.AddProcess("CPRES", "Préstamos", 65);
  Pmp parameters;
  parameters.GEN_AUX = "G";
  company.Add(parameters);

  const LoanLine consumer = AddLine(company, "consumo", "PAANU", "2500", "2501");
  for (const Emp& employee : company.Every(8)) {
    AddBeingRepaid(company, consumer, employee, NewLoan(company, consumer, employee, "C"));
  }
  for (const Emp& employee : company.Every(100)) AddPaidOff(company, consumer, employee);

  const LoanLine housing = AddLine(company, "vivienda", "PAP96", "2510", "2511");
  for (const Emp& employee : company.Every(20)) {
    Msp loan = NewLoan(company, housing, employee, "V");
    // The number of instalments serves as the percentage, one percent for each: 300,000 gives
    // 18,000. The interest movement still charges one percent.
    loan.ACUM_SEG = Percent(loan.MONTO, kInstalments).Round(2).ToDouble();
    AddBeingRepaid(company, housing, employee, loan);
  }
}

}  // namespace kevo

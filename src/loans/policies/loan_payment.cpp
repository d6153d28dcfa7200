/*
 * Applies a period's sums to a private copy of the loan. Each step updates the loan's fields and
 * sets `changed_`, while capital, capitalisation and interest also go into `amounts_` for the
 * ledger. The caller then reads the results and does the writing.
 */
#include "loans/policies/loan_payment.h"

namespace kevo {

void LoanPayment::ApplyPaymentFlag(Decimal paid_out) {
  const Text<1>& kind = session_.glo.TIPNMN;
  procedure_.Trace(" PAGO WVALOR[6] ", paid_out, " MSP:Ind_Pag ", loan_.IND_PAG, " Glo:TipNmn ",
                   kind);
  // Applies only without a payment: a positive `paid_out` marks the loan whatever the kind of
  // payroll or the earlier mark.
  const bool falls_due = kind == "N" && loan_.IND_PAG == "1";
  if (paid_out <= 0 && !falls_due) return;
  loan_.IND_PAG = "2";
  changed_ = true;
  paid_out > 0 ? procedure_.Trace(" PAGO WVALOR[6] ", paid_out, " MSP:Ind_Pag ", loan_.IND_PAG)
               : procedure_.Trace(" PAGO Glo:TipNmn ", kind, " MSP:Ind_Pag ", loan_.IND_PAG);
}

void LoanPayment::ApplyCapital(Decimal capital) {
  if (capital <= 0) return;
  amounts_.credit += capital;
  loan_.F_ULT_DSCTO = session_.cpr.F_FIN;
  AddTo(loan_.ACUM_PAG, capital);
  changed_ = true;
  procedure_.Trace(" KAPITAL WVALOR[1] ", capital, " MSP:F_Ult_Dscto ", loan_.F_ULT_DSCTO,
                   " MSP:Acum_Pag ", loan_.ACUM_PAG);
}

void LoanPayment::ApplyCapitalisation(Decimal capitalised) {
  if (capitalised <= 0) return;
  amounts_.debit += capitalised;
  AddTo(loan_.MONTO_T, capitalised);
  changed_ = true;
  procedure_.Trace(" CAPITALIZAR WVALOR[2] ", capitalised, " MSP:Monto_T ", loan_.MONTO_T);
}

void LoanPayment::ApplyInterest(Decimal interest, const Text<5>& SumInt, InterestDate& date,
                                const Emp& employee) {
  procedure_.Trace(" INTERESES WVALOR[3] ", interest, " CPRES:SumInt ", SumInt.padded(),
                   " MSP:ACUM_IC ", loan_.ACUM_IC, " MSP:Acum_Pag ", loan_.ACUM_PAG,
                   " MSP:Monto_T ", loan_.MONTO_T);
  if (interest <= 0) return;
  amounts_.interest += interest;
  // Asking for the date may make the session fetch its period again, so steps that read
  // `session_.cpr` can see a refreshed row afterwards.
  loan_.F_ULT_INT = date.Of(loan_, employee);
  AddTo(loan_.ACUM_IC, interest);
  // Adding to both sides keeps the balance: 1000 owed and 400 paid with 50 of interest become 1050
  // and 450, still 600 apart.
  if (!SameWord(SumInt, "N")) {
    AddTo(loan_.ACUM_PAG, interest);
    AddTo(loan_.MONTO_T, interest);
  }
  changed_ = true;
  procedure_.Trace(" INTERESES WVALOR[3] ", interest, " MSP:F_Ult_int ", loan_.F_ULT_INT,
                   " MSP:Acum_Pag ", loan_.ACUM_PAG, " MSP:Monto_T ", loan_.MONTO_T);
}

void LoanPayment::ApplyInsurance(Decimal insurance) {
  if (insurance <= 0) return;
  // Kept on the loan alone; `amounts_` takes no insurance.
  AddTo(loan_.ACUM_SEG, insurance);
  changed_ = true;
  procedure_.Trace(" SEGURO WVALOR[5] ", insurance, " MSP:Acum_Seg ", loan_.ACUM_SEG);
}

}  // namespace kevo

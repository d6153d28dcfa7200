/*
 * Applies a settlement line to the loan whose number it carries. Run loads the loan and its class,
 * posts to a ledger if the parameters ask for it, and then books the payment on the loan and its
 * history. What follows depends on the balance after the payment: a loan that still owes has the
 * line's VLR_APLICAR spread over its LIB instalments, and one that does not loses its instalment
 * plan. The ledger receives the loan as it was before the payment, the later steps the updated
 * copy.
 */
#include "settlement/balances/liquidated_loans.h"

#include <algorithm>

#include "loans/ledgers/p96_ledger.h"
#include "loans/ledgers/pcd_ledger.h"
#include "loans/loan_history.h"

namespace kevo {
namespace {

// Works on its own copy, so BookPayment still has the old row to hand to Update beside the new
// one. A zero amount leaves the date of the last deduction alone as well.
Msp AfterPayment(Msp loan, const SettlementLine& line) {
  if (line.amount() == 0) return loan;
  loan.F_ULT_DSCTO = line.row.F_RETIRO;
  AddTo(loan.ACUM_PAG, line.amount());
  return loan;
}

// Holds references, so it must not outlive the settlement or the line. SettleLoanFromLiquidation
// uses it as a temporary for one Run.
class LoanSettlement {
 public:
  LoanSettlement(Settlement& settlement, const SettlementLine& line)
      : settlement_(settlement),
        db_(settlement.db()),
        parameters_(settlement.session().pmp),
        line_(line) {}

  void Run();

 private:
  Text<20> PolicyOf(const Msp& loan);
  void PostToLedger(const Msp& loan);
  void BookPayment(const Msp& loan);
  void ApplySettlementToInstalments(const Msp& loan);
  Decimal PayInstalment(const Lib& instalment, Decimal available);
  void KeepUnapplied(Decimal rest);
  Sql InstalmentsOf(const Msp& loan) const;

  template <typename... Pieces>
  void TraceLine(std::string_view label, const Pieces&... pieces) {
    settlement_.Trace(label, " CONCEPTO ", line_.row.CONCEPTO, " VALOR ", line_.row.VALOR,
                      pieces...);
  }

  Settlement& settlement_;
  Database& db_;
  const Pmp& parameters_;
  const SettlementLine& line_;
};

void LoanSettlement::Run() {
  const Text<12>& number = line_.row.N_PRESTAMO;
  TraceLine(" *****PRESTAMO", " LQD:N_PRESTAMO ", number);
  const Result<Msp> loan = db_.Fetch<Msp>(number);
  if (!loan) return;
  TraceLine(" PRESTAMO", " LQD:N_PRESTAMO ", number, " MSP:CLASE_PRE ", loan->CLASE_PRE);
  // The class row serves as a precondition alone: without it neither the ledger nor the loan is
  // touched.
  if (!db_.Fetch<Cmp>(loan->CLASE_PRE)) return;
  TraceLine("", " PMP:Gen_Aux ", parameters_.GEN_AUX, " MSP:TP_AMORTIZA ", loan->TP_AMORTIZA);
  if (SameWord(parameters_.GEN_AUX, "G")) PostToLedger(*loan);
  BookPayment(*loan);
}

Text<20> LoanSettlement::PolicyOf(const Msp& loan) {
  const Result<Mam> type = db_.Fetch<Mam>(loan.TP_AMORTIZA);
  if (!type) settlement_.Trace(" ERROR ", type.status().text(), " ", type.status().code());
  TraceLine("", " FPF:TIPO_PAGO ", settlement_.session().fpf.TIPO_PAGO, " CPT:Tipo ",
            line_.concept_row.TIPO, " CPT:MOD_PREST ", line_.concept_row.MOD_PREST,
            " LQD:N_PRESTAMO ", line_.row.N_PRESTAMO, " MAM:Dll_Abo ", type->DLL_ABO);
  return type->DLL_ABO;
}

void LoanSettlement::PostToLedger(const Msp& loan) {
  const Text<20> policy = PolicyOf(loan);
  const LoanAmounts repaid = {.credit = line_.row.VALOR};
  // PAP96 selects one ledger and any other policy that is not blank selects the other. A blank
  // policy posts nothing, but the payment is still booked on the loan.
  if (SameWord(policy, "PAP96")) {
    P96Ledger(settlement_, {.excess_is_interest = true})
        .PostPeriodBalance(loan, settlement_.employee(), repaid);
  } else if (!policy.empty()) {
    PcdLedger ledger(settlement_);
    ledger.PostLedgerMovement(loan, settlement_.employee(), repaid);
    // Follows the posting, so that the balances are worked out with the new movement in place.
    ledger.RecomputeLedgerBalances(loan);
  }
}

void LoanSettlement::BookPayment(const Msp& loan) {
  const Msp paid = AfterPayment(loan, line_);
  db_.Update(loan, paid).Unreported();
  MirrorLoanHistory(settlement_, paid).Unreported();
  if (HasBalance(paid)) return ApplySettlementToInstalments(paid);
  if (parameters_.DEL_PREST == "S") db_.Delete(paid).Unreported();
  // Reached by a loan without balance even if DEL_PREST keeps its row: the instalments go in both
  // cases.
  settlement_.Execute(Sql("DELETE FROM LIB WHERE ?", InstalmentsOf(paid)));
}

void LoanSettlement::ApplySettlementToInstalments(const Msp& loan) {
  Decimal rest = line_.row.VLR_APLICAR;
  if (rest <= 0) return;
  const Sql plan("SELECT * FROM LIB WHERE ? ORDER BY LIB.CUOTA_P", InstalmentsOf(loan));
  for (const Lib& instalment : settlement_.Select<Lib>(plan)) {
    // With 250 to apply and three unpaid instalments of 100, they take 100, 100 and 50, and the
    // loop ends at zero. With two such instalments, 50 would be left over.
    rest -= PayInstalment(instalment, rest);
    if (rest <= 0) break;
  }
  // Runs with a rest of zero too, which records on the stored line that nothing is left to apply.
  // An adjusted line keeps its stored VLR_APLICAR.
  if (!line_.adjusted()) KeepUnapplied(rest);
}

// Returns what the instalment took. One that was paid beyond its amount gives the excess back.
Decimal LoanSettlement::PayInstalment(const Lib& instalment, Decimal available) {
  // The difference may be negative. For a VALOR of 100, 120 already paid and 50 available, the
  // result is -20: ACUM_PAG falls to 100 and the caller's rest grows from 50 to 70 for the next
  // instalments.
  const Decimal taken = std::min(Decimal(instalment.VALOR) - instalment.ACUM_PAG, available);
  Lib paid = instalment;
  AddTo(paid.ACUM_PAG, taken);
  db_.Update(instalment, paid).Unreported();
  return taken;
}

void LoanSettlement::KeepUnapplied(Decimal rest) {
  Lqd applied = line_.row;
  applied.VLR_APLICAR = rest.ToDouble();
  db_.Update(line_.row, applied).Unreported();
}

// A bare condition without WHERE, so that the ordered SELECT and the DELETE can share it.
Sql LoanSettlement::InstalmentsOf(const Msp& loan) const {
  return Sql("LIB.EMPLEADO = ? AND LIB.N_PRESTAMO = ?", line_.row.EMPLEADO, loan.N_PRESTAMO);
}

}  // namespace

void SettleLoanFromLiquidation(Settlement& settlement, const SettlementLine& line) {
  LoanSettlement(settlement, line).Run();
}

}  // namespace kevo

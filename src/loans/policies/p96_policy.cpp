/*
 * Closes or reverses a period for loans whose outstanding interest is held in ACUM_SEG. For each
 * loan it either deletes it or sums the movements of its payment, capital and interest concepts,
 * applies them to a copy, and passes that copy to the history, the loan journal and the ledger.
 * Counted movements also pay the instalment plan on the way. The settings are read first, because
 * they decide what is traced and which movements count.
 */
#include "loans/policies/p96_policy.h"

#include <algorithm>

#include "loans/instalment_plan.h"
#include "loans/ledgers/p96_ledger.h"
#include "loans/loan_history.h"
#include "loans/policies/loan_policy.h"
#include "platform/data/row_cache.h"

namespace kevo {
namespace {

// What the period paid on a loan. None of it is negative.
struct Payments {
  bool any() const { return paid_out > 0 || capital > 0 || interest > 0; }

  Decimal paid_out;
  Decimal capital;
  Decimal interest;
};

// The loan is taken by value, so the caller keeps the unpaid state to journal as the one before.
Msp AfterPayments(Msp loan, const Payments& payments, Date period_end) {
  if (payments.paid_out > 0) loan.IND_PAG = "2";
  if (payments.capital > 0) {
    loan.F_ULT_DSCTO = period_end;
    AddTo(loan.ACUM_PAG, payments.capital);
  }
  if (payments.interest > 0) {
    loan.F_ULT_INT = period_end;
    // Interest paid lowers what is outstanding and stops at zero: 30 less 45 leaves 0.
    loan.ACUM_SEG = std::max(loan.ACUM_SEG - payments.interest, Decimal()).ToDouble();
  }
  return loan;
}

class P96Policy : public LoanPolicy {
 public:
  explicit P96Policy(Session& session) : LoanPolicy(session) {}

  void Run();

 private:
  enum class Plan { kSpend, kLeave };

  void OpenLedger();
  void CloseLoan(const Msp& loan) override;
  void Book(const Msp& loan, const Payments& payments);
  Payments SumPayments(const Msp& loan, const Cmp& loan_class);
  Decimal SumConceptMovements(const Msp& loan, std::string_view role, std::string_view concept_code,
                              Plan plan = Plan::kSpend);
  Sql ConceptMovements(const Msp& loan, std::string_view concept_code) const;
  bool Counts(const Mlq& movement) const;
  void TraceDeletion(const Msp& loan) override;
  bool UndoLedgerEntry(const Pcid& entry) override { return ledger_.ReverseBalanceRow(entry); }

  InstalmentPlan plan_{*this, {.traces = InstalmentPlan::Traces::kStatement}};
  P96Ledger ledger_{*this, {.journal = &register_}};
  RowCache<Cmp> loan_classes_{db_};
};

void P96Policy::Run() {
  ReadSettings(db_,
               {{"CPRES:P96Debug", "Visualizar CPRES", kNumerica, "0", tracing_}, InKindSetting()});
  OpenLedger();
  Trace("PCI:REVERSAR ", session_.pci.REVERSAR);
  if (reversing()) {
    // These are the two tags of this policy's own ledger, whose entries come back through
    // UndoLedgerEntry.
    ReverseProcessRun(P96Ledger::kAdded, P96Ledger::kChanged);
  } else {
    CloseLoans();
    register_.WriteRunMarker(Tagged(kMarker));
  }
  FinishPolicy();
}

// The table is this module's own, so the application has not checked that it is there.
void P96Policy::OpenLedger() {
  const Result<bool> opened = db_.Exists<P96>(Sql("SELECT * FROM P96"));
  // Only a failed query is logged. A table without rows is no failure, and the flag saying whether
  // there were rows is not used.
  if (opened.failed()) Log("Error al abrir Tabla ", opened.status().table());
}

void P96Policy::CloseLoan(const Msp& loan) {
  Trace("MSP:Acum_Pag ", loan.ACUM_PAG, " MSP:Monto_T ", loan.MONTO_T, " MSP:Acum_Seg ",
        loan.ACUM_SEG);
  // Both must be settled: a loan with no balance but 10 still in ACUM_SEG goes on to the steps
  // below.
  if (!HasBalance(loan) && Decimal(loan.ACUM_SEG) <= 0) return DeleteLoan(loan);
  if (!FetchEmployee(loan)) return;
  Trace("EMP:ESTADO ", employee_.ESTADO, " PMP:Del_Prest ", session_.pmp.DEL_PREST);
  if (LoansLeaveWithEmployee()) return DeleteLoan(loan);
  const Result<Cmp>& loan_class = loan_classes_.Fetch(loan.CLASE_PRE);
  // Without its class the concepts are unknown, so the loan is left as it is and gets no ledger
  // row.
  if (loan_class) Book(loan, SumPayments(loan, *loan_class));
}

void P96Policy::Book(const Msp& loan, const Payments& payments) {
  const Msp paid = AfterPayments(loan, payments, session_.cpr.F_FIN);
  // The history and the ledger are written even when nothing was paid. Only the change to the
  // loan, with its journal entry, depends on a payment.
  MirrorLoanHistory(*this, paid).Unreported();
  if (payments.any()) loans_.Change(loan, paid);
  if (!keeps_ledger()) return;
  ledger_.PostPeriodBalance(paid, employee_,
                            {.credit = payments.capital, .interest = payments.interest});
}

Payments P96Policy::SumPayments(const Msp& loan, const Cmp& loan_class) {
  const Text<4>& capital = loan_class.CPTO_K;
  const Text<4>& interest = loan_class.CPTO_I;
  const Text<4>& payment = loan_class.CPTO_PAG;
  // A concept with two roles is summed for each, but its movements pay the instalments only once.
  const Plan plan = payment == capital || payment == interest ? Plan::kLeave : Plan::kSpend;
  Payments payments;
  // If CPTO_PAG and CPTO_K name the same concept, a movement of 100 gives 100 here without
  // touching the plan, and 100 again as capital, which pays the instalments.
  payments.paid_out = SumConceptMovements(loan, "CPTO_PAG", payment, plan);
  payments.capital = SumConceptMovements(loan, "CPTO_K", capital);
  Trace("CMP:CPTO_K ", capital, " CMP:CPTO_I ", interest);
  // When both roles share one concept its movements count as capital alone and the interest stays
  // 0, so the plan is not paid twice.
  if (interest != capital) payments.interest = SumConceptMovements(loan, "CPTO_I", interest);
  return payments;
}

// A negative sum counts as 0.
Decimal P96Policy::SumConceptMovements(const Msp& loan, std::string_view role,
                                       std::string_view concept_code, Plan plan) {
  const Sql sql = ConceptMovements(loan, concept_code);
  Trace("FILTRADO MLQ ", sql);
  Paid sum;
  for (const Mlq& movement : Select<Mlq>(sql, CopiesAndStops("{error} MLQ {detail} {statement}"))) {
    // Skipped before the sum and the plan, so a movement that does not count affects neither.
    if (!Counts(movement)) continue;
    sum.Add(movement);
    Trace("ACT_PLAN_PP ", sum.value, " W_HRS$ ", sum.hours);
    if (plan == Plan::kSpend) plan_.ACT_PLAN_PP(movement);
  }
  Trace("W_VLR$ ", sum.value, " CMP:", role, " ", concept_code);
  // Only the result is raised to 0. The trace above shows the real sum, and the plan has already
  // received the single movements, including negative ones.
  return std::max(sum.value, Decimal());
}

Sql P96Policy::ConceptMovements(const Msp& loan, std::string_view concept_code) const {
  return (takes_in_kind() ? MovementsOf(loan) : MovementsPaying(loan.EMPLEADO, loan.N_PRESTAMO)) +
         Sql(" AND MLQ.CONCEPTO = ? ORDER BY MLQ.CNSMLQ", concept_code);
}

bool P96Policy::Counts(const Mlq& movement) const {
  // Tested on each row, so the same states count whichever of the two queries supplied it.
  return movement.ESTADO.empty() || (takes_in_kind() && movement.ESTADO == "2");
}

void P96Policy::TraceDeletion(const Msp& loan) {
  Trace("BORRANDO MSP ", employee_.ESTADO, " MSP:N_PRESTAMO ", loan.N_PRESTAMO);
}

}  // namespace

void RunP96Policy(Session& session) { P96Policy(session).Run(); }

}  // namespace kevo

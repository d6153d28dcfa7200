/*
 * Closes or reverses a period for the policies that keep the ledger PCD, with PcdMember choosing
 * their differences in tracing, yielding and the run marker. A closing first marks loans of other
 * payrolls, then loads the concept types and takes the loans one by one. Each loan's movements are
 * summed by component and paid into the instalment plan, LoanPayment turns the sums into a new
 * loan state, and that state goes to the history, the journal and the ledger. A reversal leaves
 * all this to the base class.
 */
#include "loans/policies/pcd_policy.h"

#include "loans/instalment_plan.h"
#include "loans/ledgers/pcd_ledger.h"
#include "loans/loan_history.h"
#include "loans/policies/loan_components.h"
#include "loans/policies/loan_payment.h"
#include "loans/policies/loan_policy.h"

namespace kevo {
namespace {

// The end of a trace line that only some members write.
template <typename Value>
std::string Tail(bool wanted, std::string_view words, const Value& value) {
  return wanted ? Concat(words, value) : "";
}

class PcdPolicy : public LoanPolicy {
 public:
  // Keeps a reference to `member`, which must therefore outlive the policy.
  PcdPolicy(Session& session, const PcdMember& member) : LoanPolicy(session), member_(member) {}

  void Run();

 private:
  struct Settings {
    Text<5> SumInt;
    Text<5> LibSaldo;
  };

  Settings ReadPolicySettings();
  InstalmentPlan::Options PlanOptions() const;
  void Close();
  // In a normal closing, marks "2" each paid loan of another payroll's employees that its form of
  // payment does not repay through the payroll.
  void VERGENPAGOS();
  void MarkOtherPayment(const Msp& loan);
  void CloseLoan(const Msp& loan) override;
  LoanPayment ApplyMovements(const Msp& loan);
  ComponentSums SumPayrollMovements(const Msp& loan);
  void TakeMovement(const Msp& loan, const Mlq& movement, ComponentSums& sums);
  void Save(const Msp& before, const Msp& after);
  void WriteRunMarker();
  bool UndoLedgerEntry(const Pcid& entry) override { return ledger_.ReverseLedgerRow(entry); }

  const PcdMember& member_;
  // Must stay declared after `member_` and before `plan_`: members are initialised in this order,
  // and PlanOptions reads both. Reading the settings here also sets the base class's tracing and
  // in-kind values before Run starts.
  const Settings settings_ = ReadPolicySettings();
  InstalmentPlan plan_{*this, PlanOptions()};
  PcdLedger ledger_{*this, {.journal = &register_, .traces_search = true}};
  InterestDate interest_date_{*this};
  RowCache<Fpf> payment_forms_{db_};
  ConceptTypes concept_types_;
};

PcdPolicy::Settings PcdPolicy::ReadPolicySettings() {
  Settings settings;
  ReadSettings(db_, {{"CPRES:Debug", "Visualizar CPRES", kNumerica, "0", tracing_},
                     InKindSetting(),
                     {"CPRES:SumInt", "Suma Intereses", kAlfanumerica, "S", settings.SumInt},
                     {"CPRES:LibSaldo", "Suma Intereses", kAlfanumerica, "N", settings.LibSaldo}});
  return settings;
}

InstalmentPlan::Options PcdPolicy::PlanOptions() const {
  using enum InstalmentPlan::Traces;
  return {.on_failure = CopiesAndStops("{error} lib {detail} {statement}"),
          .traces = member_.traces_plan ? kEveryStep : kNothing,
          .LibSaldo = settings_.LibSaldo};
}

void PcdPolicy::Run() {
  progress_.Show("");
  Trace(member_.name, " PCI:REVERSAR ", session_.pci.REVERSAR,
        Tail(member_.traces_sum_int, " CPRES:SumInt ", settings_.SumInt.padded()));
  reversing() ? ReverseProcessRun(PcdLedger::kAdded, PcdLedger::kChanged) : Close();
  FinishPolicy();
}

void PcdPolicy::Close() {
  // Counts the whole loan table, not the selection, so it is an upper bound for the steps of
  // either pass. The progress is started again for the second pass.
  const int total = db_.CountRows(Msp::table());
  progress_.Start(total);
  VERGENPAGOS();
  // Needed before CloseLoans: with no types loaded, TakeMovement would find no component and
  // ignore every movement.
  concept_types_.LoadConceptTypes(*this);
  progress_.Start(total);
  progress_.Show("0");
  CloseLoans();
  Trace("VA A CONTARPCID ");
  WriteRunMarker();
}

// A loan that is not paid out through a payroll need not wait for its own payroll's closing.
void PcdPolicy::VERGENPAGOS() {
  if (member_.traces_marks) Trace("VERGENPAGOS Glo:TipNmn ", glo_.TIPNMN);
  if (glo_.TIPNMN != "N") return;
  // Both the type and the class of the payroll must differ. An employee who shares just one of
  // them with the current payroll is not selected.
  const Sql loans = LoansOfType(Sql("EMP.TIPO_NOM <> ? AND EMP.CLASE_NOM <> ? AND MSP.IND_PAG = ?",
                                    period_.TIPO_NOM, period_.CLASE_NOM, "1"));
  if (member_.traces_marks) Trace("VERGENPAGOS FILTRADO MSP ", loans);
  for (const Msp& loan :
       Select<Msp>(loans, CopiesAndStops("{error} MSP gen {detail} {statement}"))) {
    progress_.Step(" Actualiza Otros Pagos ", loan.N_PRESTAMO);
    MarkOtherPayment(loan);
  }
}

void PcdPolicy::MarkOtherPayment(const Msp& loan) {
  const Result<Fpf>& form = payment_forms_.Fetch(loan.FORMA_PAGO);
  // A loan whose form of payment cannot be fetched keeps its mark "1".
  if (!form) return;
  Trace(" EMPLEADO ", loan.EMPLEADO, " MSP:N_PRESTAMO ", loan.N_PRESTAMO, " FPF:Form_Pag ",
        form->Form_Pag);
  // "N" is the form repaid through the payroll, so the loan waits for its own closing.
  if (form->Form_Pag == "N") return;
  Msp marked = loan;
  marked.IND_PAG = "2";
  loans_.Mark(loan, marked);
  Trace(" MODIFICA MSP, EMPLEADO ", loan.EMPLEADO, " MSP:N_PRESTAMO ", loan.N_PRESTAMO,
        " MSP:Ind_Pag ", marked.IND_PAG);
  MirrorLoanHistory(*this, marked).Unreported();
}

void PcdPolicy::CloseLoan(const Msp& loan) {
  Trace("EMPLEADO ", loan.EMPLEADO, " MSP:Acum_Pag ", loan.ACUM_PAG, " MSP:Monto_T ", loan.MONTO_T);
  // Settled loans go first, as this needs no employee. Only the balance is asked here; ACUM_SEG
  // plays no part.
  if (!HasBalance(loan)) return DeleteLoan(loan);
  if (!FetchEmployee(loan)) return;
  progress_.Step(" Actualiza el Prestamo ", loan.N_PRESTAMO);
  Trace("ESTADO ", employee_.ESTADO, " PMP:DEL_PREST ", session_.pmp.DEL_PREST);
  if (LoansLeaveWithEmployee()) return DeleteLoan(loan);

  // Comes after FetchEmployee because dating the interest reads `employee_`.
  const LoanPayment payment = ApplyMovements(loan);
  MirrorLoanHistory(*this, payment.loan()).Unreported();
  // An unchanged loan gets no journal entry, though its history is still mirrored and, if a ledger
  // is kept, a movement is posted with zero amounts.
  if (payment.changed()) Save(loan, payment.loan());
  if (!keeps_ledger()) return;
  ledger_.PostLedgerMovement(payment.loan(), employee_, payment.amounts());
  ledger_.RecomputeLedgerBalances(loan);
}

LoanPayment PcdPolicy::ApplyMovements(const Msp& loan) {
  Trace("Glo:TipNmn ", glo_.TIPNMN, " MSP:Ind_Pag ", loan.IND_PAG, " PMP:Gen_Aux ",
        session_.pmp.GEN_AUX);
  const ComponentSums sums = SumPayrollMovements(loan);
  LoanPayment payment(*this, loan);
  payment.ApplyPaymentFlag(sums.payment);
  // Capital is dated from `session_.cpr`, which ApplyInterest may cause to be fetched again, so it
  // is applied before the interest.
  payment.ApplyCapital(sums.capital);
  payment.ApplyCapitalisation(sums.capitalisation);
  payment.ApplyInterest(sums.interest, settings_.SumInt, interest_date_, employee_);
  // The sum of late interest has no step here. Its movements have already gone to the instalment
  // plan in TakeMovement.
  payment.ApplyInsurance(sums.insurance);
  return payment;
}

ComponentSums PcdPolicy::SumPayrollMovements(const Msp& loan) {
  // One query serves all components, in CNSMLQ order, so the plan receives the movements in that
  // order too.
  const Sql movements = MovementsOf(loan) + Sql(" ORDER BY MLQ.CNSMLQ");
  Trace(member_.traces_plan ? " FILTRO MLQLiq" : " FILTRO MLQ ", movements);
  ComponentSums sums;
  for (const Mlq& movement : Select<Mlq>(movements)) {
    if (member_.yields_in_movements) progress_.Yield();
    TakeMovement(loan, movement, sums);
  }
  Trace(" WVALOR[1] ", sums.capital, " WVALOR[2] ", sums.capitalisation, " WVALOR[3] ",
        sums.interest, " WVALOR[4] ", sums.late_interest, " WVALOR[5] ", sums.insurance,
        Tail(member_.traces_marks, " WVALOR[6] ", sums.payment));
  return sums;
}

void PcdPolicy::TakeMovement(const Msp& loan, const Mlq& movement, ComponentSums& sums) {
  Trace(" QCMP:CLASE_PRE ", Upper(loan.CLASE_PRE), " QCMP:CONCEPTO ", movement.CONCEPTO, " VALOR ",
        movement.VALOR, " MSP:CLASE_PRE ", loan.CLASE_PRE, " MLQ:CONCEPTO ", movement.CONCEPTO,
        Tail(member_.traces_plan, " MLQ:CPTO_ASOC ", movement.CPTO_ASOC));
  const Component* component = concept_types_.Find(loan.CLASE_PRE, movement.CONCEPTO);
  // A concept that the loan's class does not name adds to no sum and pays no instalment.
  if (component == nullptr) return;
  Trace(" QCMP:TIPO ", component->type, member_.traces_plan ? " MLQ:VALOR " : " VALOR ",
        movement.VALOR);
  // `->` binds before `.*`, so this adds to the member of `sums` that the component points at.
  // Signs are kept: capital movements of 300 and -50 give 250, and a total that is not positive
  // later changes nothing.
  sums.*component->sum += movement.VALOR;
  plan_.ACT_PLAN_PP(movement);
}

void PcdPolicy::Save(const Msp& before, const Msp& after) {
  loans_.Change(before, after);
  // The LOC values are those from before the change; only the mark at the end, for members that
  // trace it, is the new one.
  Trace(" MODIFICA MSP, EMPLEADO ", before.EMPLEADO, " MSP:N_PRESTAMO ", before.N_PRESTAMO,
        " LOC:IND_PAG ", before.IND_PAG, " LOC:F_Ult_Dscto ", before.F_ULT_DSCTO, " LOC:Acum_Pag ",
        before.ACUM_PAG, " LOC:Monto_T ", before.MONTO_T, " LOC:Acum_Seg ", before.ACUM_SEG,
        " PMP:Gen_Aux ", session_.pmp.GEN_AUX,
        Tail(member_.traces_marks, " MSP:Ind_Pag ", after.IND_PAG));
}

void PcdPolicy::WriteRunMarker() {
  if (!member_.probes_register) {
    register_.WriteRunMarker(Tagged(kMarker));
    return;
  }
  // For these members the marker is added only when the run is clean and has no rows in the
  // register, so a run that changed nothing still leaves an entry.
  const Sql rows("SELECT * FROM PCID WHERE ?", RowsOfRun(session_.pci.PROCESO, period_));
  const Result<bool> any = db_.Exists<Pcid>(rows);
  CheckSqlResult(any.status(), rows);
  if (!*any && clean()) register_.AddPcidRow(Tagged(kMarker)).Unreported();
}

}  // namespace

void RunPcdPolicy(Session& session, const PcdMember& member) { PcdPolicy(session, member).Run(); }

}  // namespace kevo

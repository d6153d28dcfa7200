/*
 * Closes severance either for a whole period or for the one settlement held in the session. The
 * period closing compares each pending row with its employee's severance movements, then posts the
 * settlements that are due, and ends with the run marker. Its changes go through the run register,
 * from which a reversal restores them. Both paths load the concept table first, since it decides
 * which movements and lines count. Posting a settlement is left to RetirementSeverance.
 */
#include "processes/severance/severance_closing.h"

#include "platform/support/period_texts.h"
#include "processes/common/employees.h"
#include "processes/common/shared_settings.h"
#include "processes/severance/retirement_severance.h"
#include "processes/severance/severance_journal.h"

namespace kevo {
namespace {

// Shared by the trace of checked statements and that of the reversal's deletions, so both read
// alike.
constexpr std::string_view kStatementTrace = "FILTRADO ";

// The fund is read in Run because both modes can write it. The other setting is read in
// ClosePeriod, since it matters just for marking pending rows.
struct Settings {
  Text<2> fund;
  Text<4> interest_alone;  // "S": the interest is enough to take a pending row as paid.
};

// Unlike in the other closings, someone hired on the period's last day does not count yet.
bool MayBePaid(const Emp& employee, const Cpr& period) {
  return PaidBefore(employee) || employee.F_ANTIGUEDAD < period.F_FIN;
}

// Amounts must match exactly. For a pending row with CES_PAG 1000 and INT_PAG 120, payments of
// 1000 and 120 settle it, 1000 and 119 do not, and 0 and 120 do so only when interest_alone is
// "S".
bool Settles(const SeverancePayment& paid, const Ces& pending, const Settings& settings) {
  if (paid.interest != pending.INT_PAG) return false;
  return SameWord(settings.interest_alone, "S") || paid.severance == pending.CES_PAG;
}

class SeveranceClosing : public Process {
 public:
  using Process::Process;

  void Run();
  void CheckSqlResult(const Status& status, const Sql& sql) override;

 private:
  void ClosePeriod();
  void CloseSettlement();
  bool LoadConcepts();
  void TraceEnd();

  void MarkSeverancePaid();
  SeverancePayment SumSeverancePayments(const Emp& employee);
  // Marks a pending severance row paid once the period's payment settles it.
  void ActualiceCes(const Ces& pending, const SeverancePayment& paid);

  void ScanRetirementLiquidations();
  void RecordIfDue(const Lqe& settlement);
  void RecordRetirementSeverance(const Lqe& settlement, const Emp& employee);

  Settings settings_;
  SeveranceConcepts concepts_{*this};
};

void SeveranceClosing::Run() {
  ReadSettings(
      db_, {{"CCESA:Debug", "Visualizar el cierre de cesantias CCESA ", kNumerica, "", tracing_},
            SeveranceFundSetting(settings_.fund)});
  Trace(" ");
  Trace(" INICIA CCESA GLO:VARIABLEALFA ", glo_.VARIABLEALFA, " LQE:EMPLEADO ",
        session_.lqe.EMPLEADO, " EMP:EMPLEADO ", session_.emp.EMPLEADO);
  settling() ? CloseSettlement() : ClosePeriod();
}

// The statement is traced before its status is handled, so the trace shows what was run ahead of
// any failure message.
void SeveranceClosing::CheckSqlResult(const Status& status, const Sql& sql) {
  Trace(kStatementTrace, sql);
  LogAndShowFailure(status);
}

void SeveranceClosing::ClosePeriod() {
  settings_.interest_alone = LEERVSV(
      db_, "CCESA:ValidaInt", "Validar Estadi de Cesantias solo con Intereses ", kAlfanumerica, "");
  if (!FetchCalendar("Ccesa") || !LoadConcepts()) return;
  // A reversal leaves here, before anything new is written: RestoreSeverance undoes the entries it
  // is handed, and no run marker follows.
  if (reversing()) {
    return register_.ReverseProcessRun(
        {.restore = [this](const Pcid& entry) { return RestoreSeverance(*this, entry); },
         .trace_delete = kStatementTrace});
  }
  // The two passes take different employees, those with a blank EMP.ESTADO here and those with "R"
  // in the next, so they do not compete for the same rows.
  MarkSeverancePaid();
  ScanRetirementLiquidations();
  register_.WriteRunMarker();
  TraceEnd();
}

// Without an employee in the settlement there is nothing to look up. This path fetches no calendar
// and writes no run marker.
void SeveranceClosing::CloseSettlement() {
  if (session_.lqe.EMPLEADO.empty() || !LoadConcepts()) return;
  RecordRetirementSeverance(session_.lqe, session_.emp);
  TraceEnd();
}

// False ends either mode before a row is touched; with an empty table no movement or line would
// count as a payment.
bool SeveranceClosing::LoadConcepts() {
  concepts_.Load();
  if (concepts_.size() == 0) {
    Log("Ccesa - Conceptos de Cesantias no definidos Revise PCE");
    return false;
  }
  Trace(" LOc:VARIABLEALFA ", glo_.VARIABLEALFA, " PCI:REVERSAR ", session_.pci.REVERSAR);
  return true;
}

void SeveranceClosing::TraceEnd() {
  Trace(" FIN CCESA ");
  Trace(" ");
}

void SeveranceClosing::MarkSeverancePaid() {
  progress_.Start(db_.CountRows(Ces::table()));
  const Sql pending(
      "SELECT * FROM CES,EMP WHERE ? AND ? AND CES.ESTADO = ?"
      " ORDER BY EMP.APELLIDO,CES.EMPLEADO,CES.F_LIQ",
      OfPayrollEmployees("CES"), IsBlank("EMP.ESTADO"), "2");
  for (const Ces& row : Select<Ces>(pending)) {
    const Result<Emp> employee = VisitEmployee(row.EMPLEADO);
    if (!employee) continue;
    if (MayBePaid(*employee, session_.cpr)) ActualiceCes(row, SumSeverancePayments(*employee));
  }
}

// The total covers the employee's whole period and is not shared out among the pending rows. With
// rows of 120 and 80 in interest, a total of 120 can settle the first but not the second.
SeverancePayment SeveranceClosing::SumSeverancePayments(const Emp& employee) {
  const Sql movements("SELECT * FROM MLQ WHERE ? AND MLQ.EMPLEADO = ?", InPeriod("MLQ", period_),
                      employee.EMPLEADO);
  SeverancePayment paid;
  for (const Mlq& movement : Select<Mlq>(movements)) {
    const SeveranceConcept* paying = concepts_.Find(movement.CONCEPTO);
    if (paying == nullptr) continue;
    paying->AddTo(paid, movement.VALOR);
    Trace(" MLQ:concepto ", movement.CONCEPTO, " QCE:TIPO ", paying->TIPO, " vlrPagCes$ ",
          paid.severance, " vlrPagInte$ ", paid.interest);
  }
  Trace(" vlrPagCes$ ", paid.severance, " vlrPagInte$ ", paid.interest);
  return paid;
}

void SeveranceClosing::ActualiceCes(const Ces& pending, const SeverancePayment& paid) {
  Trace(" ActualiceCes W_VLRCes$ ", pending.CES_PAG, " W_VLRInt$ ", pending.INT_PAG, " vlrPagCes$ ",
        paid.severance, " vlrPagInte$ ", paid.interest, " CES:ESTADO ", pending.ESTADO,
        " CCESA:ValidaInt ", settings_.interest_alone);
  if (!Settles(paid, pending, settings_)) return;
  // ESTADO alone changes, and it is the one value the entry saves. The amounts are already in the
  // pending row, whereas a retirement payment adds them.
  Ces settled = pending;
  settled.ESTADO = "3";
  LogFailedWrite(register_.Change(EntryForPaid(pending), pending, settled), " CCESA ACT CES ");
  Trace(" UPDATE CES ESTADO ", settled.ESTADO, " CES:CES_PAG ", settled.CES_PAG, " CES:INT_PAG ",
        settled.INT_PAG, " W_VLRCes$ ", pending.CES_PAG, " W_VLRInt$ ", pending.INT_PAG,
        " vlrPagCes$ ", paid.severance, " vlrPagInte$ ", paid.interest);
}

void SeveranceClosing::ScanRetirementLiquidations() {
  progress_.Start(db_.CountRows(Lqe::table()));
  const Sql settled(
      "SELECT * FROM LQE,EMP WHERE ? AND LQE.ESTADO = ? AND EMP.ESTADO = ? ORDER BY LQE.CNS",
      OfPayrollEmployees("LQE"), "1", "R");
  for (const Lqe& settlement : Select<Lqe>(settled)) RecordIfDue(settlement);
}

// Due is a settlement that accumulates in this period and is of the employee's latest retirement.
void SeveranceClosing::RecordIfDue(const Lqe& settlement) {
  const std::string period = PeriodName(period_);
  Trace(" EMPLEADO ", settlement.EMPLEADO, " RETIRO ", settlement.F_RETIRO, " LQE:PER_PRO_ACUM ",
        settlement.PER_PRO_ACUM, " CLIP(GLO:ANO) & CLIP(GLO:MES) & CLIP(GLO:PRD) ", period);
  // The two are compared as text, so PER_PRO_ACUM must be written just as PeriodName builds it.
  if (settlement.PER_PRO_ACUM != period) return;
  const Result<Emp> employee = db_.Fetch<Emp>(settlement.EMPLEADO);
  if (!employee) return;
  Trace(" Emp:f_retiro ", employee->F_RETIRO, " Lqe:F_retiro ", settlement.F_RETIRO);
  // Someone who came back and retired again still has the older settlement, with another date; it
  // is passed over here.
  if (employee->F_RETIRO != settlement.F_RETIRO) return;
  progress_.Step();
  RecordRetirementSeverance(settlement, *employee);
}

void SeveranceClosing::RecordRetirementSeverance(const Lqe& settlement, const Emp& employee) {
  // RetirementSeverance keeps references to the rules, the settlement and the employee, so it is
  // made and used up within this call. A new object for each settlement also starts with no
  // remembered row.
  const RetirementSeverance::Rules rules = {concepts_, settings_.fund, /*journalled=*/!settling()};
  RetirementSeverance(*this, rules, settlement, employee).ScanLiquidationLines();
}

}  // namespace

void CCESA(Session& session) { SeveranceClosing(session).Run(); }

}  // namespace kevo

/*
 * Works through the LQD rows of one settlement, carrying them into balances, histories and
 * accounting while adding up the net. A row passes from the query through the date and concept
 * checks, loses its adjustment, becomes the session's current concept and is then settled as the
 * settlement's mode requires. Once the rows are done, and if nothing was refused, the histories
 * are written and the remaining balances closed. The steps share the session, so its current
 * concept and month must be set before a line is settled.
 */
#include "settlement/line_pass.h"

#include <utility>

#include "platform/support/payroll.h"
#include "platform/support/period_texts.h"
#include "processes/absences/absence_closing.h"
#include "processes/common/cost_centre_histories.h"
#include "processes/severance/severance_closing.h"
#include "settlement/balances/accumulation.h"
#include "settlement/balances/aids_and_savings.h"
#include "settlement/balances/deferred_novelties.h"
#include "settlement/balances/liquidated_loans.h"

namespace kevo {
namespace {

// The grouping stays blank unless the first variable is S, so the histories get one only when days
// are distributed.
Text<20> ReadCostCentreGrouping(Database& db) {
  const Text<1> distributes = LEERVSV(db, "Rimba:RotaDias");
  return SameWord(distributes, "S") ? LEERVSV(db, "Cacum:Agrupcco") : "";
}

// Works on its own copy, which leaves the fetched row as it was. A VALOR of 100 with a VLR_AJUSTE
// of 30 goes on as 70, and the hours likewise, so the net and the later steps see the reduced
// figures.
SettlementLine Reduced(SettlementLine line) {
  if (!line.adjusted()) return line;
  AddTo(line.row.VALOR, -line.row.VLR_AJUSTE);
  AddTo(line.row.HORAS, -line.row.HRS_AJUSTE);
  return line;
}

class LinePass {
 public:
  LinePass(Settlement& settlement, SettlementAccountingLines& accounting)
      : settlement_(settlement), accounting_(accounting) {}

  SettledLines Run();

 private:
  Sql Lines() const;
  void TakeLine(SettlementLine line);
  void EnterLine(const SettlementLine& line);
  void SettleLine(SettlementLine& line);
  void SettleNamedLoan(SettlementLine& line);
  void SetAmountToApply(SettlementLine& line);
  void SettleNamedAid(const SettlementLine& line);
  void UpdateCostCentreHistory(const Lqd& line);
  void CloseBalances();
  void RunInSettlementMode(void (*process)(Session&), std::string_view setting,
                           const Text<20>& wanted);

  Settlement& settlement_;
  SettlementAccountingLines& accounting_;
  // Members are initialised in the order of their declaration. The histories and the hour factor
  // read db_ and session_, so these two must stay above them, and settlement_ above them all.
  Session& session_ = settlement_.session();
  Database& db_ = settlement_.db();
  CostCentreHistories histories_{settlement_, {.grouping = ReadCostCentreGrouping(db_)}};
  const Decimal hour_factor_ = O_FACTOR(db_, session_.emp.COD_FACTOR);
  SettledLines settled_;
};

SettledLines LinePass::Run() {
  const Sql lines = Lines();
  settlement_.Trace(" ACUMULAR LQD ", lines);
  for (const Lqd& row : settlement_.Select<Lqd>(lines)) {
    // Asked before each row, so a refusal while settling one line keeps the next from being
    // touched. The net and count returned are then those reached so far.
    if (!settlement_.clean()) break;
    // The query restricts the date only when there is a concept grouping; without one, rows of
    // other retirement dates arrive here and are dropped.
    if (row.F_RETIRO != session_.lqe.F_RETIRO) continue;
    session_.glo.MES_M = MonthText(session_.lqe.F_CONTABLE);
    // A row whose concept has no CPT row is passed over, and adds to neither the net nor the
    // count.
    if (const Result<Cpt> known = db_.Fetch<Cpt>(row.CONCEPTO)) TakeLine(Reduced({row, *known}));
  }
  if (settlement_.clean()) CloseBalances();
  return settled_;
}

// Without a grouping the rows of the settlement number and employee are read whatever their
// concept. With one, CAD narrows them to the concepts of that group.
Sql LinePass::Lines() const {
  const Lqe& header = session_.lqe;
  const Text<20>& grouping = settlement_.settings().concept_grouping;
  Sql lines("SELECT * FROM LQD WHERE LQD.CNS_LQE = ? AND LQD.EMPLEADO = ?", header.CNS,
            header.EMPLEADO);
  if (!grouping.empty()) {
    lines += Sql(
        " AND LQD.F_RETIRO = ? AND LQD.CONCEPTO IN (SELECT CONCEPTO FROM CAD WHERE AGRUPACION = ?)",
        header.F_RETIRO, grouping);
  }
  return lines + Sql(" ORDER BY LQD.F_RETIRO,LQD.ID");
}

// The net is taken before the mode is looked at, so it is complete in each of them: an earning of
// 1000 and a deduction of 300 give 700. When the settlement is paid through payroll, a line is
// counted and may settle its loan, but skips the accumulations, histories and accounting of
// SettleLine.
void LinePass::TakeLine(SettlementLine line) {
  EnterLine(line);
  settled_.net += line.earning() ? line.row.VALOR : -line.row.VALOR;
  if (settlement_.accounting_only()) return accounting_.CONTABILIZA_LQD(line.row);
  ++settled_.count;
  settlement_.paid_through_payroll() ? SettleNamedLoan(line) : SettleLine(line);
}

void LinePass::EnterLine(const SettlementLine& line) {
  const Cpt& known = line.concept_row;
  session_.glo.TAB_C = {known.CONCEPTO, known.MOD_PREST, known.CLASE_LIQ, {}};
  settlement_.Trace(" CONCEPTO ", known.CONCEPTO, " VALOR ", line.row.VALOR, " FPF:TIPO_PAGO ",
                    session_.fpf.TIPO_PAGO, " CPT:Tipo ", known.TIPO, " CPT:MOD_PREST ",
                    known.MOD_PREST, " LQD:N_PRESTAMO ", line.row.N_PRESTAMO, " DACA:SOLOCONT ",
                    settlement_.settings().accounting_only, " FPF:TIPO_PAGO ",
                    session_.fpf.TIPO_PAGO);
}

// Accounting comes last and receives the same row that the earlier steps worked on, with the
// VLR_APLICAR that SettleNamedLoan may have set.
void LinePass::SettleLine(SettlementLine& line) {
  AccumulateLiquidationLine(settlement_, line, hour_factor_);
  PassDeferredNovelties(settlement_, line);
  SettleNamedLoan(line);
  if (line.names_row() && line.concept_row.MOD_AHORRO == "S") SettleSavings(settlement_, line);
  SettleNamedAid(line);
  UpdateCostCentreHistory(line.row);
  settlement_.Trace(" FINALIZO ACTUALIZACION CONCEPTO ", line.row.CONCEPTO, " VALOR ",
                    line.row.VALOR);
  accounting_.CONTABILIZA_LQD(line.row);
}

// The amount to apply is set for a deduction without adjustment even if it names no loan, which is
// why this comes before the test that leaves.
void LinePass::SettleNamedLoan(SettlementLine& line) {
  if (!line.earning() && !line.adjusted()) SetAmountToApply(line);
  if (!line.names_row() || line.concept_row.MOD_PREST != "S") return;
  SettleLoanFromLiquidation(settlement_, line);
}

// The copy taken first gives the update the row as it was before the change. Adjusted lines are
// kept away by the caller, so their reduced VALOR and HORAS are not written back from here.
void LinePass::SetAmountToApply(SettlementLine& line) {
  const Lqd stored = line.row;
  line.row.VLR_APLICAR = line.amount().ToDouble();
  db_.Update(stored, line.row).Unreported();
}

void LinePass::SettleNamedAid(const SettlementLine& line) {
  const Lqd& row = line.row;
  const Text<5> module = settlement_.VARCPTGEN(row.CONCEPTO, "Daca:ModuAXE");
  settlement_.Trace(" CONCEPTO ", row.CONCEPTO, " Daca:ModuAXE ", module, " VALOR ", row.VALOR,
                    " LQD:N_PRESTAMO ", row.N_PRESTAMO);
  if (SameWord(module, "A") && line.names_row()) UpdateAidFromLiquidation(settlement_, line);
}

// Posts under the cost centre of the employee's row, not the one on the settlement header. Write
// follows in CloseBalances, after the last line has posted.
void LinePass::UpdateCostCentreHistory(const Lqd& line) {
  histories_.PostCostCentreHistories(session_.emp.CCOSTO, line.CONCEPTO,
                                     {0, line.HORAS, line.VALOR});
}

// The histories and employee balances are handled in accounting-only mode too; severance and
// absences are not. Severance goes first, and a refusal there keeps absences from running.
void LinePass::CloseBalances() {
  const SettlementSettings& settings = settlement_.settings();
  histories_.Write();
  SettleEmployeeBalances(settlement_);
  settlement_.Trace(" antes de ver Ces DACA:SOLOCONT ", settings.accounting_only);
  if (settlement_.accounting_only()) return;
  RunInSettlementMode(CCESA, "DACA:Actces", settings.updates_severance);
  RunInSettlementMode(CAUSE, "DACA:ActAPE", settings.updates_absences);
}

// The mode is taken back, or the next period closing of this session would run in it.
void LinePass::RunInSettlementMode(void (*process)(Session&), std::string_view setting,
                                   const Text<20>& wanted) {
  settlement_.Trace(" Inicia ver Ces ", setting, " ", wanted);
  // Only N turns the process off, so a blank setting lets it run.
  if (SameWord(wanted, "N") || !settlement_.clean()) return;
  const Text<50> earlier = std::exchange(session_.glo.VARIABLEALFA, "DACA");
  process(session_);
  session_.glo.VARIABLEALFA = earlier;
}

}  // namespace

SettledLines ACUMULAR_LQD(Settlement& settlement, SettlementAccountingLines& accounting) {
  return LinePass(settlement, accounting).Run();
}

}  // namespace kevo

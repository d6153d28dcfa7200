#include "settlement/settlement_closing.h"

#include "processes/accumulation/history_locks.h"
#include "processes/common/payroll_lock.h"
#include "processes/social_security/novelty_rows.h"
#include "processes/social_security/retirement_novelty.h"
#include "settlement/balances/accumulation.h"
#include "settlement/ledger/posting.h"
#include "settlement/line_pass.h"
#include "settlement/parameters.h"
#include "settlement/payment/payment_document.h"
#include "settlement/periods.h"
#include "settlement/retirement_record.h"

namespace kevo {
namespace {

class SettlementClosing : public Settlement {
 public:
  using Settlement::Settlement;

  void Run();

 private:
  void RunLiquidationClosing();
  void CheckPayable(const SettledLines& lines);
  void Retire(const Pss& social_security);
  void ReportToSocialSecurity(const Pss& parameters);
  void Finish();
  void FINALIZA();

  VoucherReport report_{session_};
  SettlementAccountingLines accounting_{*this};
};

void SettlementClosing::Run() {
  session_.zul.PROCESO = "Daca";
  session_.settlement_unpaid = false;
  report_.RecreateAt(glo_.OUPUT);
  if (clean()) EnterPeriods(*this);
  // Before its own writes, so that it never waits for a closing while holding rows the closing
  // needs.
  if (clean() && !accounting_only()) LockHistoriesOfSettlement(*this);
  if (clean()) RunLiquidationClosing();
  if (clean()) PROCESAMCN(*this, accounting_.MCPTXT(), report_);
  if (clean()) Finish();
  if (!clean()) FINALIZA();
}

void SettlementClosing::RunLiquidationClosing() {
  const SettlementParameters parameters = ReadParameters(*this);
  if (!clean()) return;
  // Only what the pass will write again is removed, and only for a settlement that may be closed
  // again: an accounted one is closed once, so what it would remove is another settlement's.
  if (!accounting_only() && !to_be_accounted()) RemoveEarlierAccumulation(*this);
  const SettledLines lines = ACUMULAR_LQD(*this, accounting_);
  Trace(" DESPUES DE ACUMULAR Nov# ", lines.count, " DACA:SOLOCONT ", settings().accounting_only,
        " DACA:AutoNeg ", settings().allows_no_lines, " fpF:tipo_pago ", session_.fpf.TIPO_PAGO,
        " Lqe:AplicaRet ", leaves());
  if (accounting_only()) return;
  if (clean()) CheckPayable(lines);
  if (clean()) MOV_FINANCIERO(*this, lines.net, parameters.banks);
  if (clean()) Retire(parameters.social_security);
}

void SettlementClosing::CheckPayable(const SettledLines& lines) {
  if (lines.count == 0 && settings().allows_no_lines != "S") {
    return Refuse("No hay liquidacion para el empleado");
  }
  if (paid_through_payroll()) Refuse("Forma de pago Nomina empleado ", header().EMPLEADO);
}

void SettlementClosing::Retire(const Pss& social_security) {
  Trace(" ANTES DE MULTIPLES RETIROS Lqe:AplicaRet ", leaves());
  if (regime_change()) return;
  CreateRetirementRow(*this);
  if (clean()) ReportToSocialSecurity(social_security);
}

// An indicator that is a digit becomes its letter, in the current row only.
void SettlementClosing::ReportToSocialSecurity(const Pss& parameters) {
  Text<1>& indicator = session_.lqe.INDAFECTSS;
  Trace(" LQE:INDAFECTSS ", indicator);
  if (indicator == "1") indicator = "S";
  if (indicator == "0") indicator = "A";
  if (IsMarkedUnaffecting(header())) return;
  RetirementNovelty(*this, NoveltyOptions::OfSettlement(),
                    {settings().alias_handling, settings().by_contract}, parameters)
      .SEG_SOC(employee(), header());
}

void SettlementClosing::Finish() {
  if (!posted()) {
    session_.lqe.ESTADO = "2";
    return;
  }
  const Status committed = db_.Commit();
  if (committed.ok()) return Trace(" RETURN_ ");
  // What spoiled the caller's transaction may have failed before the settlement began.
  if (clean()) db_.Count(committed).Unreported();
}

// What the transaction holds is given back.
void GiveUp(Session& session) {
  session.Log(" FINALIZA PROCESO PROCEDURE RETURN ");
  session.db.Rollback().Unreported();
}

// The report is emptied, since the vouchers that it may tell of are taken back.
void SettlementClosing::FINALIZA() {
  if (!refused()) Log(" Liquidación interrumpida: ", db_.last_failure().Describe());
  GiveUp(session_);
  report_.RecreateAt(glo_.OUPUT);
}

}  // namespace

// The payroll's turn comes before the settlement reads anything that a closing of the payroll may
// write, down to the settings that it creates where they are missing.
void DACA(Session& session) {
  if (!LockPayrollOfSettlement(session)) return GiveUp(session);
  SettlementClosing(session).Run();
}

}  // namespace kevo

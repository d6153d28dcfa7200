/*
 * Prepares the state that the steps of a settlement share, and turns refusals and failed
 * statements into logged, counted failures. The constructor reads the settings first and then the
 * concept variables, which may switch accounting off before a step asks about it.
 */
#include "settlement/settlement.h"

namespace kevo {

Settlement::Settlement(Session& session)
    : Procedure(session, Clears::kCount),
      settings_(ReadSettlementSettings(session)),
      concept_variables_(session.db),
      books_(*this,
             {.company = glo_.CIAUSR, .document_in_key = false, .cheque_in_capitals = false}) {
  // Set before ReadKind, so that the traces written there already follow the debug setting.
  tracing_ = settings_.debug;
  ReadKind();
}

// Neither a regime change nor a desertion is accounted.
void Settlement::ReadKind() {
  const Text<4>& parameters = session_.vsy.CPTO_PARM;
  leaves_ = VARCPTGEN(parameters, "Lqe:AplicaRet");
  const Text<1> initial = leaves_;
  // regime_change() compares with exactly "N", so the value is normalised first. `initial` holds
  // one character, so "NO" counts as "N" too.
  if (SameWord(initial, "N")) leaves_ = "N";
  const Text<1> deserts = VARCPTGEN(parameters, "Lqe:RetiroDesertar");
  if (regime_change() || deserts == "S") settings_.accounted = "N";

  Trace(Blanks(65));
  Trace(" ************************ INICIA DACA EMPLEADO ", header().EMPLEADO,
        " *************************");
  Trace(" LOC:CONTABILIZA ", settings_.accounted, " EMPLEADO ", header().EMPLEADO,
        " DACA:SOLOCONT ", settings_.accounting_only, " Lqe:AplicaRet ", leaves_, " VSY:CPTO_PARM ",
        parameters);
  Trace(" Lqe:CptAplicaRet ", initial, " Lqe:RetiroDesertar ", deserts, " lOC:CambioReg ",
        regime_change(), " Loc:Ind_deSERSION ", deserts == "S");
}

// What looks missing after a failed read is no refusal: that failure is the reason to give.
void Settlement::CountRefusal() {
  // This also keeps a second refusal from being counted again, although its text is still logged.
  if (!clean()) return;
  refused_ = true;
  db_.Count(Status::Error(Concat("Liquidación ", header().CNS, " rechazada"))).Unreported();
}

void Settlement::CheckSqlResult(const Status& status, const Sql& sql) {
  if (status.failed()) ReportFailure(status, sql);
  Trace(sql);
}

void Settlement::ReportFailure(const Status& status, const Sql& sql) {
  // An unattended run only logs. In an interactive one with someone at the screen, the statement
  // is copied and shown before the log line is written.
  if (!session_.interactive()) return Log(" error ", status.text(), " ", status.detail(), " ", sql);
  const std::string message = Concat(status.text(), " - ", status.detail(), " - ", sql);
  if (session_.screen.attended()) session_.CopyAndStop(sql.ToString(), message);
  Log(" Error ", message);
}

}  // namespace kevo

/*
 * Calls the stored procedure that makes the vouchers and decides whether its work stands. Run
 * builds and executes the statement, then VALIDAPROC looks for the completion row in the run
 * register. When the row is there, VALIDAMCP goes through the vouchers found by the run's key and
 * accepts those that balance; the first that does not sends the whole run to ReverseAccounting.
 * The result tells the caller whether to write its own register row.
 */
#include "accounting/financial/procedure_call.h"

#include "accounting/financial/accounting_reversal.h"
#include "accounting/financial/voucher_procedure.h"
#include "accounting/payroll/run_keys.h"
#include "processes/common/stored_call.h"

namespace kevo {
namespace {

class ProcedureCall {
 public:
  ProcedureCall(AccountingRun& run, const FinancialSettings& settings, const VoucherOwner& owner)
      : run_(run), session_(run.session()), settings_(settings), owner_(owner) {}

  bool Run();

 private:
  Sql Statement(const Identifier& name) const;
  // Whether the voucher procedure finished well: its vouchers balance, or it left no mark and did
  // not fail.
  bool VALIDAPROC(const Status& called);
  // Whether the voucher procedure left its mark in the run register.
  bool BUSCARPCID(const Sql& completion);
  // Whether the run has vouchers and each balances; the first that does not undoes them all.
  bool VALIDAMCP();
  bool Balances(const Mcp& header);
  void Accept(const Mcp& header);

  AccountingRun& run_;
  Session& session_;
  // A copy, because Run may switch DEBUGEST on without changing the caller's settings; a reversal
  // from here then traces its deletes too.
  FinancialSettings settings_;
  // Held by reference, so this object must not outlive the call to LLAMA_STORE that received the
  // owner.
  const VoucherOwner& owner_;
};

bool ProcedureCall::Run() {
  const Text<32>& store = settings_.StoreMCP;
  run_.books().TraceStep(" Fisp:Motor  ", settings_.Motor, " loc:StoreMCP ", store);
  const std::optional<Identifier> name = Identifier::From(store);
  if (!name) {
    session_.Fail(" Error ", store, " por nombre no válido");
    return false;
  }
  // One of the two switches is on from here on, so what either would trace is simply logged.
  if (!settings_.DEBUG) settings_.DEBUGEST = true;
  const Sql call = Statement(*name);
  run_.Log(" EJECUTAR PROCEDIMIENTO  ", call);
  const Status called = run_.db().Execute(call).status();
  // A failed call does not end the run here: if the completion row exists, VALIDAPROC lets the
  // balance of the vouchers decide.
  if (called.failed()) run_.Log(" Error ", store, " por ", called.detail(), " ", call);
  run_.Log(" EJECUTAR PROCEDIMIENTO ", store, " por ", called.detail(), " ", call);
  if (!VALIDAPROC(called)) return false;
  run_.Log(" FINALIZO LLAMA_STORE ");
  return true;
}

Sql ProcedureCall::Statement(const Identifier& name) const {
  const Globals& glo = session_.glo;
  const StoredCall call(settings_.Motor, name);
  // The fourteen values go by position, so their order is part of the agreement with the
  // procedure. With by_exec(), CBTcia "N", company C1 and division NORTE, the first is C1 and the
  // last NORTE; with CBTcia "S" both are NORTE.
  const Sql arguments("?,?,?,?,?,?,?,?,?,?,?,?,?,?",
                      call.by_exec() && settings_.CBTcia != "S" ? glo.CIAUSR : owner_.DIVISION,
                      glo.TIPO_NOM, glo.CLASE_NOM, glo.ANO, glo.MES, glo.PRD, session_.cpc.ANO,
                      session_.cpc.MES, glo.USUARIO, settings_.CbteNomina, FinancialKey(session_),
                      PayrollReference(glo), Concat(owner_.is_division), owner_.DIVISION);
  return call.With(arguments, /*gap=*/" ");
}

// A procedure that neither fails nor leaves its completion row is trusted unchecked.
bool ProcedureCall::VALIDAPROC(const Status& called) {
  const Sql completion(
      "SELECT PCID.CNSPCID FROM PCID WHERE ? AND PCID.CIERREDE = ? AND PCID.EMPLEADO = ?",
      RowsOfRun(kCompletionProcess, run_.period()), kVoucherProcedure,
      PayrollReference(session_.glo));
  run_.Log(" ANTES DE BUSCARPCID ENCONTRO# 0");
  const bool found = BUSCARPCID(completion);
  run_.Log(" DESPUES DE BUSCARPCID ENCONTRO# ", found);
  run_.Log(" PARA IR VALIDAMCP ENCONTRO# ", found);
  if (found) return VALIDAMCP();
  run_.Log(" EN VALIDAPROC NO ENCONTRO PCID PARA FILTRADO ", completion);
  return called.ok();
}

bool ProcedureCall::BUSCARPCID(const Sql& completion) {
  if (settings_.DEBUGEST) run_.Log(" VALIDAPROC ", completion);
  const Result<Wdum> row = run_.Select<Wdum>(completion).First();
  run_.Log(" VALIDAPROC WDUM:C1 ", row->C1, " ENCONTRO# ", row.status().ok(), " YYY# 0");
  return row.status().ok();
}

bool ProcedureCall::VALIDAMCP() {
  const Sql vouchers = VouchersOfRun(FinancialKey(session_)) + Sql(" ORDER BY MCP.MCPCNS");
  if (settings_.DEBUGEST) run_.Log("------------------", vouchers);
  // Starts false, so that a run without vouchers does not pass.
  bool finished = false;
  for (const Mcp& header : run_.Select<Mcp>(vouchers)) {
    finished = Balances(header);
    if (!finished) {
      // With totals 100/100, 50/40 and 70/70 the second voucher ends the loop: the first is undone
      // although it was accepted, and the third is not looked at. The result stays false even
      // where ReverseAccounting refuses because a payable has been paid.
      ReverseAccounting(run_, settings_);
      break;
    }
    Accept(header);
  }
  run_.Log(" LOC:TERMINO ", finished);
  if (!finished) run_.Log(" EN VALIDAMCP Exportacion de Nomina No Generada ");
  return finished;
}

bool ProcedureCall::Balances(const Mcp& header) {
  // No margin is allowed: 1000.00 against 999.99 does not balance.
  if (Decimal(header.TOTALDEBITO) == header.TOTALCREDITO) return true;
  run_.Log(" ERROR DOCUMENTO & ", header.DOCUMENTO, " COMPROBANTE ", header.COMPROBANTE,
           " TIENES TOTAL DEBITOS Y CREDITOS DIFERENTES MCP:TOTALDEBITO ", header.TOTALDEBITO,
           " MCP:TOTALCREDITO ", header.TOTALCREDITO);
  return false;
}

void ProcedureCall::Accept(const Mcp& header) {
  Mcp cleared = header;
  cleared.OBSERVACION.clear();
  // A failed update is logged below but does not reject the voucher.
  const Status written = run_.db().Update(header, cleared);
  const VoucherNotice notice = run_.NoticeOf(header);
  for (const std::string& line : notice.Block()) run_.report().AddLine(line);
  if (header.COMPROBANTE == settings_.CbteCHQT) session_.glo.QTX.emplace_back(header.MCPCNS);
  run_.Log(" CREAR MCP ", header.MCPCNS, " ERROR ", written.text(), " mcp:detalle ",
           header.DETALLE);
  // Waits for the user, so it comes after the update, the report and the log.
  notice.Announce(session_);
}

}  // namespace

bool LLAMA_STORE(AccountingRun& run, const FinancialSettings& settings, const VoucherOwner& owner) {
  // With no procedure named there is nothing to call or check, and true lets the caller write its
  // register row.
  return settings.StoreMCP.empty() || ProcedureCall(run, settings, owner).Run();
}

}  // namespace kevo

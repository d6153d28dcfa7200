#include "accounting/financial/accounting_reversal.h"

#include <functional>

#include "accounting/financial/voucher_procedure.h"
#include "accounting/payroll/run_keys.h"

namespace kevo {
namespace {

class AccountingReversal {
 public:
  AccountingReversal(Process& run, const FinancialSettings& settings)
      : run_(run), traced_(settings.DEBUGEST), key_(BuildVoucherKeys(run, settings.CbteNomina)) {}

  void Run();

 private:
  // Only its own failures count: it may be undoing the work of a voucher procedure that failed.
  bool clean() const { return run_.db().failures() == failures_at_start_; }
  bool PostedToAnotherMonth();
  bool CheckPaidInvoices();
  // Deletes the run's payables with their instalments.
  void BORRAR_FCT();
  // Deletes the run's voucher lines and then, unless that failed, their headers.
  void BORRAR_MCP();
  // Deletes the period's run-register rows of this process and of the voucher procedure.
  void BORRAR_PCID();
  Sql InEitherMonth(SqlText<0> table) const;
  Sql Payables() const;
  Sql InRegister() const;
  void Delete(std::string_view label, const Sql& sql);
  void DeleteWhole(const std::function<void()>& deletes);

  Process& run_;
  const bool traced_;
  const std::string key_;
  const int failures_at_start_ = run_.db().failures();
};

void AccountingReversal::Run() {
  if (PostedToAnotherMonth() || CheckPaidInvoices() || !clean()) return;
  BORRAR_FCT();
  if (clean()) BORRAR_MCP();
  if (clean()) BORRAR_PCID();
}

// The key names the accounting month. Under another one nothing would be found, and the period
// would pass for reversed with its vouchers still standing.
bool AccountingReversal::PostedToAnotherMonth() {
  for (const Pcid& entry : run_.Select<Pcid>(Sql("SELECT * FROM PCID WHERE ?", InRegister()))) {
    if (entry.DETALLEMCP.empty() || entry.DETALLEMCP == key_) continue;
    if (run_.Select<Mcp>(VouchersOfRun(entry.DETALLEMCP)).empty()) continue;
    run_.session().Fail(
        " NO ES POSIBLE REVERSAR EL CIERRE CONTABLE PORQUE SE HIZO EN OTRO PERIODO CONTABLE ",
        entry.DETALLEMCP);
    return true;
  }
  return false;
}

bool AccountingReversal::CheckPaidInvoices() {
  if (run_.Select<Wdum>(Payables() + Sql(" AND FCT.ACUM_PAG > 0")).empty()) return false;
  run_.Log(" NO ES POSIBLE REVERSAR EL CIERRE CONTABLE PORQUE HAY UNA FACTURA PAGADA VALIDE");
  return true;
}

// A payable outlives a failure to delete its instalments, since only it leads to them. After a
// failure it deletes no more of them, so that each stays whole for the next run.
void AccountingReversal::BORRAR_FCT() {
  if (traced_) run_.Log(" BORRAR_FCT FILTRO ", Payables());
  for (const Wdum& row : run_.Select<Wdum>(Payables())) {
    if (!clean()) return;
    const Result<Fct> payable = run_.db().Fetch<Fct>(row.C1);
    if (!payable) continue;
    DeleteWhole([&] {
      Delete(" BORRAR FCTI FILTRO ", Sql("DELETE FCTI WHERE FCTI.CNSFCT = ?", payable->CNSFCT));
      if (clean()) run_.db().Delete(*payable).Unreported();
    });
  }
}

// The vouchers outlive any failure, here or among the payables, so that the period is still seen
// to be posted and a second run finds all that is left to undo.
void AccountingReversal::BORRAR_MCP() {
  DeleteWhole([&] {
    Delete(" BORRAR_MCP BORRANDO MCH FILTRO ",
           Sql("DELETE MCH WHERE ? AND MCH.DETALLE = ?", InEitherMonth("MCH"), key_));
    if (!clean()) return;
    Delete(" BORRAR_MCP MCP F DO ERROR_SQL FILTRO ",
           Sql("DELETE MCP WHERE ? AND MCP.DETALLE = ?", InEitherMonth("MCP"), key_));
  });
}

void AccountingReversal::BORRAR_PCID() {
  Delete(" BORRAR_PCID FILTRO ", Sql("DELETE FROM PCID WHERE ?", InRegister()));
}

// A voucher procedure may date its rows by the payroll month or by the accounting month.
Sql AccountingReversal::InEitherMonth(SqlText<0> table) const {
  const auto in_month = [name = Sql(table)](const auto& row) {
    return Sql("(?.ANO = ? AND ?.MES = ?)", name, row.ANO, name, row.MES);
  };
  return Sql("(? OR ?)", in_month(run_.period()), in_month(run_.session().cpc));
}

Sql AccountingReversal::Payables() const {
  return Sql("SELECT CNSFCT FROM FCT WHERE ? AND FCT.IDAFILIADO = ?", InEitherMonth("FCT"), key_);
}

Sql AccountingReversal::InRegister() const {
  return Sql("PCID.PROCESO IN (?,?) AND ?", "CCNIF", kCompletionProcess,
             InPeriod("PCID", run_.period()));
}

void AccountingReversal::Delete(std::string_view label, const Sql& sql) {
  if (traced_) run_.Log(label, sql);
  run_.Execute(sql);
}

// A payable goes with its instalments and a voucher with its lines, or neither goes: one left
// without the other would show totals that nothing adds up to.
void AccountingReversal::DeleteWhole(const std::function<void()>& deletes) {
  if (run_.db().Begin().failed()) return;
  deletes();
  run_.db().Commit().Unreported();
}

}  // namespace

std::string BuildVoucherKeys(Process& run, std::string_view voucher_type) {
  const std::string period = PeriodPart(run.session());
  std::string key = FinancialKey(run.session());
  run.Log(" GLOC:CNSTABLA ", Text<40>(Concat(period, voucher_type, voucher_type)));
  run.Log(" gloc:cnstablaDET ", kLinesTable, period);
  run.Log(" GLOC:DETALLEMCP ", key);
  return key;
}

void ReverseAccounting(Process& run, const FinancialSettings& settings) {
  AccountingReversal(run, settings).Run();
}

}  // namespace kevo

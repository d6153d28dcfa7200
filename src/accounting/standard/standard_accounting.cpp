/*
 * Runs the accounting of a payroll period, from the checks that may refuse it to the commit. The
 * refusals come first, then the settings, then one transaction that holds the payroll's vouchers,
 * those of the payments when the menu setting asks for them, and the run-register row. The steps
 * inside the transaction are chained, so the first that fails rolls back the rest. GLO:QTX gathers
 * the vouchers that the bank must pay; it is emptied at the start and after a failure, and used
 * only once the commit is durable.
 */
#include "accounting/standard/standard_accounting.h"

#include "accounting/payroll/payments_check.h"
#include "accounting/payroll/payroll_lines.h"
#include "accounting/payroll/run_keys.h"
#include "accounting/standard/bank_format.h"
#include "accounting/standard/payment_passes.h"
#include "accounting/standard/voucher_writing.h"
#include "processes/common/shared_settings.h"

namespace kevo {
namespace {

class StandardAccounting : public AccountingRun {
 public:
  using AccountingRun::AccountingRun;

  void Run();

 private:
  void CheckSqlResult(const Status& status, const Sql& /*sql*/) override {
    StopOnFailure(status, CopiesAndStops("{statement} {code} {table} {detail}"));
  }

  void ReadRunSettings();
  bool CheckAlreadyPosted();
  void RunPayrollAccounting();
  bool AccountInOneTransaction();
  std::optional<Ccu> AccountPayroll();

  StandardSettings settings_;
  bool with_payments_ = false;
};

void StandardAccounting::Run() {
  if (!FetchCalendar("Cacum")) return;
  if (reversing()) {
    return Refuse(
        "No es posible reversar el cierre contable, por favor corregir con un periodo adicional");
  }
  if (RefuseUndatedPeriod()) return;
  settings_.ReadVoucherSettings(db_);
  report_.Recreate(settings_.RUTA);
  glo_.QTX.clear();
  // Needs the voucher types, so it cannot come before ReadVoucherSettings. One voucher of the
  // payroll or of the cheques is enough to refuse the period.
  if (CheckAlreadyPosted()) return RefusePostedPeriod();
  RunPayrollAccounting();
}

void StandardAccounting::ReadRunSettings() {
  BooksOptions options = {.company = glo_.CIAUSR};
  std::string menu;
  ReadSettings(db_, {AccountingEngineSetting("", settings_.Motor)});
  // Looked up by the payroll's voucher type, which Run has read by now. The payments later replace
  // it in their own copy of the settings.
  settings_.by_date = PostsByDate(db_, settings_.CbteNomina);
  // clang-format off
  ReadSettings(db_, {
      {"Fisp:StoreSAC",  "Store Recostruccion de Saldos Contables-SP_Reconstruir_Saldos",
                                                           kAlfanumerica, "",  settings_.StoreSAC},
      {"CCNOM:DEBUG",    "DEBUG CONTABILIZACION NOMINA",   kAlfanumerica, "0", tracing_},
      {"CCNOM:DEBUGEST", "DEBUG CONTABILIZACION NOMINA",   kAlfanumerica, "0", options.extended_trace},
      PaymentModeSetting(settings_.tpNativa),
      {"SYS:MENU",       "Menu",                           kNumerica,     "0", menu},
  });
  // clang-format on
  with_payments_ = ToByte(menu) == 1;
  // Comes last because `options` is filled by the settings read above; built earlier, the books
  // would miss the extended trace.
  books_.emplace(*this, options);
}

bool StandardAccounting::CheckAlreadyPosted() {
  const auto has_vouchers = [this](std::string_view voucher_type) {
    const Sql vouchers = VouchersOfRun(StandardKeys(session_, voucher_type).DETALLEMCP);
    return !Select<Mcp>(vouchers, Stops("{code} {detail}")).empty();
  };
  return has_vouchers(settings_.CbteNomina) || has_vouchers(settings_.CbteCHQ);
}

void StandardAccounting::RunPayrollAccounting() {
  ReadRunSettings();
  LoadParameters();
  if (!clean() || (with_payments_ && !CheckChequesAndTransfers(*this))) return;
  // The vouchers queued for the bank were rolled back with the rest, so the queue must not keep
  // their numbers.
  if (!AccountInOneTransaction()) return glo_.QTX.clear();
  // The bank must never be told to pay vouchers that could still be lost.
  if (db_.MakeDurable().ok() && with_payments_) CallEgressFormat(session_, settings_.FormatoEG);
}

// The run-register row is committed with the vouchers: a period posted without it could never be
// closed.
bool StandardAccounting::AccountInOneTransaction() {
  // The tables that the transaction covers. MCN, which holds the accounting lines, is not among
  // them: its lines stay after a rollback and are deleted by the next run.
  const Status begun = db_.Begin({&Mch::table(), &Mcp::table(), &Fct::table(), &Fcti::table(),
                                  &Mbc::table(), &Mbcd::table(), &Pcid::table()});
  if (begun.failed()) return false;
  const std::optional<Ccu> last_rule = AccountPayroll();
  // Each step runs only if the one before it succeeded. The payments need the payroll's last rule
  // for its third-party type, and the register row is added once all vouchers are written.
  if (last_rule && (!with_payments_ || AccountPayments(*this, settings_, last_rule->TIPOTERCERO)) &&
      register_.AddPcidRow({}).ok()) {
    return db_.Commit().ok();
  }
  db_.Rollback().Unreported();
  return false;
}

// The last rule read, once the payroll's vouchers are written.
std::optional<Ccu> StandardAccounting::AccountPayroll() {
  PassLines lines(*this);
  const std::optional<Ccu> last_rule = WritePayrollLines(*this, lines);
  const VoucherPass pass = {settings_.CbteNomina, " Exportacion de Nomina No Generada "};
  // Without a rule no vouchers are tried, and if they fail the rule is dropped; a caller that
  // holds a rule therefore knows that the payroll was posted.
  return last_rule && PostVouchers(*this, settings_, pass, lines.MCPTXT()) ? last_rule
                                                                           : std::nullopt;
}

}  // namespace

void CCNOM(Session& session) {
  StandardAccounting accounting(session);
  accounting.Run();
  accounting.report().ShowVoucherReport();
}

}  // namespace kevo

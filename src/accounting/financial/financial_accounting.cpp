/*
 * Runs the financial closing of one payroll period, from its settings to the voucher report. Run
 * reverses an earlier closing, marks a skipped period in the register, or posts. Posting writes
 * the lines, groups and validates them, and has LLAMA_STORE make and check the vouchers; the
 * register row comes last, so a run that stops earlier adds none. Prepare has to come before these
 * steps, as it fills the settings, DIVISION_ and books_ that they read.
 */
#include "accounting/financial/financial_accounting.h"

#include "accounting/common/grouping.h"
#include "accounting/common/validation.h"
#include "accounting/financial/accounting_reversal.h"
#include "accounting/financial/procedure_call.h"
#include "accounting/payroll/payments_check.h"
#include "accounting/payroll/payroll_lines.h"
#include "accounting/payroll/run_keys.h"

namespace kevo {
namespace {

class FinancialAccounting : public AccountingRun {
 public:
  using AccountingRun::AccountingRun;

  void Run();
  // Logs how long the run took and shows the voucher report.
  void FINALIZA();

 private:
  void CheckSqlResult(const Status& status, const Sql& sql) override;
  void CheckStatement(const Status& status, const Sql& sql,
                      const StopMessage& /*message*/) override {
    CheckSqlResult(status, sql);
  }

  bool in_division_mode() const { return SameWord(glo_.TRCINDICECIA, "DIVISION"); }
  bool Prepare();
  bool ChooseDivision();
  // Finds the one division of the payroll's active employees; false when there are several or none.
  bool BUSCARDIV();
  bool SkipsPeriod();
  bool CheckAlreadyPosted();
  void RunPayrollAccounting();
  bool AccountPayroll();
  void AddPcidRow();

  template <typename... Pieces>
  void TraceEither(const Pieces&... pieces) {
    if (settings_.DEBUG || settings_.DEBUGEST) Log(pieces...);
  }

  const int started_ = session_.clock.Now().time;
  FinancialSettings settings_;
  Text<20> DIVISION_;  // The division of the run, or else its company.
};

void FinancialAccounting::Run() {
  if (!FetchCalendar("CCNIF") || !Prepare()) return;
  // Reversal is tested before the skip rule, so a period that was skipped, and has just its
  // marker, can be reversed too.
  if (reversing()) {
    if (clean()) ReverseAccounting(*this, settings_);
  } else if (SkipsPeriod()) {
    if (clean()) AddPcidRow();
  } else if (!RefuseUndatedPeriod() && !CheckAlreadyPosted()) {
    RunPayrollAccounting();
  }
}

bool FinancialAccounting::Prepare() {
  settings_.Read(db_);
  tracing_ = settings_.DEBUG;
  TraceEither(" GLO:TRCINDICECIA ", glo_.TRCINDICECIA, " CCNIF:CtolPrdDef ", settings_.CtolPrdDef,
              " CCNIF:CBTcia ", settings_.CBTcia);
  if (!ChooseDivision()) return false;
  if (!session_.interactive()) {
    Log("");
    Log("Inicia CCNIF POR WEB CCNIF:DEBUG ", settings_.DEBUG, " GLO:TRCINDICECIA ",
        glo_.TRCINDICECIA, " LOC:DIVISION ", DIVISION_, " LOC:CBTE ", settings_.CbteNomina);
  }
  // Built after ChooseDivision, which settles DIVISION_ and may replace LIBRO with the division's
  // own.
  books_.emplace(*this, BooksOptions{.company = DIVISION_,
                                     .book = settings_.LIBRO,
                                     .extended_trace = settings_.DEBUGEST});
  // The check of the vouchers appends keys to this list, so those of an earlier run in the session
  // must go first.
  glo_.QTX.clear();
  report_.Recreate(settings_.RUTA);
  return true;
}

bool FinancialAccounting::ChooseDivision() {
  if (!in_division_mode()) {
    DIVISION_ = Upper(glo_.CIAUSR);
    return true;
  }
  if (!BUSCARDIV()) {
    Log("No es posible UBICAR LA DIVISION , PROCESO TERMINADO Revise");
    return false;
  }
  settings_.ReadOfDivision(db_, DIVISION_);
  return true;
}

bool FinancialAccounting::BUSCARDIV() {
  const Sql in_payroll = InPayroll("EMP", period_);
  const Sql divisions("SELECT DISTINCT EMP.DIVISION FROM EMP WHERE ? AND ?", in_payroll,
                      IsBlank("EMP.ESTADO"));
  if (Select<Wdum>(divisions).size() > 1) {
    Log(" EXISTEN MAS DE UNA DIVISION PARA ESE FILTRO ", divisions);
    return false;
  }
  // Blank states sort first in SQL, so an active employee is read ahead of the others.
  const Sql first("SELECT TOP 1 * FROM EMP WHERE ? ORDER BY ESTADO,EMPLEADO", in_payroll);
  if (settings_.DEBUGEST) Log(" BUSCARDIV FILTRO ", first);
  DIVISION_ = Select<Emp>(first).First()->DIVISION;
  if (DIVISION_.empty()) {
    Log(" LA DIVISION NO SE ENCONTRO PARA ESE FILTRO ", first);
    return false;
  }
  TraceEither(" FIN BUSCARDIV DIVISION ", DIVISION_, " IND DIVSION 1");
  return true;
}

bool FinancialAccounting::SkipsPeriod() {
  const Text<1>& kind = session_.cpr.TIPOPERIODO;
  TraceEither(" CCNIF:CtolPrdDef ", settings_.CtolPrdDef, " CPR:TIPOPERIODO ", kind);
  // Both are needed: with CtolPrdDef at its default "N", a period of kind "D" is posted like the
  // others.
  return settings_.CtolPrdDef == "S" && kind == "D";
}

bool FinancialAccounting::CheckAlreadyPosted() {
  const Sql vouchers = VouchersOfRun(BuildVoucherKeys(*this, settings_.CbteNomina));
  if (Select<Mcp>(vouchers).empty()) return false;
  RefusePostedPeriod();
  Log("Revise con este scrip -> ", vouchers);
  return true;
}

void FinancialAccounting::RunPayrollAccounting() {
  settings_.ReadForPosting(db_);
  LoadParameters();
  // The transfers are checked before AccountPayroll writes its lines, so a refusal there leaves
  // none behind.
  if (!CheckTransfers(*this, settings_.CHQT) || !AccountPayroll()) return;
  if (LLAMA_STORE(*this, settings_, {DIVISION_, in_division_mode()})) AddPcidRow();
}

bool FinancialAccounting::AccountPayroll() {
  // Setting letters become flags here. The defaults "U" of McnRedondeo and "N" of GRBCERO leave
  // in_cents and counts_non_positive false; the default "S" of CBTcia sets company_is_division in
  // division mode alone.
  const FinancialLines financial = {
      .CBTE = settings_.CbteNomina,
      .service = settings_.CntMLQNit,
      .company_is_division = settings_.CBTcia == "S" && in_division_mode(),
      .in_cents = SameWord(settings_.McnRedondeo, "D"),
      .counts_non_positive = settings_.GRBCERO == "S"};
  PassLines lines(*this);
  if (!WritePayrollLines(*this, lines, financial)) return false;
  const GroupedLines grouped = PasarMCH(books(), lines.MCPTXT(), Routing::kVouchersOnly);
  // Even when the lines validate, clean() has the last word, so that a failure noted on the way
  // keeps the procedure from being called.
  if (ValidarQMCH(books(), grouped.QMCHH, {.report = &report_})) return clean();
  Log(" DESPUES DE ValidarQMCH Exportacion de Nomina No Generada ", Clip(glo_.FILTRADO));
  return false;
}

// The marker keeps the run's key for the reversal, which not every voucher procedure does.
void FinancialAccounting::AddPcidRow() {
  Pcid marker;
  // Must be the same key that BuildVoucherKeys returns: the reversal compares the two, and refuses
  // when they differ and vouchers still stand under the stored one.
  marker.DETALLEMCP = FinancialKey(session_);
  register_.AddPcidRow(marker).Unreported();
}

void FinancialAccounting::CheckSqlResult(const Status& status, const Sql& sql) {
  StopOnFailure(status, kLogsStatement);
  Trace(sql);
}

void FinancialAccounting::FINALIZA() {
  const int ended = session_.clock.Now().time;
  // Adding a day before the remainder keeps the time right past midnight. With D ticks in a day, a
  // start at D - 1000 and an end at 500 give 1500; a start at 200 and an end at 700 give 500.
  Log("     ************FINALIZA CCNIF  Hraini$ ", FormatTime(started_), " HraFIN$ ",
      FormatTime(ended),
      " tiempo = ", FormatTime((ended - started_ + kTicksPerDay) % kTicksPerDay));
  report_.ShowVoucherReport();
}

}  // namespace

// FINALIZA follows even when Run returned early, so a refused run also logs its times.
void CCNIF(Session& session) {
  FinancialAccounting accounting(session);
  accounting.Run();
  accounting.FINALIZA();
}

}  // namespace kevo

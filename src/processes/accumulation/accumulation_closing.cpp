/*
 * Runs the accumulation of a period, or hands over to ReverseAccumulation when the session is
 * reversing. A closing reads its settings, locks the histories, backs them up, passes over the
 * movements, removes the configured grouping and ends with the run marker. The backup has to
 * precede the pass, because the pass changes the rows that a reversal gives back. The settings are
 * read in two steps, since a reversal uses only the common ones.
 */
#include "processes/accumulation/accumulation_closing.h"

#include "platform/support/period_texts.h"
#include "platform/support/variables.h"
#include "processes/accumulation/accumulation_reversal.h"
#include "processes/accumulation/grouping_removal.h"
#include "processes/accumulation/histories_left.h"
#include "processes/accumulation/history_backup.h"
#include "processes/accumulation/history_locks.h"
#include "processes/accumulation/movement_pass.h"
#include "processes/common/shared_settings.h"
#include "processes/common/stored_call.h"

namespace kevo {
namespace {

struct AccumulationSettings {
  std::string engine;
  std::string rotates_days;
  Text<20> cost_centre_grouping;
  Text<20> country_currency;
  std::string clean_up_procedure;
  Text<20> grouping_to_delete;
};

// The last day of the period is not counted in its own month.
std::optional<HistoryOptions::MonthSplit> SplitOf(const Cpr& period, const Tnm& payroll_type) {
  // A period from 26 January to 10 February with DIAS_PERIODO 15 gives 9 days of 15. A period
  // within one month has no split.
  if (period.F_INI.month() == period.F_FIN.month()) return std::nullopt;
  return {{.days = period.F_FIN.day() - 1, .of = payroll_type.DIAS_PERIODO}};
}

class AccumulationClosing : public Process {
 public:
  using Process::Process;

  void Run();
  void CheckSqlResult(const Status& status, const Sql& sql) override;

 private:
  void ReadCommonSettings();
  void ReadClosingSettings();
  void AccumulateMovements();
  HistoryOptions OptionsOfHistories();
  // Calls the stored procedure that the settings name for emptying the table EMPT.
  void LIMPIREMPT();

  AccumulationSettings settings_;
};

void AccumulationClosing::Run() {
  session_.vsy = *Parameters<Vsy>();
  if (!FetchCalendar("Cacum")) return;
  // A closing refuses a period without its dates before any process runs; a host may call this one
  // alone.
  const std::string undated = UndatedPeriod(session_.cpr);
  // A reversal is let through without dates, so that a run already made can still be undone.
  if (!undated.empty() && !reversing()) return session_.Fail(undated);
  ReadCommonSettings();
  // LEERVSV creates variables that are missing, so skipping this read also keeps a reversal from
  // creating them.
  if (!reversing()) ReadClosingSettings();
  const auto histories = LockHistoriesOfRun(*this);  // Until the last write.
  if (!histories) return;
  if (reversing()) return ReverseAccumulation(*this);

  AccumulateMovements();
  DeleteOgrGrouping(*this, settings_.grouping_to_delete);
  // Only a run that met no employee needs a marker, so its counter is 0.
  if (register_.WriteRunMarker()) register_.AddPcidRow(Tagged(kCounterTag)).Unreported();
}

void AccumulationClosing::CheckSqlResult(const Status& status, const Sql& sql) {
  StopOnFailure(status, kLogsStatement);
  Trace(sql);
}

void AccumulationClosing::ReadCommonSettings() {
  ReadSettings(db_,
               {ClosingEngineSetting(settings_.engine),
                {"Rimba:RotaDias", "Rotacion dias", kAlfanumerica, "N", settings_.rotates_days}});
  // Set among the common settings because both directions count rows with it: the closing its
  // movements, the reversal the rows of ACU.
  if (!SameWord(settings_.engine, "INFORMIX")) register_.set_count(Sql("COUNT(1)"));
  // Without rotation of days the grouping stays empty, whatever its variable says.
  if (!SameWord(settings_.rotates_days, "S")) return;
  ReadSettings(db_, {{"Cacum:Agrupcco", "Si Maneja Agrupacion centro de costos", kAlfanumerica, "",
                      settings_.cost_centre_grouping}});
}

void AccumulationClosing::ReadClosingSettings() {
  ReadSettings(db_,
               {CountryCurrencySetting(settings_.country_currency),
                {"Cacum:Debug", "Visualizar Acumulacion de Conceptos", kNumerica, "0", tracing_},
                {"Cacum:StoreEMPT", "Procedimiento almacenado  para limpiar la tabla EMPT",
                 kAlfanumerica, "", settings_.clean_up_procedure},
                {"DACA:AGRUP_OGR", "Borrar la agrupación OGR Definida", kAlfanumerica, "",
                 settings_.grouping_to_delete}});
}

void AccumulationClosing::AccumulateMovements() {
  const Sql count("SELECT ? FROM MLQ WHERE ?", register_.count(), InPeriod("MLQ", period_));
  const int movements = WholeScalar(count);
  // Returns before the backup, so the histories are untouched. Run still goes on to the grouping
  // and the marker.
  if (movements == 0) return Log("Cacum - No existe Movimiento Liquidado ");

  HistoryOptions histories = OptionsOfHistories();
  // Checked before the backup and the pass, so a refused period changes no history. A period
  // within one month has no split and passes even if DIAS_PERIODO is 0.
  if (histories.month_split && histories.month_split->of <= 0) {
    return session_.Fail("Cacum - El periodo abarca dos meses y el tipo de nómina ", glo_.TIPO_NOM,
                         " no tiene DIAS_PERIODO");
  }
  // Without a whole backup a reversal could not give the histories back, so no movement is
  // accumulated.
  if (!BackupPeriodAccumulations(*this)) return;
  progress_.Start(movements);
  MovementPass(*this, settings_.country_currency, std::move(histories)).Run();
  NoteHistoriesLeft(*this);
  LIMPIREMPT();
}

// The callbacks capture this object, so the options must not outlive it. The pass that takes them
// over is a temporary that ends within AccumulateMovements.
HistoryOptions AccumulationClosing::OptionsOfHistories() {
  return {
      .grouping = settings_.cost_centre_grouping,
      .month_split = SplitOf(session_.cpr, session_.tnm),
      .journal_month = [this](const Hcm& row,
                              bool is_new) { return BackupOtherMonth(*this, row, is_new); },
      .report =
          [this](const Status& failure, const Table& history) {
            // The table is recognised by its address, which relies on Hcm::table() returning the
            // same object at each call. Any other table is reported as "hcc".
            const bool monthly = &history == &Hcm::table();
            ReportHistoryWrite(session_, failure, monthly ? "hcM" : "hcc");
          },
  };
}

// The clean-up is no part of the closing's result, so its failure is reported but spoils nothing.
void AccumulationClosing::LIMPIREMPT() {
  const std::string& name = settings_.clean_up_procedure;
  if (name.empty()) return;
  // The name becomes part of the statement itself, so it has to pass as an identifier. One that
  // does not is logged and nothing is called.
  const std::optional<Identifier> procedure = Identifier::From(name);
  if (!procedure) return Log("Error ", name, " por no ser un nombre de procedimiento");

  const Sql call = StoredCall(settings_.engine, *procedure).WithoutArguments();
  if (const Status status = db_.ExecuteOptional(call); status.failed()) {
    StopOnFailure(status, CopiesAndStops("{error} LIMPIREMPT {statement} {detail}"));
    Log("Error ", name, " por ", Clip(status.detail()), " ", call);
  }
  Trace("STORE EMPT ", call);
}

}  // namespace

void CACUM(Session& session) { AccumulationClosing(session).Run(); }

}  // namespace kevo

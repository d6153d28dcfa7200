#include "processes/accumulation/accumulation_reversal.h"

#include "processes/accumulation/grouping_removal.h"
#include "processes/accumulation/history_backup.h"
#include "processes/accumulation/movement_pass.h"

namespace kevo {
namespace {

void ReportFailedDelete(Session& session, const Status& deleted, std::string_view tag) {
  if (!deleted.failed()) return;
  const std::string& statement = deleted.statement();
  session.CopyAndStop(statement,
                      Concat(deleted.text(), " ", tag, " ", statement, " ", deleted.detail()));
}

void DeleteRows(Process& process, SqlText<0> table, const Sql& rows) {
  process.progress().Show("Inicia Reversion Borrando ", table.text, " del Periodo");
  const std::string name = Upper(table.text);
  const Sql remove("DELETE FROM ? WHERE ?", Identifier::From(name).value(), rows);
  ReportFailedDelete(process.session(), process.db().Execute(remove).status(), name);
}

void DeleteAccumulations(Process& process) {
  const PayrollPeriod& period = process.period();
  DeleteRows(process, "Acu",
             Sql("? AND ACU.PROCESO IN (?)", InPeriod("ACU", period), kAccumulationProcess));
  DeleteRows(process, "HCC", PeriodHistoriesOf(period));
  DeleteRows(process, "HCM", MonthlyHistoriesOf(period));
}

void DeleteMovementSummaries(Process& process) {
  DeleteRows(process, "MLQE",
             Sql("? AND MLQE.TABLA = ?", InPeriod("MLQE", process.period()), kSummarisedTable));
}

}  // namespace

// A run without a whole backup has accumulated nothing, and what the tables hold belongs to others.
void ReverseAccumulation(Process& process) {
  const bool accumulated = HasWholeBackup(process);
  const auto restore = [&](const Pcid& entry) {
    if (accumulated) RestoreHistory(process, entry);
    RestoreGroupingRow(process, entry);
    DeleteAutomaticLoan(process, entry);
  };
  if (accumulated) DeleteAccumulations(process);
  process.run_register().Replay({.restore = restore, .shows_tag = true});
  if (accumulated) DeleteMovementSummaries(process);
  ReportFailedDelete(process.session(), process.run_register().Forget(), "BORRANDO PCID");
}

}  // namespace kevo

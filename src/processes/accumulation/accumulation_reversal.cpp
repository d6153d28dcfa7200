/*
 * Undoes a run of the accumulation from its journal in PCID. The state of the backup decides how
 * much is undone: with a whole one the period's rows are deleted and the old histories restored,
 * otherwise only loans and grouping rows are taken back. The deletion comes before the replay,
 * which would otherwise lose the history rows it has just put back. The journal is forgotten last,
 * once nothing needs it.
 */
#include "processes/accumulation/accumulation_reversal.h"

#include "processes/accumulation/grouping_removal.h"
#include "processes/accumulation/histories_left.h"
#include "processes/accumulation/history_backup.h"
#include "processes/accumulation/movement_pass.h"

namespace kevo {
namespace {

void DeleteRows(Process& process, SqlText<0> table, const Sql& rows, const StopMessage& message) {
  process.progress().Show("Inicia Reversion Borrando ", table.text, " del Periodo");
  process.Execute(Sql("DELETE FROM ? WHERE ?", Identifier::From(Upper(table.text)).value(), rows),
                  message);
}

// Shared by the count and the deletion, so the check for leftover rows looks at the same rows that
// would be deleted. Rows of ACU from other processes stay out of both.
Sql AccumulationsOf(const PayrollPeriod& period) {
  return Sql("? AND ACU.PROCESO IN (?)", InPeriod("ACU", period), kAccumulationProcess);
}

int CountAccumulations(Process& process) {
  const Sql rows("SELECT ? FROM ACU WHERE ?", process.run_register().count(),
                 AccumulationsOf(process.period()));
  return process.WholeScalar(rows);
}

void DeleteAccumulations(Process& process) {
  const PayrollPeriod& period = process.period();
  DeleteRows(process, "Acu", AccumulationsOf(period),
             CopiesAndStops("{error} ACU {statement} {detail}"));
  DeleteRows(process, "HCC", PeriodHistoriesOf(period),
             CopiesAndStops("{error} HCC {statement} {detail}"));
  DeleteRows(process, "HCM", MonthlyHistoriesOf(period),
             CopiesAndStops("{error} HCM {statement} {detail}"));
}

void DeleteMovementSummaries(Process& process) {
  // The condition on TABLA spares the period's rows of MLQE that summarise another table.
  DeleteRows(process, "MLQE",
             Sql("? AND MLQE.TABLA = ?", InPeriod("MLQE", process.period()), kSummarisedTable),
             CopiesAndStops("{error} MLQE {statement} {detail}"));
}

}  // namespace

// A run without a whole backup has accumulated nothing, and what the tables hold belongs to others.
// Unless the period holds accumulations all the same: then the backup has been damaged since, and
// what it would give back cannot be trusted, so nothing is given back and the journal stays.
void ReverseAccumulation(Process& process) {
  const Selection<Pcid> entries = process.Select<Pcid>(Sql(
      "SELECT * FROM PCID WHERE ?", RowsOfRun(process.session().pci.PROCESO, process.period())));
  if (!process.clean()) return;
  const std::string flaw = BackupFlaw(process, entries);
  const bool accumulated = flaw.empty();
  // The rows are counted only when the backup has a flaw. With a flaw and 120 rows the reversal
  // refuses and changes nothing; with a flaw and 0 rows it goes on without touching the histories.
  if (const int rows = accumulated ? 0 : CountAccumulations(process); rows > 0) {
    return process.session().Fail("Cacum - No se reversa: ", flaw, ", y el periodo tiene ", rows,
                                  " filas de ACU de ", kAccumulationProcess, ". Verifique el PCID");
  }
  const auto restore = [&](const Pcid& entry) {
    if (IsBackupEntry(entry)) {
      // A backup entry counts as handled even when its history is not restored, as in a run that
      // accumulated nothing.
      if (accumulated) RestoreHistory(process, entry);
      return true;
    }
    // Each function answers true for its own tag, and the chain stops there. The last two only
    // recognise entries that need no undoing, and false is left for an unknown tag.
    return RestoreGroupingRow(process, entry) || DeleteAutomaticLoan(process, entry) ||
           IsHistoryLeftEntry(entry) || HasTag(entry, kCounterTag);
  };
  if (accumulated) {
    // Has to run before the deletion, while the rows it reports on still exist.
    ReportHistoriesDropped(process, entries);
    DeleteAccumulations(process);
  }
  process.run_register().Replay({.restore = restore, .shows_tag = true});
  if (accumulated) DeleteMovementSummaries(process);
  process.StopOnFailure(process.run_register().Forget(),
                        CopiesAndStops("{error} BORRANDO PCID {statement} {detail}"));
}

}  // namespace kevo

/*
 * Writes, deletes and lists the marks of unfinished processes, which are PCID rows under a PROCESO
 * of their own.
 */
#include "closing/unfinished_runs.h"

#include "closing/process_table.h"
#include "processes/common/run_register.h"

namespace kevo {

Status MarkUnfinished(Session& session, std::string_view process) {
  Pcid mark = Tagged("INCOMPLETO");
  mark.CNSDEMODULO = ProcessName(process);
  return InsertPcidStamped(session, kUnfinishedMark, mark);
}

// Marks were once left under the spelling of the process's row, as journal rows were.
Status ClearUnfinished(Session& session, std::string_view process) {
  const Sql marks("DELETE FROM PCID WHERE ? AND PCID.CNSDEMODULO IN (?, ?)",
                  RowsOfRun(kUnfinishedMark, session.glo.period()), ProcessName(process),
                  Text<12>(process));
  return session.db.Execute(marks).status();
}

std::set<Text<12>> UnfinishedProcesses(Session& session) {
  std::set<Text<12>> processes;
  for (const Pcid& mark : session.db.Select<Pcid>(RunOfProcess(session, kUnfinishedMark))) {
    // A mark whose process has no rows in the run register is passed over, and the set folds
    // several marks of one process into one name.
    if (*ProcessRan(session, mark.CNSDEMODULO)) processes.emplace(mark.CNSDEMODULO);
  }
  return processes;
}

}  // namespace kevo

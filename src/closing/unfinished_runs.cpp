#include "closing/unfinished_runs.h"

#include "closing/process_table.h"
#include "processes/common/run_register.h"

namespace kevo {

Status MarkUnfinished(Session& session, std::string_view process) {
  Pcid mark = Tagged("INCOMPLETO");
  mark.CNSDEMODULO = ProcessName(process);
  return InsertPcidStamped(session, kUnfinishedMark, mark);
}

Status ClearUnfinished(Session& session, std::string_view process) {
  const Sql marks("DELETE FROM PCID WHERE ? AND PCID.CNSDEMODULO = ?",
                  RowsOfRun(kUnfinishedMark, session.glo.period()), ProcessName(process));
  return session.db.Execute(marks).status();
}

std::set<Text<12>> UnfinishedProcesses(Session& session) {
  std::set<Text<12>> processes;
  for (const Pcid& mark : session.db.Select<Pcid>(RunOfProcess(session, kUnfinishedMark))) {
    if (*ProcessRan(session, mark.CNSDEMODULO)) processes.emplace(mark.CNSDEMODULO);
  }
  return processes;
}

}  // namespace kevo

/*
 * Reads the process table PCI in run order and looks in the run register PCID for a row of a
 * process in the session's period. MayRun rests on ProcessRan, and that on RunOfProcess, so both
 * ask with the same statement.
 */
#include "closing/process_table.h"

#include "processes/common/run_register.h"

namespace kevo {

Sql ProcessesInOrder(const Sql& where) {
  return Sql(" SELECT * FROM PCI? ORDER BY PCI.PRIORIDAD,PCI.PROCESO", where);
}

Selection<Pci> SelectProcesses(Session& session, const Sql& where) {
  const Sql sql = ProcessesInOrder(where);
  Selection<Pci> processes = session.db.Select<Pci>(sql);
  if (const Status& status = processes.status(); status.failed()) {
    session.Log(" ERROR ABRIENDO PCI ERROR ", status.text(), " ", status.code(), status.detail(),
                " FILTRO ", sql);
  }
  return processes;
}

QueuedProcess QueueEntryFor(const Pci& process) {
  return {process.PROCESO, process.DESCRIPCION, process.PRIORIDAD, "Activo",
          ToInt(process.REVERSAR) == 1 ? "Reversar" : ""};
}

Sql RunOfProcess(const Session& session, std::string_view process) {
  return Sql("SELECT * FROM PCID WHERE ?", RowsOfRun(process, session.glo.period()));
}

Result<bool> ProcessRan(Session& session, std::string_view process) {
  Result<bool> ran = session.db.Exists<Pcid>(RunOfProcess(session, process));
  ReportFailedRead(session, ran.status(), "PCID");
  return ran;
}

bool MayRun(Session& session, std::string_view process) {
  // Just a flag that reads as 1 skips the register; with "2" the check is that of a first run. The
  // run driver therefore rewrites such a flag to glo.REVERSAR before it asks, when a reversal is
  // under way.
  if (ToInt(session.pci.REVERSAR) == 1) return true;
  const Result<bool> ran = ProcessRan(session, process);
  if (*ran) session.Fail("Cierre ", process, " Ya efectuado NO indico Reversion");
  // A failed read also gives false in *ran, so it needs its own test: without it, an unreadable
  // register would pass for a process that has not run.
  return !*ran && !ran.failed();
}

void ReportFailedRead(Session& session, const Status& status, std::string_view table) {
  if (!status.failed()) return;
  if (session.interactive()) {
    return session.CopyAndStop(
        status.statement(),
        Concat(status.text(), " ", table, " ", status.detail(), " ", status.statement()));
  }
  session.Log(" ERROR LECTURA ", table, " FILTRO ", status.statement(), " ERROR ", status.text(),
              " ", status.code(), " ", status.table());
}

}  // namespace kevo

/*
 * Journals the changes of a process's run as PCID rows and replays them to take the run back.
 * While closing, the stamp of the entry written last is remembered, so that the entry can be
 * withdrawn or completed. A reversal counts the entries, hands them one by one to the process's
 * own restore function, and deletes them only if nothing has failed. Counting, replaying and
 * deleting share the condition that Rows builds, so they cover the same entries.
 */
#include "processes/common/run_register.h"

#include "platform/data/conditions.h"

namespace kevo {
namespace {

template <typename Value>
void TraceBehind(Procedure& procedure, std::string_view words, const Value& value) {
  if (!words.empty()) procedure.Trace(words, value);
}

void TraceEntry(Procedure& procedure, const Pcid& entry) {
  procedure.Trace(" PCID:CIERREDE ", entry.CIERREDE);
  procedure.Trace(" PCID:EMPLEADO ", entry.EMPLEADO, " PCID:CNSDEMODULO ", entry.CNSDEMODULO,
                  " PCID:ACUM_PAG ", entry.ACUM_PAG);
}

void ShowProgress(Progress& progress, const Reversal& reversal, const Pcid& entry) {
  if (!reversal.shows_count) return progress.Show("Reversa ", entry.EMPLEADO);
  progress.Step(" Reversa ", entry.EMPLEADO, " ", reversal.shows_tag ? entry.CIERREDE.str() : "");
}

}  // namespace

Text<12> ProcessName(std::string_view process) { return Text<12>(Upper(process)); }

Sql RowsOfRun(std::string_view process, const PayrollPeriod& period) {
  // Rows that the register wrote before it knew a process by one name have the spelling of the
  // process's row. Both are compared as they stand, so that the register's index finds them.
  const Text<12> name = ProcessName(process);
  const Text<12> spelled(process);
  const Sql in_period = InPeriod("PCID", period);
  // A process row spelled CACUM needs one name; one spelled cacum looks for both CACUM and cacum.
  if (spelled == name.str()) return Sql("PCID.PROCESO = ? AND ?", name, in_period);
  return Sql("PCID.PROCESO IN (?, ?) AND ?", name, spelled, in_period);
}

Status InsertPcidStamped(Session& session, std::string_view process, Pcid& entry) {
  const Instant now = session.clock.Now();
  entry.PROCESO = ProcessName(process);
  entry.period() = session.glo.period();
  entry.USUARIO = session.glo.USUARIO;
  entry.FECHA = now.date;
  entry.HORA = now.time;
  entry.CNSQWEB = session.zul.ID_WEB;
  // The entry comes by reference because its caller Write reads the new stamp from it afterwards.
  return session.stamps.Insert(entry, "CNSPCID", DateAndTime);
}

Pcid Tagged(std::string_view tag) {
  Pcid entry;
  entry.CIERREDE = tag;
  return entry;
}

Status RunRegister::AddPcidRow(Pcid entry, const Record& saved) {
  // The bits are written highest first and cut before the first 1: with columns 1 and 3 NULL, the
  // text is 1010. The find cannot miss, as at least one bit is set.
  if (saved.nulls.any()) {
    const std::string bits = saved.nulls.to_string();
    entry.DETALLEMCP = bits.substr(bits.find('1'));
  }
  return Write(entry);
}

void RunRegister::RestoreNulls(const Pcid& entry, Record& row) {
  decltype(row.nulls) saved;
  // Reads the text back from the left, shifting once for each character: 1010 sets bits 3 and 1
  // again. An empty text marks no column.
  for (const char bit : entry.DETALLEMCP.str()) {
    saved <<= 1;
    saved[0] = bit == '1';
  }
  row.nulls |= saved;
}

Status RunRegister::Write(Pcid& entry) {
  Session& session = procedure_.session();
  Status inserted = InsertPcidStamped(session, session.pci.PROCESO, entry);
  // After a failed insert the stamp still names the entry before it. Callers must therefore return
  // on that failure and not withdraw, or they would delete the entry of a change that was made.
  if (inserted.ok()) last_stamp_ = entry.CNSPCID;
  return inserted;
}

void RunRegister::WithdrawLastEntry() {
  Pcid last;
  last.CNSPCID = last_stamp_;
  // The caller returns the status of the change that failed, so the outcome of this delete is not
  // passed on.
  db_.Delete(last).Unreported();
}

Status RunRegister::CompleteLastEntry(Pcid more) {
  Pcid blank;
  // Both sides carry the same stamp, so the update finds the entry and leaves its key as it is.
  blank.CNSPCID = more.CNSPCID = last_stamp_;
  return db_.Update(blank, more);
}

bool RunRegister::WriteRunMarker(const Pcid& marker) {
  const Decimal rows = procedure_.Scalar(Sql("SELECT ? FROM PCID WHERE ?", count_, Rows()));
  // The count is sent before clean() is asked, so a count that failed also prevents the marker.
  return rows < 1 && procedure_.clean() && AddPcidRow(marker).ok();
}

void RunRegister::ReverseProcessRun(const Reversal& reversal) {
  if (Replay(reversal)) Forget(reversal).Unreported();
}

bool RunRegister::Replay(const Reversal& reversal) {
  const Sql count("SELECT ? FROM PCID WHERE ?", count_, Rows(reversal.only));
  TraceBehind(procedure_, reversal.trace_count, count);
  const int total = procedure_.WholeScalar(count);
  TraceBehind(procedure_, reversal.trace_total, total);
  // Returning false also keeps ReverseProcessRun from sending the delete. Without the switch, an
  // empty run still sends its select and its delete.
  if (total == 0 && reversal.skips_empty_run) return false;

  // Order matters when a run changed a row twice. For A to B to C, newest first gives back B and
  // then A; oldest first would end at B.
  const Sql entries("SELECT * FROM PCID WHERE ? ORDER BY PCID.CNSPCID DESC", Rows(reversal.only));
  TraceBehind(procedure_, reversal.trace_select, entries);
  procedure_.progress().Start(total);
  for (const Pcid& entry : procedure_.Select<Pcid>(entries)) {
    ShowProgress(procedure_.progress(), reversal, entry);
    if (reversal.traces_entries) TraceEntry(procedure_, entry);
    // The process is offered the marker too, but its blank tag is not a failure when restore
    // declines it.
    if (!reversal.restore(entry) && !HasTag(entry, "")) Unclaimed(entry);
  }
  return true;
}

void RunRegister::Missed(const Pcid& entry, std::string_view key, const Sql& added) {
  if (!added.empty()) {
    const Decimal entries =
        procedure_.Scalar(Sql("SELECT ? FROM PCID WHERE ? AND ?", count_, Rows(), added));
    if (entries > 0 || !procedure_.clean()) return;
  }
  KeepFailed(entry, Concat("no se encontró ", key));
}

void RunRegister::Unclaimed(const Pcid& entry) {
  KeepFailed(entry,
             Concat("ninguna reversión conoce la etiqueta, CNSDEMODULO ", entry.CNSDEMODULO));
}

// Names the entry, by which the clerk finds it, and the row that it stands for. Each policy of the
// loan closing undoes the entries of the loans, and all but the first only count the failure again.
void RunRegister::KeepFailed(const Pcid& entry, std::string_view why) {
  Session& session = procedure_.session();
  const std::string line =
      Concat(ProcessName(session.pci.PROCESO), " - Reversa ", entry.CIERREDE, " del empleado ",
             entry.EMPLEADO, " (PCID ", entry.CNSPCID, "): ", why, "; la entrada queda");
  // The insert succeeds only the first time that a stamp is met, and then the full line is
  // reported. Later meetings still count as failures, so that clean() turns false for the
  // procedure at work and its journal is kept.
  if (session.entries_kept.insert(entry.CNSPCID.str()).second) return session.Fail(line);
  db_.Count(Status::Error(line)).Unreported();
}

Status RunRegister::Forget(const Reversal& reversal) {
  // This looks back to the start of the procedure, so a failure before the replay keeps the
  // entries as well.
  if (!procedure_.clean()) return {};
  const Sql remove("DELETE FROM PCID WHERE ?", Rows(reversal.only));
  TraceBehind(procedure_, reversal.trace_delete, remove);
  return db_.Execute(remove).status();
}

Sql RunRegister::Rows(const Sql& only) const {
  const Session& session = procedure_.session();
  // The process and period are read from the session at each call. They must not change between
  // Replay and Forget, or the delete would reach other entries than those undone.
  return RowsOfRun(session.pci.PROCESO, session.glo.period()) + only;
}

}  // namespace kevo

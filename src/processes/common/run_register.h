#pragma once

#include <functional>
#include <string_view>

#include "processes/common/procedure.h"

namespace kevo {

// The one name by which the run register knows the process that a PCI row names, whatever the
// row's letter case or trailing blanks: rows "CACUM" and "cacum" are one process.
Text<12> ProcessName(std::string_view process);

// The condition on the run-register rows of one process and period, under its one name or, as they
// were written before, under the spelling of its row.
Sql RowsOfRun(std::string_view process, const PayrollPeriod& period);

// Inserts `entry` as a row of `process` for the session's period, with a fresh stamp.
Status InsertPcidStamped(Session& session, std::string_view process, Pcid& entry);

// A journal entry that says only which change it undoes.
Pcid Tagged(std::string_view tag);
inline bool HasTag(const Pcid& entry, std::string_view tag) {
  return SameWord(entry.CIERREDE, tag);
}

// How one process takes back its run.
struct Reversal {
  // Undoes one entry and says whether its tag is one that the process undoes: an entry of a tag
  // that none claims is a failure. A marker, with a blank tag, is the register's own. A reversal
  // that failed is run again from the start, so undoing an entry twice must do no harm.
  std::function<bool(const Pcid& entry)> restore;

  // Narrows the entries that are undone and deleted; " AND ..." or empty.
  Sql only = {};
  bool shows_tag = false;        // In the progress text, after the employee.
  bool shows_count = true;       // Otherwise the progress is the employee alone, without the bar.
  bool skips_empty_run = false;  // Nothing is sent after a count of 0.
  bool traces_entries = false;

  // The words that these are traced behind; empty for no trace.
  std::string_view trace_count = {};
  std::string_view trace_total = {};
  std::string_view trace_select = {};
  std::string_view trace_delete = {};
};

// The running process's rows in the run register PCID: the proof that it ran for the period, and
// the journal from which its reversal gives back every row as it was.
class RunRegister {
 public:
  explicit RunRegister(Procedure& procedure) : procedure_(procedure), db_(procedure.db()) {}

  // The procedure whose run this is, which reports the register's failed statements.
  Procedure& procedure() { return procedure_; }

  // How the process spells a count of rows, for one that is told to by a setting.
  const Sql& count() const { return count_; }
  void set_count(Sql count) { count_ = std::move(count); }

  // ---- Closing. `entry` holds the tag, what identifies the row and the values to give back. It is
  // written first, and a change whose entry could not be written is not made.

  // If the update fails the entry is withdrawn, lest a reversal look for a row that it never
  // reached.
  template <typename Row>
  Status Change(Pcid entry, const Row& before, const Row& after) {
    if (Status journalled = AddPcidRow(std::move(entry), before); journalled.failed())
      return journalled;
    Status updated = db_.Update(before, after);
    if (updated.failed()) WithdrawLastEntry();
    return updated;
  }

  // If the delete fails the entry is withdrawn, lest a reversal put back a row that never went.
  template <typename Row>
  Status Remove(Pcid entry, const Row& row) {
    if (Status journalled = AddPcidRow(std::move(entry), row); journalled.failed())
      return journalled;
    Status deleted = db_.Delete(row);
    if (deleted.failed()) WithdrawLastEntry();
    return deleted;
  }

  // If the insert fails the entry is withdrawn, lest a reversal delete a row that was there before.
  template <typename Row>
  Status Add(Pcid entry, Row& row) {
    if (Status journalled = Write(entry); journalled.failed()) return journalled;
    Status inserted = db_.Insert(row);
    if (inserted.failed()) WithdrawLastEntry();
    return inserted;
  }

  // For a row whose number is settled only by its insert: `entry_for` is asked once the row is in.
  // Both are written in a transaction, so that not even a killed run leaves one without the other.
  template <typename Row, typename EntryFor>
  Status AddNumbered(Row& row, EntryFor entry_for) {
    if (Status begun = db_.Begin(); begun.failed()) return begun;
    if (db_.Insert(row).ok()) AddPcidRow(entry_for(row)).Unreported();
    return db_.Commit();
  }

  // Writes an entry alone. Which columns of `saved` were NULL is kept with it, in DETALLEMCP.
  Status AddPcidRow(Pcid entry, const Record& saved = {});

  // Adds to the entry written last the fields of `more` that are not blank: those whose values
  // only the change itself could tell.
  Status CompleteLastEntry(Pcid more);

  // Writes `marker` when the run has left no row, unless something has failed. True if it did.
  bool WriteRunMarker(const Pcid& marker = {});

  // ---- Reversal

  // Undoes the entries, newest first, and then deletes them. After any failure they are kept.
  void ReverseProcessRun(const Reversal& reversal);
  // Counts as a failure an entry of a changed or removed row that the reversal cannot find by
  // `key`, and logs which. The rest is still given back, and the journal kept, so that once the
  // row is mended the reversal can be run again. Unless the run's journal also holds an entry that
  // meets `added`, a condition on PCID by which one says that the run added the row: then a
  // reversal run before has taken it back.
  void Missed(const Pcid& entry, std::string_view key, const Sql& added = {});
  // The two halves of that, for a process with more to undo in between. Replay is false when it
  // skipped an empty run.
  bool Replay(const Reversal& reversal);
  Status Forget(const Reversal& reversal = {});

  // Writes `restored` over `current`, with NULL where the journalled row had it. A NULL that
  // another process's reversal has brought back meanwhile stays too.
  template <typename Row>
  Status Restore(const Pcid& entry, const Row& current, Row restored) {
    RestoreNulls(entry, restored);
    return db_.Update(current, restored);
  }

  // Brings back a row that was removed, likewise.
  template <typename Row>
  Status PutBack(const Pcid& entry, Row row) {
    RestoreNulls(entry, row);
    return db_.Put(std::move(row));
  }

 private:
  Status Write(Pcid& entry);
  void WithdrawLastEntry();
  void Unclaimed(const Pcid& entry);
  void KeepFailed(const Pcid& entry, std::string_view why);
  Sql Rows(const Sql& only = {}) const;
  static void RestoreNulls(const Pcid& entry, Record& row);

  Procedure& procedure_;
  Database& db_;
  Sql count_{"COUNT(*)"};
  Text<20> last_stamp_;
};

}  // namespace kevo

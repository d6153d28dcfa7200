/*
 * Builds the SQL for an undo log: a temporary table keyed by rowid, filled by temporary triggers
 * on the logged table. The first entry for a rowid wins, and `existed` tells whether the row was
 * there before. Undoing deletes every row noted in the log and puts back those that existed.
 */
#include "platform/drivers/sqlite/undo_log.h"

#include "platform/runtime/format.h"

namespace kevo {
namespace {

std::string LogName(const Table& table) { return Concat("undo_", table.name); }

// ", A, B", each name behind `prefix`. The row number is left out: it is the rowid.
std::string Columns(const Table& table, std::string_view prefix = "") {
  std::string names;
  for (const Column& column : table.columns) {
    if (column.type != Column::kRowNumber) names += Concat(", ", prefix, column.name);
  }
  return names;
}

std::string Trigger(const Table& table, std::string_view event, std::string_view body) {
  return Concat("CREATE TEMP TRIGGER ", LogName(table), "_", event, " AFTER ", event, " ON main.",
                table.name, " BEGIN ", body, " END;");
}

std::string DropTriggers(const Table& table) {
  std::string statements;
  for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
    statements += Concat("DROP TRIGGER IF EXISTS ", LogName(table), "_", event, ";");
  }
  return statements;
}

}  // namespace

std::string StartUndoLog(const Table& table) {
  const std::string log = LogName(table);
  const std::string note_new =
      Concat("INSERT OR IGNORE INTO ", log, " (undo_row, existed) VALUES (NEW.rowid, 0);");
  // The values go in by position, so they must follow the column order of the log table; both come
  // from Columns. If row 7 changes from A to B to C, only A is saved, as IGNORE skips the later
  // entry.
  const std::string save_old =
      Concat("INSERT OR IGNORE INTO ", log, " VALUES (OLD.rowid, 1", Columns(table, "OLD."), ");");
  return Concat(DropUndoLog(table), "CREATE TEMP TABLE ", log,
                " (undo_row INTEGER PRIMARY KEY, existed", Columns(table), ");",
                Trigger(table, "INSERT", note_new), Trigger(table, "UPDATE", save_old + note_new),
                Trigger(table, "DELETE", save_old));
}

std::string ApplyUndoLog(const Table& table) {
  const std::string log = LogName(table);
  // The triggers go first, or the restoring itself would be logged.
  return Concat(DropTriggers(table), "DELETE FROM ", table.name,
                " WHERE rowid IN (SELECT undo_row FROM ", log, "); INSERT INTO ", table.name,
                " (rowid", Columns(table), ") SELECT undo_row", Columns(table), " FROM ", log,
                " WHERE existed;");
}

std::string DropUndoLog(const Table& table) {
  return Concat(DropTriggers(table), "DROP TABLE IF EXISTS temp.", LogName(table), ";");
}

}  // namespace kevo

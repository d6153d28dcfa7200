// The members of Database that move whole rows, written once for all tables.

#include "platform/data/database.h"
#include "platform/runtime/format.h"

namespace kevo {
namespace {

// Reading a value that the row cannot hold, as 0 or cut to the column's width, would turn it into
// a wrong result. The scalar table's texts alone are cut where they end.
Status CheckCells(const Table& table, const Reply& reply) {
  if (&table == &Wdum::table()) return {};
  std::size_t position = 0;
  for (std::size_t row = 0; row < reply.rows(); ++row) {
    for (std::size_t i = 0; i < reply.width; ++i) {
      const Cell cell = reply.cells.Read(position);
      // A selection may be wider than the table; the cells beyond its columns are not checked.
      if (i >= table.columns.size() || table.columns[i].Fits(cell)) continue;
      return table.columns[i].CheckFits(cell);
    }
  }
  return {};
}

// The values follow the order of table.key, which the key placeholders of the statements must
// share.
void AppendKey(const Table& table, const Record& row, std::vector<Cell>& values) {
  for (const std::size_t part : table.key) values.push_back(table.columns[part].Get(row));
}

std::vector<Cell> KeyOf(const Table& table, const Record& row) {
  std::vector<Cell> key;
  AppendKey(table, row, key);
  return key;
}

Status Located(Status status, const Table& table, std::string_view statement) {
  // A row that was not found gets the table's name but no statement; only a failure carries its
  // text.
  if (!status.ok()) status.Locate(table.name, std::string(status.failed() ? statement : ""));
  return status;
}

}  // namespace

Status Database::FetchRow(const Table& table, std::span<const Cell> key, Record& row) {
  const std::string& text = StatementsOf(table).fetch;
  if (key.size() != table.key.size()) {
    return Count(Located(Status::Error("Llave incompleta"), table, text));
  }
  // The key goes into `row` and is read back from there, so the statement gets each part as its
  // column holds it. `row` therefore changes even when nothing is found.
  for (std::size_t i = 0; i < key.size(); ++i) table.columns[table.key[i]].Set(row, key[i]);
  Reply reply;
  Status status = driver_->Run({text, KeyOf(table, row)}, reply);
  // No row is an answer, not a failure, so Count below leaves the tally alone.
  if (status.ok()) status = reply.rows() == 0 ? Status::NotFound() : CheckCells(table, reply);
  if (!status.ok()) return Count(Located(std::move(status), table, text));
  std::size_t position = 0;
  ReadRow(table, reply, position, row);
  return {};
}

Status Database::SelectRows(const Table& table, const Sql& sql, Reply& reply) {
  // The scalar table takes any columns, so its statement goes out with the star unreplaced.
  Status status = &table == &Wdum::table()
                      ? Send(sql.text(), sql, reply)
                      : Send(ReplaceStar(sql.text(), StatementsOf(table).columns), sql, reply);
  if (status.ok()) status = CheckCells(table, reply);
  if (status.ok()) return status;
  // Drops the rows already received, so that a failed selection holds none, not even those before
  // the bad value.
  reply = {};
  return Count(Located(std::move(status), table, sql.ToString()));
}

Result<bool> Database::AnyRow(const Table& table, const Sql& sql) {
  Reply reply;
  // The star gives way to a constant, so no column is read and no value can fail its check: SELECT
  // * FROM X becomes SELECT TOP 1 1 FROM X.
  Status status = Send(ReplaceStar(sql.text(), "TOP 1 1"), sql, reply);
  if (status.failed()) return Count(Located(std::move(status), table, sql.ToString()));
  return reply.rows() > 0;
}

// Returns its failure uncounted, because only the caller knows whether a key already taken is a
// failure or an answer.
Status Database::InsertRow(const Table& table, Record& row) {
  const Column* number = table.row_number();
  // From here on, `number` is set only if the database is to give the row number. A row that
  // brings 7 keeps 7 and goes through the full insert.
  if (number != nullptr && number->Get(row) != ToCell(0)) number = nullptr;
  const RowStatements& statements = StatementsOf(table);
  const std::string& text = number != nullptr ? statements.insert_unnumbered : statements.insert;

  std::vector<Cell> values;
  values.reserve(table.columns.size());
  for (const Column& column : table.columns) {
    // The unnumbered insert has no placeholder for this column, so a value here would shift all
    // that follow.
    if (&column == number) continue;
    const Cell& value = values.emplace_back(column.Get(row));
    // Checked before anything is sent, so a value that does not fit leaves the table untouched.
    if (!column.Fits(value)) return Located(column.CheckFits(value), table, text);
  }
  Reply reply;
  Status status = driver_->Run({text, values, &table, number != nullptr}, reply);
  if (status.ok() && number != nullptr)
    status = TakeRowNumber(table, *number, reply.row_number, row);
  return Located(std::move(status), table, text);
}

// Known by a number that its column cannot hold, the row could be mistaken for another: it is taken
// out again, and the insert fails.
Status Database::TakeRowNumber(const Table& table, const Column& number, std::int64_t given,
                               Record& row) {
  const Cell cell = ToCell(given);
  if (Status fits = number.CheckFits(cell); fits.failed()) {
    Reply reply;
    // The number is the only key value passed, so this relies on the row number being the table's
    // whole key. A failure to delete goes unreported in favour of the one that led here.
    driver_->Run({StatementsOf(table).remove, {&cell, 1}}, reply).Unreported();
    return fits;
  }
  number.Set(row, cell);
  last_numbered_ = &table;
  last_row_number_ = static_cast<int>(given);
  return {};
}

Result<bool> Database::InsertRowIfAbsent(const Table& table, Record& row) {
  Status status = InsertRow(table, row);
  // Any other status that is not ok means the key is taken, which gives false and leaves the tally
  // alone.
  if (status.code() == Status::kError) return Count(std::move(status));
  return status.ok();
}

Status Database::UpdateRow(const Table& table, const Record& before, const Record& after) {
  const Result<bool> written = WriteChanges(table, before, after, /*if_unchanged=*/false);
  // WriteChanges has counted its own failures. Without guards, false can only mean that no row has
  // the key.
  if (written.failed() || *written) return written.status();
  return Count(Located(Status::Error("La fila ya no existe"), table, ""));
}

// Builds an UPDATE of the differing columns alone. If ESTADO goes from "1" to "2", the text is SET
// ESTADO = ? with the key condition and, if guarded, AND ESTADO = ?; the values are "2", the key,
// "1". Columns that did not change are not guarded, so a change made to them elsewhere does not
// stop the write.
Result<bool> Database::WriteChanges(const Table& table, const Record& before, const Record& after,
                                    bool if_unchanged) {
  std::string assignments;
  std::string guards;
  std::vector<Cell> values;
  std::vector<Cell> guarded;
  for (const Column& column : table.columns) {
    const Cell old_value = column.Get(before);
    const Cell value = column.Get(after);
    if (value == old_value) continue;
    if (!column.Fits(value)) return Count(Located(column.CheckFits(value), table, ""));
    assignments += Concat(values.empty() ? "" : ", ", column.name, " = ?");
    values.push_back(value);
    if (!if_unchanged) continue;
    // In SQL nothing equals NULL, so a column that was NULL is guarded with IS NULL, which takes
    // no value.
    const bool was_null = std::holds_alternative<Null>(old_value);
    guards += Concat(" AND ", column.name, was_null ? " IS NULL" : " = ?");
    if (!was_null) guarded.push_back(old_value);
  }
  // With no difference nothing is sent, so the answer is true even if the row has gone meanwhile.
  if (values.empty()) return true;

  // The key comes from `before`, so a changed key column still finds the old row. The values must
  // follow the placeholders: new values, key, guards.
  AppendKey(table, before, values);
  values.insert(values.end(), guarded.begin(), guarded.end());
  const std::string text =
      Concat("UPDATE ", table.name, " SET ", assignments, StatementsOf(table).where_key, guards);
  Reply reply;
  Status status = driver_->Run({text, values}, reply);
  if (status.failed()) return Count(Located(std::move(status), table, text));
  return reply.changed > 0;
}

Status Database::PutRow(const Table& table, Record& row, Record& stored) {
  // Fetching first lets an existing row be updated only where it differs. Only InsertRow needs
  // Count here, since FetchRow and UpdateRow count for themselves.
  Status found = FetchRow(table, KeyOf(table, row), stored);
  if (found.failed()) return found;
  return found.ok() ? UpdateRow(table, stored, row) : Count(InsertRow(table, row));
}

Status Database::DeleteRow(const Table& table, const Record& row) {
  const Result<bool> deleted = DeleteRowIfPresent(table, row);
  if (deleted.failed() || *deleted) return deleted.status();
  return Count(Located(Status::Error("La fila ya no existe"), table, ""));
}

Result<bool> Database::DeleteRowIfPresent(const Table& table, const Record& row) {
  const std::string& text = StatementsOf(table).remove;
  Reply reply;
  // Only the key decides: the row goes even if its other columns have changed since it was read.
  Status status = driver_->Run({text, KeyOf(table, row)}, reply);
  if (status.failed()) return Count(Located(std::move(status), table, text));
  return reply.changed > 0;
}

}  // namespace kevo

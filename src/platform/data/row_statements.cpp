/*
 * Composes the SQL that selects, inserts and deletes the rows of a table from its description,
 * with a "?" for each value. Columns are named in their declared order, the order in which ReadRow
 * unpacks the cells.
 */
#include "platform/data/row_statements.h"

#include "platform/runtime/format.h"

namespace kevo {
namespace {

// `left_out` is compared by address, so it has to point into `table.columns`; null leaves nothing
// out.
std::string InsertText(const Table& table, const Column* left_out) {
  std::string names;
  std::string marks;
  for (const Column& column : table.columns) {
    if (&column == left_out) continue;
    names += Concat(names.empty() ? "" : ",", column.name);
    marks += marks.empty() ? "?" : ",?";
  }
  return Concat("INSERT INTO ", table.name, " (", names, ") VALUES (", marks, ")");
}

}  // namespace

RowStatements::RowStatements(const Table& table) {
  for (const Column& column : table.columns) {
    columns += Concat(columns.empty() ? "" : ",", table.name, ".", column.name);
  }
  // Key values are bound in the order of `table.key`, which may differ from that of the columns.
  for (const std::size_t part : table.key) {
    where_key += Concat(where_key.empty() ? " WHERE " : " AND ", table.columns[part].name, " = ?");
  }
  fetch = Concat("SELECT ", columns, " FROM ", table.name, where_key);
  insert = InsertText(table, nullptr);
  insert_unnumbered = InsertText(table, table.row_number());
  remove = Concat("DELETE FROM ", table.name, where_key);
}

std::string ReplaceStar(std::string_view select, std::string_view columns) {
  const std::size_t star = select.find('*');
  if (star == std::string_view::npos) return std::string(select);
  // Going back to the last space takes a prefix along: in "SELECT MLQ.* FROM MLQ" all of "MLQ.*"
  // is replaced.
  const std::size_t start = select.rfind(' ', star) + 1;
  return Concat(select.substr(0, start), columns, select.substr(star + 1));
}

}  // namespace kevo

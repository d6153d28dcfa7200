/*
 * Reads every table into memory, compares two such copies, and writes one back. A comparison turns
 * the rows into lines of text in multisets, so the order of rows does not matter but the number of
 * equal ones does. Restoring uses the stored cells instead of the lines, which leave out blanks.
 */
#include "tests/support/snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/data/row_statements.h"
#include "platform/runtime/format.h"

namespace kevo {
namespace {

const RowStatements& StatementsOf(const Table& table) {
  // Built once for each table and found again by its address. Entries of a map do not move, so the
  // returned reference stays valid as others are added.
  static std::map<const Table*, RowStatements> statements;
  return statements.try_emplace(&table, table).first->second;
}

// A failure is recorded in the test, but the reply is still returned and the caller goes on.
Reply MustRun(Driver& driver, const Statement& statement) {
  Reply reply;
  const Status status = driver.Run(statement, reply);
  EXPECT_TRUE(status.ok()) << statement.text << ": " << status.detail();
  return reply;
}

// A blank or zero is left out, to keep a line readable.
std::string Spell(const Column& column, const Cell& cell) {
  if (std::holds_alternative<Null>(cell)) {
    return column.type == Column::kDate ? "" : Concat(" ", column.name, "=NULL");
  }
  const std::string text = CellText(cell);
  // The text "0" in a text column is not blank and is shown; in other columns it is left out.
  const bool blank = text == (column.type == Column::kText ? "" : "0");
  return blank ? "" : Concat(" ", column.name, "=", text);
}

void ListMissing(const std::multiset<std::string>& these, const std::multiset<std::string>& there,
                 std::string_view sign, std::string& out) {
  // Duplicates are counted: a line held three times in `these` and once in `there` is missing
  // twice.
  std::vector<std::string> missing;
  std::ranges::set_difference(these, there, std::back_inserter(missing));
  // Five lines for each table and sign are enough to read.
  missing.resize(std::min<std::size_t>(missing.size(), 5));
  for (const std::string& line : missing) out += Concat(sign, line, "\n");
}

}  // namespace

Ignored operator+(Ignored some, const Ignored& more) {
  some.insert(more.begin(), more.end());
  return some;
}

Snapshot::Snapshot(Driver& driver) {
  for (const Table* table : AllTables()) {
    const std::string all = Concat("SELECT ", StatementsOf(*table).columns, " FROM ", table->name);
    rows_[table] = MustRun(driver, {all});
  }
}

std::string Snapshot::DifferenceFrom(const Snapshot& expected, const Ignored& ignored) const {
  std::string difference;
  for (const Table* table : AllTables()) {
    if (ignored.contains(table->name)) continue;
    const std::multiset<std::string> found = Lines(*table, ignored);
    const std::multiset<std::string> wanted = expected.Lines(*table, ignored);
    ListMissing(wanted, found, "missing    ", difference);
    ListMissing(found, wanted, "unexpected ", difference);
  }
  return difference;
}

std::multiset<std::string> Snapshot::Lines(const Table& table, const Ignored& ignored) const {
  const Reply& reply = rows_.at(&table);
  if (reply.rows() == 0) return {};
  std::vector<bool> compared;
  for (const Column& column : table.columns) {
    const std::string name = Concat(".", column.name);
    compared.push_back(!ignored.contains(name) && !ignored.contains(Concat(table.name, name)));
  }
  std::multiset<std::string> lines;
  for (std::size_t row = 0, position = 0; row < reply.rows(); ++row) {
    std::string line(table.name);
    for (const Column& column : table.columns) {
      // The cell is read even if its column is ignored, because reading is what moves `position`
      // on; skipping it would shift every later value to the wrong column.
      const Cell cell = reply.cells.Read(position);
      if (compared[column.position]) line += Spell(column, cell);
    }
    lines.insert(std::move(line));
  }
  return lines;
}

void Snapshot::Restore(Driver& driver, const std::set<std::string_view>& only) const {
  for (const auto& [table, reply] : rows_) {
    if (!only.empty() && !only.contains(table->name)) continue;
    // Emptying the table first also removes rows that were added after the snapshot.
    MustRun(driver, {Concat("DELETE FROM ", table->name)});
    std::vector<Cell> values(reply.width);
    for (std::size_t row = 0, position = 0; row < reply.rows(); ++row) {
      for (Cell& value : values) value = reply.cells.Read(position);
      MustRun(driver, {StatementsOf(*table).insert, values, table});
    }
  }
}

}  // namespace kevo

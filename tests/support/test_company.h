#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/session.h"
#include "tests/support/faulty_driver.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_screen.h"
#include "tests/support/snapshot.h"

namespace kevo {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// One column of a row to add: {"VALOR", 0.1}, {"F_INI", "2026-12-01"}, {"ESTADO", Null()}.
struct Field {
  template <typename Value>
  Field(std::string_view column, const Value& value) : column(column) {
    if constexpr (std::same_as<Value, Null>) {
      cell.Add(Cell());
    } else {
      cell.Add(ToCell(value));
    }
  }

  std::string_view column;
  CellBuffer cell;
};
using Fields = std::vector<Field>;
using Lines = std::vector<std::string>;
using Processes = std::vector<std::string>;
using Variables = std::vector<std::pair<std::string, std::string>>;

// Fails the test on a column that the table does not have.
void Fill(const Table& table, Record& row, const Fields& fields);

// A company on a real database, in a scratch folder, with a session on a scripted screen.
//
// Unless kEmpty, it has company 01 with the payroll Q/M (15 days of 8 hours), the open period
// 2026 12 01 from 1 to 15 December and the accounting period 2026 12, and nothing else. The
// session's context names that period.
class TestCompany {
 public:
  enum Contents { kCalendar, kEmpty };

  // On a SQLite database in memory unless a driver is given, whose database has no tables yet.
  explicit TestCompany(Contents contents = kCalendar, std::unique_ptr<Driver> driver = nullptr);

  // ---- Building it

  template <typename Row>
  Row Add(const Fields& fields, Row row = {}) {
    Fill(Row::table(), row, fields);
    const Status inserted = db.Insert(row);
    EXPECT_TRUE(inserted.ok()) << inserted.Describe();
    return row;
  }
  // An active employee of the payroll, hired in 2020 and paid before.
  Emp AddEmployee(std::string_view code, const Fields& more = {});
  // A settled movement of the session's period.
  Mlq AddMovement(std::string_view employee, std::string_view concept_code, double value,
                  const Fields& more = {});
  // Another open period of the payroll, which becomes the session's, with its accounting period.
  void OpenPeriod(std::string_view number, Date first, Date last, const Fields& more = {});
  void SetVariable(std::string_view name, std::string_view value);
  void SetVariables(const Variables& variables);
  void SetConceptVariable(std::string_view code, std::string_view name, std::string_view value);
  // These two meet no injected fault.
  void Execute(const Sql& sql);
  void ReopenPeriod();

  // ---- Running it. Processes run in the order named; true when the outcome is satisfactory.

  // As the web host does.
  bool Close(const Processes& processes);
  // The same, after opening the period again.
  bool Reverse(const Processes& processes);
  // Through the windows, as a user who accepts every default, so that messages and stops are shown.
  bool CloseOnScreen(const Processes& processes, std::string_view kind = "");
  bool ReverseOnScreen(const Processes& processes, std::string_view kind = "");

  // ---- Looking at it

  // The rows in key order; `where` is a bare condition.
  template <typename Row>
  std::vector<Row> All(const Sql& where = Sql("1 = 1")) {
    const Selection<Row> rows = db.Select<Row>(InKeyOrder(Row::table(), where));
    EXPECT_FALSE(rows.failed()) << rows.status().Describe();
    return rows.ToVector();
  }
  template <typename Row>
  Row Only(const Sql& where = Sql("1 = 1")) {
    const std::vector<Row> rows = All<Row>(where);
    EXPECT_EQ(rows.size(), 1U) << "rows of " << Row::table().name << " where " << where.ToString();
    return rows.empty() ? Row() : rows.front();
  }
  // The tags of the run register, in the order written.
  std::vector<std::string> Tags();
  bool period_closed();
  // The whole run log, and the whole voucher report.
  std::string log() const;
  std::string report() const;
  Snapshot Tables() { return Snapshot(faults.real()); }

 private:
  static Sql InKeyOrder(const Table& table, const Sql& where);
  void ListProcesses(const Processes& processes, bool reverse);
  bool RunOnWeb(const Processes& processes, bool reverse);
  bool RunOnScreen(const Processes& processes, bool reverse, std::string_view kind);

  ScratchFolder folder_;

 public:
  Database db;
  FaultyDriver& faults;
  ScriptedScreen screen;
  SettableClock clock;
  Session session;
};

}  // namespace kevo

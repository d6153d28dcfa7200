#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/data/driver.h"
#include "platform/data/row_statements.h"
#include "platform/data/selection.h"
#include "platform/data/sql.h"
#include "platform/data/tables.h"

namespace kevo {

// The application's tables. It counts every failure, whether or not the caller looks at it, so that
// a run can tell afterwards whether it was clean.
class Database {
 public:
  explicit Database(std::unique_ptr<Driver> driver) : driver_(std::move(driver)) {}

  Driver& driver() { return *driver_; }
  Status CreateTables();

  // ---- Reading

  // The row whose key is `key`, each part cut to its column's width.
  template <typename Row, typename... Key>
  Result<Row> Fetch(const Key&... key) {
    Result<Row> row;
    Status status = FetchRow(Row::table(), std::array<Cell, sizeof...(Key)>{ToCell(key)...}, *row);
    if (!status.ok()) row = std::move(status);
    return row;
  }

  // The same for a table known only at run time. `row` is of that table's struct.
  Status FetchRow(const Table& table, std::span<const Cell> key, Record& row);

  // `sql` selects "*", which stands for the columns of Row's table. Select<Wdum> takes any columns.
  template <typename Row>
  Selection<Row> Select(const Sql& sql) {
    Reply reply;
    Status status = SelectRows(Row::table(), sql, reply);
    return {std::move(status), std::move(reply), driver_.get()};
  }

  // Whether such a selection has a row. At most one is read.
  template <typename Row>
  Result<bool> Exists(const Sql& sql) {
    return AnyRow(Row::table(), sql);
  }

  // The value of a COUNT or SUM; 0 when it is NULL. A value that is no amount, or one beyond the
  // greatest, is a failure "Valor no válido en C1: value".
  Result<Decimal> Scalar(const Sql& sql);
  // The same for a value that becomes a whole number, such as a COUNT: a fraction or one beyond the
  // range of int is a failure too.
  Result<int> WholeScalar(const Sql& sql);
  // A number read through the scalar table as the value of `column`. When the column cannot hold
  // it, the failure "Valor no válido en COLUMN: value" is counted, and nothing is made to fit.
  Result<int> CheckedWholeIn(const Column& column, std::string_view number);

  // The rows of a whole table; 0 after a failure.
  int CountRows(const Table& table);

  // ---- Writing

  // The number of rows changed. A failure names the table that the statement was sent through:
  // WDUM, unless it is given.
  Result<int> Execute(const Sql& sql);
  Result<int> Execute(const Sql& sql, const Table& through);
  // An INSERT ... SELECT that lets the database number the rows it adds to `table`. When one gets a
  // number that the column cannot hold, the rows it added are taken out again and it fails, as
  // Insert does.
  Result<int> ExecuteNumbered(const Sql& insert, const Table& table);
  // For the few statements that may fail without spoiling the run: the failure is not counted.
  Status ExecuteOptional(const Sql& sql);

  // A row number left 0 is given by the database and stored in `row`.
  template <typename Row>
  Status Insert(Row& row) {
    return Count(InsertRow(Row::table(), row));
  }

  // Like Insert, but a key that is taken is an answer: false.
  template <typename Row>
  Result<bool> InsertIfAbsent(Row& row) {
    return InsertRowIfAbsent(Row::table(), row);
  }

  // Writes the columns in which `after` differs from `before`, the row as it was read. It is a
  // failure when that row is gone.
  template <typename Row>
  Status Update(const Row& before, const Row& after) {
    return UpdateRow(Row::table(), before, after);
  }

  // Like Update, but only if those columns still hold what was read; otherwise false.
  template <typename Row>
  Result<bool> UpdateIfUnchanged(const Row& before, const Row& after) {
    return WriteChanges(Row::table(), before, after, /*if_unchanged=*/true);
  }

  // Makes the table hold `row`, whether or not it has one with that key.
  template <typename Row>
  Status Put(Row row) {
    Row stored;
    return PutRow(Row::table(), row, stored);
  }

  // It is a failure when the row is gone.
  template <typename Row>
  Status Delete(const Row& row) {
    return DeleteRow(Row::table(), row);
  }

  // Like Delete, but a row that is already gone is an answer: false.
  template <typename Row>
  Result<bool> DeleteIfPresent(const Row& row) {
    return DeleteRowIfPresent(Row::table(), row);
  }

  // The row number of the latest insert, if that went into `table`; otherwise 0.
  int LastRowNumber(std::string_view table) const;

  // ---- Transactions and groups

  // Over `tables`, or over all when none is named. Writes to other tables outlast a rollback.
  Status Begin(std::initializer_list<const Table*> tables = {});
  // Rolls back instead, and fails, when anything has failed since Begin. With no transaction open,
  // neither of these does anything.
  Status Commit();
  Status Rollback();
  bool in_transaction() const { return failures_at_begin_.has_value(); }

  // Runs `work` so that its writes may become durable together, when it returns. True when nothing
  // failed meanwhile. Inside another group or a transaction it just runs `work`.
  bool RunAsGroup(const std::function<void()>& work);
  // Makes the group's writes so far durable. No transaction may be open.
  Status MakeDurable();

  // ---- Failures

  int failures() const { return failures_; }
  // Whether the connection is gone for good, so that every statement from now on fails.
  bool lost() const { return driver_->lost(); }
  const Status& last_failure() const { return last_failure_; }
  // The failure with which the connection was lost; none while it lasts.
  const Status& loss() const { return loss_; }
  // Counts `status` if it is a failure, and hands it back. For failures found above this class.
  Status Count(Status status);
  void OnFailure(std::function<void(const Status&)> handler) { on_failure_ = std::move(handler); }

 private:
  void EndGroup();
  Status SelectRows(const Table& table, const Sql& sql, Reply& reply);
  Result<Wdum> ScalarRow(const Sql& sql, const Column& becomes);
  Result<bool> AnyRow(const Table& table, const Sql& sql);
  Status InsertRow(const Table& table, Record& row);
  Status TakeRowNumber(const Table& table, const Column& number, std::int64_t given, Record& row);
  Result<bool> InsertRowIfAbsent(const Table& table, Record& row);
  Status UpdateRow(const Table& table, const Record& before, const Record& after);
  Result<bool> WriteChanges(const Table& table, const Record& before, const Record& after,
                            bool if_unchanged);
  Status PutRow(const Table& table, Record& row, Record& stored);
  Status DeleteRow(const Table& table, const Record& row);
  Result<bool> DeleteRowIfPresent(const Table& table, const Record& row);

  Status Send(std::string_view text, const Sql& sql, Reply& reply);
  const RowStatements& StatementsOf(const Table& table);

  std::unique_ptr<Driver> driver_;
  std::unordered_map<const Table*, RowStatements> statements_;
  std::function<void(const Status&)> on_failure_;
  int failures_ = 0;
  Status last_failure_;
  Status loss_;
  std::optional<int> failures_at_begin_;  // Set while a transaction is open.
  bool in_group_ = false;
  const Table* last_numbered_ = nullptr;
  int last_row_number_ = 0;
};

}  // namespace kevo

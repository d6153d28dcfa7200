/*
 * Sends statements to the driver and keeps the tally of failures on which transactions and groups
 * depend. Failures enter the tally through Count, so a method that passes on the result of another
 * counting method does not count it again. Begin notes the tally, and Commit goes through only if
 * it still stands at that figure. A group may enclose transactions, but each must end before the
 * group does.
 */
#include "platform/data/database.h"

#include "platform/runtime/format.h"

namespace kevo {
namespace {

// What a scalar result becomes, as far as the checks of its value go.
const Column kAmountResult = {.name = "C1", .type = Column::kAmount};
const Column kWholeResult = {.name = "C1", .type = Column::kWhole};

}  // namespace

Status Database::CreateTables() {
  if (Status begun = Begin(); begun.failed()) return begun;
  for (const Table* table : AllTables()) {
    if (Status created = Count(driver_->CreateTable(*table)); created.failed()) {
      // A failed rollback is counted too, but the caller gets the failure that caused it.
      Rollback().Unreported();
      return created;
    }
  }
  return Commit();
}

Result<Decimal> Database::Scalar(const Sql& sql) {
  const Result<Wdum> row = ScalarRow(sql, kAmountResult);
  if (row.failed()) return row.status();
  return Decimal::Parse(row->C1);
}

Result<int> Database::WholeScalar(const Sql& sql) {
  const Result<Wdum> row = ScalarRow(sql, kWholeResult);
  if (row.failed()) return row.status();
  return ToInt(row->C1);
}

Result<Wdum> Database::ScalarRow(const Sql& sql, const Column& becomes) {
  // Select has already counted a failure to read, so only a value that does not fit is counted
  // below.
  Result<Wdum> row = Select<Wdum>(sql).First();
  if (row.failed()) return row;
  Status fits = becomes.CheckFits(ToCell(row->C1));
  if (fits.ok()) return row;
  fits.Locate(Wdum::table().name, sql.ToString());
  return Count(std::move(fits));
}

Result<int> Database::CheckedWholeIn(const Column& column, std::string_view number) {
  if (Status fits = column.CheckFits(ToCell(number)); fits.failed()) return Count(std::move(fits));
  return ToInt(number);
}

int Database::CountRows(const Table& table) {
  return *WholeScalar(Sql("SELECT COUNT(*) FROM ?", Identifier::From(table.name).value()));
}

Result<int> Database::Execute(const Sql& sql) { return Execute(sql, Wdum::table()); }

Result<int> Database::Execute(const Sql& sql, const Table& through) {
  Reply reply;
  Status status = Send(sql.text(), sql, reply);
  if (status.ok()) return static_cast<int>(reply.changed);
  status.Locate(through.name, sql.ToString());
  return Count(std::move(status));
}

// The table must have a row number column. The rows added are told by their numbers: if the
// highest was 40 before the insert and the new highest does not fit the column, every row above 40
// is deleted.
Result<int> Database::ExecuteNumbered(const Sql& insert, const Table& table) {
  const Column& number = *table.row_number();
  const Identifier column = Identifier::From(number.name).value();
  const Identifier name = Identifier::From(table.name).value();
  const Sql highest("SELECT MAX(?) FROM ?", column, name);
  const Result<int> before = WholeScalar(highest);
  if (before.failed()) return before.status();
  Result<int> added = Execute(insert, table);
  if (added.failed()) return added;
  // Read as it stands, not through WholeScalar, so that the check and its message are those of the
  // numbered column.
  const Result<Wdum> last = Select<Wdum>(highest).First();
  if (last.failed()) return last.status();
  Status fits = number.CheckFits(ToCell(last->C1));
  if (fits.ok()) return added;
  const Sql added_rows("DELETE FROM ? WHERE ? > ?", name, column, *before);
  Reply reply;
  // Sent without Count, so the tally rises once, for the number that did not fit.
  Send(added_rows.text(), added_rows, reply).Unreported();
  fits.Locate(table.name, insert.ToString());
  return Count(std::move(fits));
}

Status Database::ExecuteOptional(const Sql& sql) {
  // Execute counts the failure, so the tally is put back afterwards; otherwise an open transaction
  // would refuse to commit. The handler and last_failure_ still get to see it.
  const int before = failures_;
  Status status = Execute(sql).status();
  failures_ = before;
  return status;
}

int Database::LastRowNumber(std::string_view table) const {
  return last_numbered_ != nullptr && SameWord(last_numbered_->name, table) ? last_row_number_ : 0;
}

Status Database::Begin(std::initializer_list<const Table*> tables) {
  // This failure is counted inside the transaction already open, so that one can no longer commit.
  if (failures_at_begin_) return Count(Status::Error("Ya hay una transacción abierta"));
  Status status = Count(driver_->Begin({tables.begin(), tables.size()}));
  if (status.ok()) failures_at_begin_ = failures_;
  return status;
}

Status Database::Commit() {
  if (!failures_at_begin_) return {};
  if (failures_ != *failures_at_begin_) {
    // Copied first, because a failing rollback would overwrite last_failure_.
    Status cause = last_failure_;
    Rollback().Unreported();
    return cause;
  }
  // Cleared before the driver is called, since even a failed commit ends the transaction.
  failures_at_begin_.reset();
  return Count(driver_->Commit());
}

Status Database::Rollback() {
  if (!failures_at_begin_) return {};
  failures_at_begin_.reset();
  return Count(driver_->Rollback());
}

bool Database::RunAsGroup(const std::function<void()>& work) {
  const int before = failures_;
  // Groups do not nest, so an inner call leaves the end of the group to the outer one.
  if (in_group_ || failures_at_begin_) {
    work();
  } else if (Count(driver_->BeginGroup()).ok()) {
    in_group_ = true;
    // Whatever `work` throws is a failure that the library's edge reports; the group still ends,
    // or the engine would hold it open for the rest of the session.
    try {
      work();
    } catch (...) {
      EndGroup();
      throw;
    }
    EndGroup();
  }
  return failures_ == before;
}

void Database::EndGroup() {
  if (failures_at_begin_) {
    Count(Status::Error("Quedó una transacción abierta")).Unreported();
    Rollback().Unreported();
  }
  // The flag is cleared whether or not the driver succeeds, so a group is not ended twice.
  if (std::exchange(in_group_, false)) Count(driver_->EndGroup()).Unreported();
}

Status Database::MakeDurable() {
  if (failures_at_begin_) return Count(Status::Error("Hay una transacción abierta"));
  if (!in_group_) return {};
  Status ended = Count(driver_->EndGroup());
  // If no new group can be opened, the flag drops: EndGroup then has nothing to end, and the
  // remaining writes are sent outside a group.
  in_group_ = Count(driver_->BeginGroup()).ok();
  return ended;
}

Status Database::Count(Status status) {
  // A row that was not found is not ok, yet not a failure either, and passes through uncounted.
  if (!status.failed()) return status;
  ++failures_;
  last_failure_ = status;
  // Only the first failure seen with the connection gone is kept; later ones are mere
  // consequences.
  if (loss_.ok() && driver_->lost()) loss_ = status;
  if (on_failure_) on_failure_(status);
  return status;
}

Status Database::Send(std::string_view text, const Sql& sql, Reply& reply) {
  // A copy, because the texts are replaced by their clipped form and `sql` must stay as it is.
  std::vector<Cell> values = sql.values();
  for (Cell& value : values) {
    if (auto* value_text = std::get_if<std::string_view>(&value)) *value_text = Clip(*value_text);
  }
  return driver_->Run({text, values}, reply);
}

const RowStatements& Database::StatementsOf(const Table& table) {
  // Built on first use and kept under the table's address. Adding other tables does not move the
  // entry, so callers may hold the reference.
  return statements_.try_emplace(&table, table).first->second;
}

}  // namespace kevo

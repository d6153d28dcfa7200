/*
 * Runs statements on one SQLite database. A text is prepared on first use and kept in prepared_;
 * each run then binds the values, steps through the rows into the reply and resets the statement
 * for the next run. A text that calls a procedure goes to procedures_ instead. Open has to succeed
 * first, since it supplies the handle, the replacement for SUM and the settings. Errors are read
 * back from the handle, so LastError must come before another call on it.
 */
#include "platform/drivers/sqlite/sqlite_connection.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>

#include "platform/drivers/dialect.h"

namespace kevo {
namespace {

constexpr int kBusyMilliseconds = 1000;

constexpr Dialect kSqlite = {
    .columns_view =
        "(SELECT UPPER(t.name) AS TABLE_NAME, UPPER(c.name) AS COLUMN_NAME"
        " FROM sqlite_master t, pragma_table_info(t.name) c WHERE t.type = 'table')"};

// An automatic index can lose the rows of a join on padded text, so none is ever built.
constexpr const char* kSettings =
    "PRAGMA synchronous = FULL; PRAGMA automatic_index = OFF; PRAGMA cache_size = -32768";

// SUM replaces the engine's own, which adds doubles.
Decimal SumSoFar(const void* state) {
  // SQLite hands out raw bytes in which no Decimal was ever constructed, hence the copying in and
  // out. Decimal must stay trivially copyable, and its zero bytes must mean zero, or the first
  // addition goes wrong.
  Decimal sum;
  std::memcpy(&sum, state, sizeof sum);
  return sum;
}

// An infinity would come out as the greatest amount, of either sign.
void AddToSum(sqlite3_context* context, int /*count*/, sqlite3_value** values) {
  const int type = sqlite3_value_numeric_type(values[0]);
  if (type == SQLITE_NULL) return;
  const double value = sqlite3_value_double(values[0]);
  // Text that reads as a number, such as '12.5', has already been given a numeric type here. What
  // is still text is no number: 'abc' fails the query, while an empty text counts as 0.
  const bool is_text = type != SQLITE_FLOAT && type != SQLITE_INTEGER;
  if ((is_text && sqlite3_value_bytes(values[0]) > 0) || !std::isfinite(value)) {
    return sqlite3_result_error(context, "SUM de un valor que no es un número", -1);
  }
  void* state = sqlite3_aggregate_context(context, sizeof(Decimal));  // Starts as zero bytes.
  if (state == nullptr) return sqlite3_result_error_nomem(context);
  const Decimal sum = SumSoFar(state) + value;
  std::memcpy(state, &sum, sizeof sum);
}

void FinishSum(sqlite3_context* context) {
  // A size of 0 allocates nothing, so the state is null if no row added to it. With no rows, or
  // only NULLs, the result is thus left at NULL, as SQL expects of SUM.
  const void* state = sqlite3_aggregate_context(context, 0);
  if (state != nullptr) sqlite3_result_double(context, SumSoFar(state).ToDouble());
}

struct Binder {
  int operator()(Null) const { return sqlite3_bind_null(statement, index); }
  int operator()(std::int64_t whole) const { return sqlite3_bind_int64(statement, index, whole); }
  int operator()(double real) const { return sqlite3_bind_double(statement, index, real); }
  // SQLite copies a date's text at once, but only keeps a pointer to a string's bytes, which must
  // therefore stay in place until the statement has been stepped through.
  int operator()(Date date) const { return BindText(date.Iso(), SQLITE_TRANSIENT); }
  int operator()(std::string_view text) const { return BindText(text, SQLITE_STATIC); }

  int BindText(std::string_view text, sqlite3_destructor_type lifetime) const {
    const char* bytes = text.empty() ? "" : text.data();  // A null pointer would bind NULL.
    return sqlite3_bind_text(statement, index, bytes, static_cast<int>(text.size()), lifetime);
  }

  sqlite3_stmt* statement;
  int index;
};

Cell ColumnCell(sqlite3_stmt* statement, int column) {
  sqlite3_value* value = sqlite3_column_value(statement, column);
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return Null();
    case SQLITE_INTEGER: return std::int64_t{sqlite3_value_int64(value)};
    case SQLITE_FLOAT: return sqlite3_value_double(value);
    default: {
      // The text is fetched before its size, because fetching may convert the value and the size
      // must be that of the result. The view points into SQLite's memory and is good only until
      // the next step or reset.
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
      return std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
    }
  }
}

// A binding lasts until the next. Most columns of a wide row are blank, as they were in the last.
bool Bind(sqlite3_stmt* statement, std::span<const Cell> values, std::vector<char>& blank_bound) {
  // New entries start at zero, meaning not known to be blank, so the first run binds every value.
  blank_bound.resize(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto* text = std::get_if<std::string_view>(&values[i]);
    const bool blank = text != nullptr && text->empty();
    // Skipping works because sqlite3_reset leaves bindings alone, and a blank is bound to a
    // literal that outlives the run.
    if (blank && blank_bound[i]) continue;
    const bool bound =
        std::visit(Binder{statement, static_cast<int>(i) + 1}, values[i]) == SQLITE_OK;
    // A failed binding clears the mark, so the next run binds that value again.
    blank_bound[i] = bound && blank;
    if (!bound) return false;
  }
  return true;
}

bool Step(sqlite3_stmt* statement, Reply& reply) {
  const int width = sqlite3_column_count(statement);
  // The width is set even if no row follows. A failure midway leaves the rows read so far in the
  // reply.
  reply.width = static_cast<std::size_t>(width);
  int result = sqlite3_step(statement);
  for (; result == SQLITE_ROW; result = sqlite3_step(statement)) {
    for (int column = 0; column < width; ++column) reply.cells.Add(ColumnCell(statement, column));
  }
  return result == SQLITE_DONE;
}

}  // namespace

// With close_v2 the database stays open until its last statement is finalized, so the two may be
// destroyed in either order.
void SqliteConnection::Closer::operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }
void SqliteConnection::Closer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

Status SqliteConnection::Open(const std::filesystem::path& file, bool create) {
  // NOMUTEX turns off SQLite's own locking, so two threads must not use the connection at once.
  // Without `create`, a missing file is an error.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
  const std::u8string name = file.u8string();
  sqlite3* handle = nullptr;
  const int opened =
      sqlite3_open_v2(reinterpret_cast<const char*>(name.c_str()), &handle, flags, nullptr);
  // Ownership is taken before the check: a failed open usually still yields a handle, which holds
  // the error message and has to be closed.
  handle_.reset(handle);
  if (opened != SQLITE_OK) return LastError();
  sqlite3_busy_timeout(handle, kBusyMilliseconds);
  const int added = sqlite3_create_function(handle, "SUM", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                            nullptr, nullptr, AddToSum, FinishSum);
  return added == SQLITE_OK ? RunNative(kSettings) : LastError();
}

std::filesystem::path SqliteConnection::file() const {
  // A database in memory has no file name, and the path is then empty.
  const char* name = sqlite3_db_filename(handle_.get(), "main");
  if (name == nullptr) return {};
  return std::u8string_view(reinterpret_cast<const char8_t*>(name));
}

Status SqliteConnection::Run(const Statement& statement, Reply& reply) {
  const Result<Prepared*> prepared = Prepare(statement.text);
  if (!prepared) return prepared.status();
  if (const auto& name = (*prepared)->procedure) return procedures_.Call(*name, statement.values);

  sqlite3_stmt* native = (*prepared)->statement.get();
  const bool done = Bind(native, statement.values, (*prepared)->blank_bound) && Step(native, reply);
  Status status = done ? Status() : LastError();
  // The reset comes after LastError, as it may change the handle's error, and cannot be left out:
  // SQLite refuses to bind values to a statement still in progress.
  sqlite3_reset(native);
  // SQLite keeps both numbers for the connection, and a SELECT leaves them as they were, so they
  // tell something only after a write.
  reply.changed = sqlite3_changes(handle_.get());
  reply.row_number = sqlite3_last_insert_rowid(handle_.get());
  return status;
}

Status SqliteConnection::RunNative(const std::string& statements) {
  const int result = sqlite3_exec(handle_.get(), statements.c_str(), nullptr, nullptr, nullptr);
  return result == SQLITE_OK ? Status() : LastError();
}

// SQLite leaves autocommit mode at BEGIN and returns to it at COMMIT or ROLLBACK, including a
// rollback it makes itself after some errors. Asking it is thus more accurate than a flag kept
// here.
bool SqliteConnection::in_transaction() const { return sqlite3_get_autocommit(handle_.get()) == 0; }

Result<SqliteConnection::Prepared*> SqliteConnection::Prepare(std::string_view text) {
  // The key is the text before Rewrite. Callers get a pointer into prepared_, so its entries must
  // not move when others are added.
  if (const auto found = prepared_.find(text); found != prepared_.end()) return &found->second;
  Prepared prepared = {nullptr, CalledProcedure(text)};
  if (!prepared.procedure) {
    sqlite3_stmt* native = nullptr;
    const int result = sqlite3_prepare_v3(handle_.get(), Rewrite(text, kSqlite).c_str(), -1,
                                          SQLITE_PREPARE_PERSISTENT, &native, nullptr);
    // A text that fails to prepare is not kept, and is tried afresh next time.
    if (result != SQLITE_OK) return LastError();
    prepared.statement.reset(native);
  }
  return &prepared_.emplace(text, std::move(prepared)).first->second;
}

Status SqliteConnection::LastError() const {
  // The plain code is the same for every broken constraint; only the extended one tells a
  // duplicate key from, say, a NULL in a NOT NULL column.
  const int code = sqlite3_extended_errcode(handle_.get());
  const bool duplicate = code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE;
  return {duplicate ? Status::kDuplicateKey : Status::kError, sqlite3_errmsg(handle_.get())};
}

}  // namespace kevo

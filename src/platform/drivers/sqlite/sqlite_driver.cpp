/*
 * Serves the driver interface over one SQLite connection, nesting groups and transactions inside a
 * single transaction of the engine. Enter and Leave count the nesting in `depth_`: the outermost
 * Enter sends BEGIN and the matching Leave sends COMMIT. A transaction within that is kept apart
 * by a savepoint when it names no tables, or by undo logs for the tables it names. Once the
 * engine's transaction is gone while `depth_` is above zero, statements are refused with the
 * recorded cause.
 */
#include "platform/drivers/sqlite/sqlite_driver.h"

#include "platform/drivers/schema.h"
#include "platform/drivers/sqlite/sqlite_connection.h"
#include "platform/drivers/sqlite/undo_log.h"
#include "platform/runtime/format.h"

namespace kevo {
namespace {

// RTRIM makes comparisons ignore trailing spaces, so 'AB' equals 'AB  '. Types not listed,
// kRowNumberCopy among them, start at 0, which CopyRowNumberTrigger takes as not yet filled.
std::string Definition(const Column& column) {
  switch (column.type) {
    case Column::kText: return "TEXT COLLATE RTRIM DEFAULT ''";
    case Column::kAmount: return "REAL DEFAULT 0";
    case Column::kDate: return "TEXT DEFAULT NULL";
    case Column::kRowNumber: return "INTEGER";
    default: return "INTEGER DEFAULT 0";
  }
}

// The rowid is settled only by the insert itself, hence a second write after it. A row that
// arrives with 0 or NULL and gets rowid 7 ends with 7 in the copy; one that arrives with 5 keeps
// 5.
std::string CopyRowNumberTrigger(const Table& table, const Column& copy) {
  return Concat("CREATE TRIGGER ", table.name, "_", copy.name, " AFTER INSERT ON ", table.name,
                " WHEN IFNULL(NEW.", copy.name, ", 0) = 0 BEGIN UPDATE ", table.name, " SET ",
                copy.name, " = NEW.rowid WHERE rowid = NEW.rowid; END;");
}

class SqliteDriver final : public Driver {
 public:
  Status Open(const std::filesystem::path& file, IfMissing if_missing) {
    Status opened = connection_.Open(file, if_missing == IfMissing::kCreate);
    // SQLite reads a file only when a statement needs it, so this query makes a file that is no
    // database fail here and not at the first real use.
    return opened.ok() ? TableNames().status() : opened;
  }

  Status Run(const Statement& statement, Reply& reply) override {
    return dropped() ? Dropped() : Noted(connection_.Run(statement, reply));
  }

  // Beside the file, SQLite keeps the files of its journal while it is open.
  std::vector<std::filesystem::path> Files() const override {
    const std::filesystem::path file = connection_.file();
    if (file.empty()) return {};
    std::vector<std::filesystem::path> files;
    for (const std::string_view companion : {"", "-wal", "-shm", "-journal"}) {
      // `+=` extends the name itself, "a.db" to "a.db-wal", where `/=` would add a folder level.
      // The paths are listed whether or not the files exist.
      files.push_back(std::filesystem::path(file) += companion);
    }
    return files;
  }

  Result<std::vector<std::string>> TableNames() override {
    Reply reply;
    const Cell table[] = {ToCell("table")};
    Status status = Run({"SELECT UPPER(name) FROM sqlite_master WHERE type = ?", table}, reply);
    if (status.failed()) return status;
    return reply.Texts();
  }

  Status CreateTable(const Table& table) override {
    std::string script;
    for (const std::string& create : CreateStatements(table, Definition)) script += create + ";";
    for (const Column& column : table.columns) {
      if (column.type == Column::kRowNumberCopy) script += CopyRowNumberTrigger(table, column);
    }
    return RunNative(script);
  }

  void Register(std::string_view name, StoredProcedure procedure) override {
    connection_.procedures().Add(name, std::move(procedure));
  }

  Status BeginGroup() override { return Enter(); }
  Status EndGroup() override { return Leave(); }

  Status Begin(std::span<const Table* const> tables) override {
    if (Status entered = Enter(); entered.failed()) return entered;
    // Only the pointers are kept, so the tables must outlive the transaction.
    logged_.assign(tables.begin(), tables.end());
    Status begun = RunNative(logged_.empty() ? "SAVEPOINT whole" : ForEachLogged(StartUndoLog));
    return begun.ok() ? begun : Abandon(std::move(begun));
  }

  Status Commit() override {
    return Finish(logged_.empty() ? "RELEASE whole" : ForEachLogged(DropUndoLog));
  }

  Status Rollback() override {
    // ROLLBACK TO leaves the savepoint open, so it still needs its RELEASE. Finish then goes on to
    // Leave, which at depth 1 commits: with undo logs, writes to tables that were not named are
    // kept.
    return Finish(logged_.empty() ? "ROLLBACK TO whole; RELEASE whole"
                                  : ForEachLogged(ApplyUndoLog) + ForEachLogged(DropUndoLog));
  }

 private:
  bool dropped() const { return depth_ > 0 && !connection_.in_transaction(); }
  // Stays out of Noted, so that `last_error_` keeps the first cause instead of this message
  // wrapped around it.
  Status Dropped() const {
    return Status::Error(Concat("El motor descartó las escrituras pendientes: ", last_error_));
  }

  // A run reports its last failure, so those that follow from a dropped group must name the cause.
  Status Noted(Status status) {
    if (status.failed()) last_error_ = status.detail();
    return status;
  }

  Status RunNative(const std::string& statements) {
    return dropped() ? Dropped() : Noted(connection_.RunNative(statements));
  }

  // Groups and transactions share one transaction of the engine, which the outermost of them owns.
  Status Enter() {
    Status status =
        depth_ == 0 ? RunNative("PRAGMA journal_mode = WAL; BEGIN IMMEDIATE") : Status();
    if (status.ok()) ++depth_;
    return status;
  }

  Status Leave() {
    // An inner level commits nothing, but still passes through RunNative and so learns of a
    // dropped transaction.
    Status status = RunNative(depth_ == 1 ? "COMMIT" : "");
    if (status.failed()) return Abandon(std::move(status));
    --depth_;
    return status;
  }

  Status Finish(const std::string& statements) {
    Status status = RunNative(statements);
    return status.ok() ? Leave() : Abandon(std::move(status));
  }

  // What could not be ended in order is dropped whole, together with any group around it.
  Status Abandon(Status reason) {
    // SQLite may have rolled back by itself, and a second ROLLBACK would be an error. For a
    // transaction in a group, `depth_` falls from 2 to 1 with no engine transaction left, so
    // dropped() holds until EndGroup fails in turn and brings it to 0.
    if (connection_.in_transaction()) connection_.RunNative("ROLLBACK").Unreported();
    --depth_;
    return reason;
  }

  std::string ForEachLogged(std::string (*statements)(const Table&)) const {
    std::string script;
    for (const Table* table : logged_) script += statements(*table);
    return script;
  }

  SqliteConnection connection_;
  int depth_ = 0;
  std::string last_error_;
  std::vector<const Table*> logged_;  // The tables of the open transaction; none stands for all.
};

}  // namespace

Result<std::unique_ptr<Driver>> OpenSqlite(const std::filesystem::path& file,
                                           IfMissing if_missing) {
  auto driver = std::make_unique<SqliteDriver>();
  if (Status opened = driver->Open(file, if_missing); opened.failed()) return opened;
  return std::unique_ptr<Driver>(std::move(driver));
}

}  // namespace kevo

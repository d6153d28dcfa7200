/*
 * Implements the module's driver and its named locks over one main connection, plus a second one
 * while a transaction over given tables is open. Run picks a route by the statement's text: a
 * procedure call, a write that names none of the covered tables, or everything else. Such writes
 * go through the second connection, where they are committed one by one and outlive a rollback.
 * Cover keeps the covered tables, the cached routes and the second connection in step, so Begin,
 * Commit and Rollback all pass through it.
 */
#include "platform/drivers/odbc/odbc_driver.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "platform/data/named_locks.h"
#include "platform/drivers/dialect.h"
#include "platform/drivers/odbc/odbc_connection.h"
#include "platform/drivers/procedure_registry.h"
#include "platform/runtime/format.h"

namespace kevo {
namespace {

class OdbcDriver final : public Driver, public NamedLocks {
 public:
  explicit OdbcDriver(std::string connection_string)
      : connection_string_(std::move(connection_string)) {}

  Status Open() { return main_.Open(connection_string_); }

  Status Run(const Statement& statement, Reply& reply) override {
    const Route& route = RouteOf(statement.text);
    if (route.procedure) return Call(*route.procedure, statement, reply);
    // A route is marked apart only while apart_ is open, and Cover drops the routes before closing
    // it, so apart_ holds a connection here.
    return (route.apart ? *apart_ : main_).Run(statement, reply);
  }

  std::string_view concatenation() const override { return main_.engine().concatenation; }

  // A lost second connection does not count: its statements fail, and the end of the transaction
  // discards it.
  bool lost() const override { return main_.lost(); }

  Result<std::vector<std::string>> TableNames() override {
    return main_.RunNative(main_.engine().table_names);
  }

  Result<std::vector<std::string>> UnreadableTableNames() override {
    return main_.RunNative(main_.engine().unreadable_table_names);
  }

  Status CreateTable(const Table& table) override {
    const Engine& engine = main_.engine();
    std::vector<std::string> script = CreateStatements(table, engine.definition);
    for (const Column& column : table.columns) {
      if (column.type != Column::kRowNumberCopy) continue;
      // The triggers follow the statements for the table, as they are defined on it.
      std::ranges::move(engine.copy_row_number(table, column), std::back_inserter(script));
    }
    for (const std::string& create : script) {
      // The first failure ends the script, and this method does not undo what has already run.
      if (const auto created = main_.RunNative(create); created.failed()) return created.status();
    }
    return {};
  }

  void Register(std::string_view name, StoredProcedure procedure) override {
    procedures_.Add(name, std::move(procedure));
  }

  Status BeginGroup() override {
    Status status = main_.RunNative(main_.engine().begin_group).status();
    // OpenApart reads this flag to bring a connection opened within the group into it.
    in_group_ = status.ok();
    return status;
  }

  Status EndGroup() override {
    in_group_ = false;
    return main_.RunNative(main_.engine().end_group).status();
  }

  Status Begin(std::span<const Table* const> tables) override {
    // Without tables the transaction covers every statement, and no second connection is opened.
    Status status = tables.empty() ? Status() : OpenApart();
    if (status.ok()) status = main_.Begin();
    // After a failure this also discards a second connection that was already opened.
    Cover(status.ok() ? tables : std::span<const Table* const>());
    return status;
  }

  Status Commit() override {
    // Closes the second connection before the main transaction ends; its writes are already
    // committed.
    Cover({});
    return main_.Commit();
  }

  Status Rollback() override {
    Cover({});
    return main_.Rollback();
  }

  Result<bool> TryLock(std::string_view name) override {
    return TakeLock(main_.engine().try_lock, name);
  }

  Result<bool> Lock(std::string_view name) override { return TakeLock(main_.engine().lock, name); }

  Result<bool> LockShared(std::string_view name) override {
    return TakeLock(main_.engine().lock_shared, name);
  }

  Result<bool> LockInTransaction(std::string_view name) override {
    return TakeLock(main_.engine().lock_in_transaction, name);
  }

  Status Unlock(std::string_view name) override {
    return RunWithLockName(main_.engine().unlock, name).status();
  }

  Status UnlockShared(std::string_view name) override {
    return RunWithLockName(main_.engine().unlock_shared, name).status();
  }

 private:
  struct Route {
    std::optional<std::string> procedure;  // Set for an EXEC or CALL.
    bool apart = false;
  };

  const Route& RouteOf(std::string_view text) {
    if (const auto found = routes_.find(text); found != routes_.end()) return found->second;
    // The text is parsed once and the answer kept until the next Cover, because `apart` depends on
    // the tables covered at the time.
    Route route = {CalledProcedure(text), apart_ && WritesApartFrom(text, covered_)};
    return routes_.emplace(text, std::move(route)).first->second;
  }

  Result<bool> TakeLock(std::string_view text, std::string_view name) {
    const auto taken = RunWithLockName(text, name);
    if (taken.failed()) return taken.status();
    // A row means that the lock was taken, and no row that it was not. An empty text selects
    // nothing either, but there the engine has no such lock and the caller may go on.
    return !taken->empty() || text.empty();
  }

  Result<std::vector<std::string>> RunWithLockName(std::string_view text, std::string_view name) {
    // If asking fails, this stays unset and the next lock asks again. With the space "a:" the name
    // "b" is sent as "a:b". Locks are taken on main_, so they belong to its session and its
    // transaction.
    if (!lock_space_) {
      const auto space = main_.RunNative(main_.engine().lock_space);
      if (space.failed()) return space.status();
      lock_space_ = space->empty() ? "" : space->front();
    }
    return RunWithName(text, Concat(*lock_space_, name));
  }

  Result<std::vector<std::string>> RunWithName(std::string_view text, std::string_view name) {
    const Cell values[] = {ToCell(name)};
    return main_.RunNative(text, values);
  }

  // `name` is a copy because a procedure may begin a transaction, which forgets the routes.
  Status Call(std::string name, const Statement& statement, Reply& reply) {
    // A procedure on the server takes precedence over a registered one of the same name. The
    // server is asked at each call, so one created meanwhile is found.
    const auto found = RunWithName(main_.engine().find_procedure, name);
    if (found.failed()) return found.status();
    return found->empty() ? procedures_.Call(name, statement.values) : main_.Run(statement, reply);
  }

  Status OpenApart() {
    Status opened = apart_.emplace().Open(connection_string_);
    // Outside a group the new connection needs nothing more; within one it gets the same opening
    // statement as main_.
    if (opened.failed() || !in_group_) return opened;
    return apart_->RunNative(main_.engine().begin_group).status();
  }

  void Cover(std::span<const Table* const> tables) {
    covered_.assign(tables.begin(), tables.end());
    routes_.clear();
    if (tables.empty()) apart_.reset();
  }

  std::string connection_string_;
  OdbcConnection main_;
  std::optional<OdbcConnection> apart_;  // Open during a transaction over `covered_` only.
  // These are borrowed pointers, so the tables have to outlive the transaction.
  std::vector<const Table*> covered_;
  std::map<std::string, Route, std::less<>> routes_;
  ProcedureRegistry procedures_;
  std::optional<std::string> lock_space_;  // Asked for with the first lock.
  bool in_group_ = false;
};

}  // namespace

Result<std::unique_ptr<Driver>> OpenOdbc(std::string connection_string) {
  auto driver = std::make_unique<OdbcDriver>(std::move(connection_string));
  // A driver that cannot connect is destroyed here, so a caller receives either a connected one or
  // the reason.
  if (Status opened = driver->Open(); opened.failed()) return opened;
  return std::unique_ptr<Driver>(std::move(driver));
}

}  // namespace kevo

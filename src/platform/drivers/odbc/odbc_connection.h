#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/data/driver.h"
#include "platform/drivers/odbc/engine.h"
#include "platform/drivers/odbc/odbc_statement.h"

namespace kevo {

// One connection to a server, which runs the module's statements, each shape prepared only once.
// Outside a transaction each is committed on its own.
//
// A lost connection is never opened again: nobody knows whether its last statement was committed,
// so nothing may be built on it.
class OdbcConnection {
 public:
  OdbcConnection() = default;
  ~OdbcConnection();

  Status Open(std::string_view connection_string);
  // Known once it is open.
  const Engine& engine() const { return *engine_; }
  bool lost() const { return loss_.failed(); }

  Status Run(const Statement& statement, Reply& reply);
  // A statement in the server's own dialect; an empty one does nothing. The result is every value
  // selected.
  Result<std::vector<std::string>> RunNative(std::string_view text,
                                             std::span<const Cell> values = {});

  // If the server drops the transaction, every statement fails until it is ended.
  Status Begin();
  Status Commit();
  Status Rollback() { return End(SQL_ROLLBACK); }

 private:
  enum class Transaction { kNone, kOpen, kDropped };

  Status Connect(std::string_view connection_string);
  Status FindEngine();
  Result<OdbcStatement*> Prepared(const Statement& statement);
  Status ReadRowNumber(Reply& reply);
  Status End(SQLSMALLINT completion);
  Status SetAutocommit(SQLULEN mode);

  Status Usable() const;
  // Finds out what a failure has cost, and hands it back.
  Status Assess(Status status);
  bool ConnectionIsDead() const;
  bool TransactionIsAlive();

  Handle environment_{SQL_HANDLE_ENV};
  Handle handle_{SQL_HANDLE_DBC, environment_};
  const Engine* engine_ = nullptr;
  std::map<std::string, std::unique_ptr<OdbcStatement>, std::less<>> prepared_;
  Transaction transaction_ = Transaction::kNone;
  Status loss_;
};

}  // namespace kevo

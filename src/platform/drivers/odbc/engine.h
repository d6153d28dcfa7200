#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/driver.h"
#include "platform/drivers/schema.h"

namespace kevo {

// All that differs from one kind of server to another. Its statements are in the server's dialect.
struct Engine {
  // How the name begins that the server gives itself.
  std::string_view name;
  std::string_view concatenation;
  // Sent on connecting. It bounds the wait for a row that another transaction holds, so that a
  // forgotten one fails a closing instead of hanging it.
  std::string_view settings;

  // One of the module's statements as the server takes it. If that `wants_row_number`, it selects
  // the number, or else `last_row_number` does afterwards.
  std::string (*translate)(const Statement& statement);
  std::string_view last_row_number = {};

  // Selects the names of the tables, in capitals.
  std::string_view table_names;
  // Selects those of the tables that the user may not read and `table_names` leaves out. Empty
  // where it leaves none out.
  std::string_view unreadable_table_names = {};
  // Selects a row if there is a procedure of the name given, which is in capitals.
  std::string_view find_procedure;

  // A failed statement may take its whole transaction with it. `find_mark` selects a row for as
  // long as the transaction lives that began with `mark`. Both are empty where that never happens.
  std::string_view mark = {};
  std::string_view find_mark = {};

  // Between these two a commit need not wait for the disk. The second waits for all of them.
  std::string_view begin_group = {};
  std::string_view end_group = {};

  // `try_lock` selects a row if it has taken the lock of the name given. `lock` does the same after
  // waiting for it as long as a statement waits for a row, `lock_shared` after waiting so for a
  // share of it, and `lock_in_transaction` takes a lock that the server gives back when the
  // transaction ends. All are empty where the server has no such locks, and then nobody is kept
  // out. The name that they are given begins with what `lock_space` selects: the same for every
  // connection to the same tables, whoever connects.
  std::string_view lock_space = {};
  std::string_view try_lock = {};
  std::string_view lock = {};
  std::string_view lock_shared = {};
  std::string_view lock_in_transaction = {};
  std::string_view unlock = {};
  std::string_view unlock_shared = {};

  ColumnDefinition definition;
  // The statements, each sent on its own, that create the trigger giving `copy` the number of a new
  // row.
  std::vector<std::string> (*copy_row_number)(const Table& table, const Column& copy);
};

extern const Engine kInformix;
extern const Engine kPostgreSql;
extern const Engine kSqlServer;

// Whether `statement` inserts a row that brings its own row number.
inline bool GivesRowNumber(const Statement& statement) {
  const Table* table = statement.inserts_into;
  return table != nullptr && table->row_number() != nullptr && !statement.wants_row_number;
}

}  // namespace kevo

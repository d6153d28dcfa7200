#pragma once

#include <span>
#include <string_view>

#include "platform/data/driver.h"
#include "platform/drivers/odbc/handle.h"

namespace kevo {

// One statement in the server's own dialect, prepared once and run many times.
class OdbcStatement {
 public:
  explicit OdbcStatement(const Handle& connection) : handle_(SQL_HANDLE_STMT, connection) {}

  Status Prepare(std::string_view text);
  // Reads every row, so that the connection is free again afterwards.
  Status Run(std::span<const Cell> values, Reply& reply);

 private:
  Status Execute(std::span<const Cell> values);
  Status ReadResults(Reply& reply);
  Status ReadResult(Reply& reply);

  Handle handle_;
};

}  // namespace kevo

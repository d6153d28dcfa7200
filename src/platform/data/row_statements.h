#pragma once

#include <string>
#include <string_view>

#include "platform/data/table.h"

namespace kevo {

// The texts of the statements that read and write one table's rows, composed once.
struct RowStatements {
  explicit RowStatements(const Table& table);

  // Selected in place of "*", so that rows arrive in the declared order whatever the join.
  std::string columns;
  std::string where_key;
  std::string fetch;
  std::string insert;
  std::string insert_unnumbered;  // Leaves the row number to the database.
  std::string remove;
};

// `select` with `columns` in place of its first "*" or "TABLE.*".
std::string ReplaceStar(std::string_view select, std::string_view columns);

}  // namespace kevo

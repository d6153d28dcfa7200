#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/cell.h"
#include "platform/data/status.h"
#include "platform/data/table.h"

namespace kevo {

// A statement in SQL Server's dialect, with a "?" for each value.
struct Statement {
  std::string_view text;
  std::span<const Cell> values = {};
  // Set for the insert of a single row, which carries a value for its row number unless
  // `wants_row_number`.
  const Table* inserts_into = nullptr;
  bool wants_row_number = false;
};

struct Reply {
  std::size_t rows() const { return width == 0 ? 0 : cells.size() / width; }
  // Every cell, as CellText spells it.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts(cells.size());
    std::size_t position = 0;
    for (std::string& text : texts) text = CellText(cells.Read(position));
    return texts;
  }

  CellBuffer cells;  // The rows selected, one after another.
  std::size_t width = 0;
  std::int64_t changed = 0;
  std::int64_t row_number = 0;
};

// A procedure of our own that answers to EXEC and CALL.
using StoredProcedure = std::function<Status(const std::vector<std::string>& arguments)>;

// One connection to one database engine. Only Database talks to it.
class Driver {
 public:
  virtual ~Driver() = default;

  // Each statement stands or fails on its own, inside a group or transaction as well.
  virtual Status Run(const Statement& statement, Reply& reply) = 0;

  // The engine's operator for joining two texts.
  virtual std::string_view concatenation() const { return "||"; }

  // Whether the connection is gone for good, so that every statement from now on fails.
  virtual bool lost() const { return false; }

  // The files that hold the database, which nothing else may write; none on a server.
  virtual std::vector<std::filesystem::path> Files() const { return {}; }

  // The tables that the connection may use, in capitals.
  virtual Result<std::vector<std::string>> TableNames() = 0;
  // The tables that it may not read, which TableNames leaves out. None where the engine has no
  // rights.
  virtual Result<std::vector<std::string>> UnreadableTableNames() {
    return std::vector<std::string>();
  }
  virtual Status CreateTable(const Table& table) = 0;
  virtual void Register(std::string_view name, StoredProcedure procedure) = 0;

  // The writes of a group may become durable together, at its end, instead of one by one. Groups do
  // not nest, and a transaction begun inside one ends inside it.
  virtual Status BeginGroup() = 0;
  virtual Status EndGroup() = 0;

  // A transaction over `tables`, or over all when there are none. Writes to other tables outlast
  // its rollback. Transactions do not nest, and a failed Commit or Rollback still ends one.
  virtual Status Begin(std::span<const Table* const> tables) = 0;
  virtual Status Commit() = 0;
  virtual Status Rollback() = 0;
};

}  // namespace kevo

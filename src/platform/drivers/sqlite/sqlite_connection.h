#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/driver.h"
#include "platform/drivers/procedure_registry.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kevo {

// An open SQLite database that runs the module's statements, each shape prepared only once.
class SqliteConnection {
 public:
  // The file must exist unless `create`.
  Status Open(const std::filesystem::path& file, bool create);

  Status Run(const Statement& statement, Reply& reply);
  // Statements in SQLite's own dialect, without values or rows.
  Status RunNative(const std::string& statements);

  bool in_transaction() const;
  // The database's file, absolute; empty for one in memory.
  std::filesystem::path file() const;
  ProcedureRegistry& procedures() { return procedures_; }

 private:
  struct Closer {
    void operator()(sqlite3* handle) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  struct Prepared {
    std::unique_ptr<sqlite3_stmt, Closer> statement;
    std::optional<std::string> procedure;  // Set instead for an EXEC or CALL.
    std::vector<char> blank_bound = {};    // For each value, whether it is still bound to no text.
  };
  struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  Result<Prepared*> Prepare(std::string_view text);
  Status LastError() const;

  std::unique_ptr<sqlite3, Closer> handle_;
  std::unordered_map<std::string, Prepared, TextHash, std::equal_to<>> prepared_;
  ProcedureRegistry procedures_;
};

}  // namespace kevo

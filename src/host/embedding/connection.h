#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/data/database.h"

namespace kevo {

// A database as the user names it: a SQLite file, or "odbc:" and a connection string. A connection
// string may hold a password, so only `shown` ever goes into a message.
class DatabaseName {
 public:
  explicit DatabaseName(std::string name) : name_(std::move(name)) {}

  bool is_file() const { return !SameWord(name_.substr(0, kServer.size()), kServer); }
  std::string shown() const { return is_file() ? name_ : "ODBC"; }
  std::string connection_string() const { return name_.substr(kServer.size()); }

 private:
  static constexpr std::string_view kServer = "odbc:";

  std::string name_;
};

// Writes asterisks in place over every password that `text` would hold as a connection string.
void HideConnectionPasswords(std::span<char> text);

// Both fail with a sentence for the user in the status's detail, and change nothing when they do.

// Opens a database that has the application's tables.
Result<std::unique_ptr<Database>> OpenDatabase(const DatabaseName& name);
// Creates the tables in a database that is new or has none; kDuplicateKey when it has some.
Result<std::unique_ptr<Database>> CreateDatabase(const DatabaseName& name);

}  // namespace kevo

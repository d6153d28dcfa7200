#pragma once

#include <memory>
#include <string>

#include "platform/data/database.h"

namespace kevo {

// A database without tables on the server that ./test starts, for as long as this object lives.
// Without a server the test fails there and then.
class ServerDatabase {
 public:
  ServerDatabase();
  ~ServerDatabase();

  // `more` is added to the connection string.
  std::unique_ptr<Driver> Connect(std::string_view more = "") const;
  // What --db takes, quoted for the shell.
  std::string argument() const { return "'odbc:" + connection_string_ + "'"; }
  std::string password() const;

  // Ends every connection to the database from the server's side.
  void CutConnections();

 private:
  Identifier name_;
  std::string connection_string_;
  Database administration_;
};

}  // namespace kevo

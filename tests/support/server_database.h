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
  // What --db takes, quoted for the shell; `more` as for Connect.
  std::string argument(std::string_view more = "") const;
  std::string password() const;

  // Ends every connection to the database from the server's side.
  void CutConnections();

  // Adds a role with rights to the tables of the database alone, and with a schema of its own
  // name, which the server's default search path puts before the one that holds the tables.
  // Returns what Connect and argument take to connect as that role.
  std::string AddClerk();

 private:
  Identifier name_;
  Identifier clerk_;
  std::string connection_string_;
  Database administration_;
};

}  // namespace kevo

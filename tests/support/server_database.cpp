/*
 * Gives a test its own database on the PostgreSQL server that KEVO_TEST_SERVER describes. The
 * administration connection goes to the postgres database, because a database cannot be dropped
 * from within itself; it creates, cuts off and drops the test's database. Connect opens further
 * drivers to that one, as does AddClerk to set up a second role.
 */
#include "tests/support/server_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "platform/drivers/odbc/odbc_driver.h"
#include "platform/runtime/format.h"

namespace kevo {
namespace {

[[noreturn]] void GiveUp(std::string_view reason) {
  std::cerr << "No test server: " << reason << '\n';
  std::exit(EXIT_FAILURE);
}

std::string Server() {
  const char* server = std::getenv("KEVO_TEST_SERVER");
  if (server == nullptr) GiveUp("run this test through ./test or scripts/with-server");
  return server;
}

std::unique_ptr<Driver> MustOpen(std::string connection_string) {
  Result<std::unique_ptr<Driver>> driver = OpenOdbc(std::move(connection_string));
  if (!driver) GiveUp(driver.status().detail());
  return std::move(*driver);
}

}  // namespace

// Both names share one random number, such as test_123 and test_123_clerk, which keeps tests on
// the same server apart.
ServerDatabase::ServerDatabase()
    : name_(*Identifier::From(Concat("test_", std::random_device()()))),
      clerk_(*Identifier::From(Concat(name_.str(), "_clerk"))),
      connection_string_(Concat(Server(), ";Database=", name_.str())),
      administration_(MustOpen(Server() + ";Database=postgres")) {
  const Result<int> created = administration_.Execute(Sql("CREATE DATABASE ?", name_));
  EXPECT_TRUE(created) << created.status().detail();
}

// A role belongs to the whole server, so each database has a clerk of its own, which goes with it.
ServerDatabase::~ServerDatabase() {
  // The database goes first, because PostgreSQL refuses to drop a role that still owns a schema or
  // holds rights to tables. FORCE ends connections that are still open.
  EXPECT_TRUE(administration_.Execute(Sql("DROP DATABASE ? WITH (FORCE)", name_)));
  EXPECT_TRUE(administration_.Execute(Sql("DROP ROLE IF EXISTS ?", clerk_)));
}

std::unique_ptr<Driver> ServerDatabase::Connect(std::string_view more) const {
  return MustOpen(Concat(connection_string_, ";", more));
}

std::string ServerDatabase::argument(std::string_view more) const {
  return Concat("'odbc:", connection_string_, more.empty() ? "" : ";", more, "'");
}

std::string ServerDatabase::password() const {
  const std::string server = Server();
  // The password must be the last setting in the variable, and contain no equals sign.
  return server.substr(server.rfind('=') + 1);
}

void ServerDatabase::CutConnections() {
  EXPECT_TRUE(administration_.Execute(
      Sql("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE datname = ?",
          name_.str())));
}

std::string ServerDatabase::AddClerk() {
  Database db(Connect());
  EXPECT_TRUE(
      db.Execute(Sql("CREATE ROLE ? LOGIN PASSWORD 'c1erk'; CREATE SCHEMA ? AUTHORIZATION ?",
                     clerk_, clerk_, clerk_)));
  // This grant covers only the tables that exist at this moment, so they have to be created before
  // the clerk is added.
  EXPECT_TRUE(db.Execute(
      Sql("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO ?", clerk_)));
  return Concat("Uid=", clerk_.str(), ";Pwd=c1erk");
}

}  // namespace kevo

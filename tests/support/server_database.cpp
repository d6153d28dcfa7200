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

ServerDatabase::ServerDatabase()
    : name_(*Identifier::From(Concat("test_", std::random_device()()))),
      connection_string_(Concat(Server(), ";Database=", name_.str())),
      administration_(MustOpen(Server() + ";Database=postgres")) {
  const Result<int> created = administration_.Execute(Sql("CREATE DATABASE ?", name_));
  EXPECT_TRUE(created) << created.status().detail();
}

ServerDatabase::~ServerDatabase() {
  EXPECT_TRUE(administration_.Execute(Sql("DROP DATABASE ? WITH (FORCE)", name_)));
}

std::unique_ptr<Driver> ServerDatabase::Connect(std::string_view more) const {
  return MustOpen(Concat(connection_string_, ";", more));
}

std::string ServerDatabase::password() const {
  const std::string server = Server();
  return server.substr(server.rfind('=') + 1);
}

void ServerDatabase::CutConnections() {
  EXPECT_TRUE(administration_.Execute(
      Sql("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE datname = ?",
          name_.str())));
}

}  // namespace kevo

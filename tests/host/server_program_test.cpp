#include "tests/support/program.h"
#include "tests/support/server_database.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

class ServerProgramTest : public testing::Test {
 protected:
  ProgramRun Kevo(const std::string& arguments) {
    return RunKevo(arguments, "KEVO_DB=" + server.argument());
  }

  ScratchFolder folder;
  ServerDatabase server;
};

const std::string kClose = "close --payroll Q M --period 2026 12 01";

TEST_F(ServerProgramTest, SaysWhyItCannotConnectAndNeverShowsThePassword) {
  const struct {
    std::string database;
    const char* message;
  } kCases[] = {
      {server.argument(), "ODBC no tiene la tabla"},
      {server.argument() + "';Pwd=s3cret'", "password authentication failed"},
      {server.argument() + "';Port=1'", "Connection refused"},
      {"'odbc:Driver=Nada PWD=s3cret;Uid=ana'", "Nada PWD=***"},
      {server.argument() + "';Uid=ana,Password={s3cret}'", "ODBC no se puede abrir"},
  };
  for (const auto& c : kCases) {
    const ProgramRun run = RunKevo(kClose + " --db " + c.database);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_THAT(run.output, HasSubstr(c.message));
    EXPECT_THAT(run.output, Not(testing::AnyOf(HasSubstr("s3cret"), HasSubstr(server.password()))));
  }
}

TEST_F(ServerProgramTest, AClosingThatLosesItsConnectionLeavesThePeriodOpenAndCanBeRedone) {
  ASSERT_EQ(Kevo("sample --employees 30").status, 0);
  EXPECT_EQ(Kevo("init").status, 1);
  Database db(server.Connect());
  const Snapshot open(db.driver());
  ASSERT_TRUE(db.Execute(
      Sql("CREATE FUNCTION cut() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN IF (SELECT COUNT(*)"
          " FROM PCID) = 3 THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF; RETURN NEW;"
          " END'; CREATE TRIGGER cut BEFORE UPDATE ON EBE FOR EACH ROW EXECUTE FUNCTION cut()")));

  const ProgramRun lost = Kevo(kClose + " --only CEMBA");
  EXPECT_EQ(lost.status, 1);
  EXPECT_THAT(lost.output, HasSubstr("Se perdió la conexión con el servidor"));
  EXPECT_THAT(ReadLines("kevo.log"), testing::Each(Not(HasSubstr(server.password()))));
  EXPECT_EQ(db.CountRows(Pcid::table()), 3);

  ASSERT_TRUE(db.Execute(Sql("DROP TRIGGER cut ON EBE")));
  EXPECT_EQ(Kevo(kClose + " --only CEMBA --reverse").status, 0);
  EXPECT_EQ(Snapshot(db.driver()).DifferenceFrom(open, {"VSV"}), "");
  EXPECT_EQ(Kevo(kClose + " --only CEMBA").status, 0);
}

}  // namespace
}  // namespace kevo

#include "closing/period_lock.h"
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
  std::string wrong_password = server.argument();
  wrong_password.replace(wrong_password.find(server.password()), server.password().size(),
                         "s3cret");
  const struct {
    std::string database;
    const char* message;
  } kCases[] = {
      {server.argument(), "ODBC no tiene la tabla"},
      {wrong_password, "password authentication failed"},
      {server.argument() + "';Port=1'", "Connection refused"},
      {"'odbc:Driver=Nada PWD=s3cret;Uid=ana'", "Nada PWD=***"},
      {"'Driver=Nada;Pwd=s3cret'", "debe empezar por odbc:"},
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

TEST_F(ServerProgramTest, APeriodIsClosedByOneConnectionAtATime) {
  ASSERT_EQ(Kevo("sample --employees 3").status, 0);
  Database db(server.Connect());
  const Snapshot open(db.driver());
  PayrollPeriod period;
  std::tie(period.TIPO_NOM, period.CLASE_NOM) = std::pair("Q", "M");
  std::tie(period.ANO, period.MES, period.PERIODO) = std::tuple("2026", "12", "01");
  {
    const PeriodLock theirs(db, period);
    const ProgramRun refused = Kevo(kClose);
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.output, HasSubstr("Otro cierre está usando este período"));
    EXPECT_EQ(Snapshot(db.driver()).DifferenceFrom(open, {"VSV"}), "");
  }
  period.CLASE_NOM = "X";
  const PeriodLock of_another_payroll(db, period);
  EXPECT_EQ(Kevo(kClose).status, 0);
}

TEST_F(ServerProgramTest, RightsToTheTablesAreEnoughToCloseAndReverse) {
  ASSERT_EQ(Kevo("sample --employees 30").status, 0);
  Database db(server.Connect());
  const Identifier user = *Identifier::From("clerk");
  ASSERT_TRUE(
      db.Execute(Sql("DROP ROLE IF EXISTS ?; CREATE ROLE ? LOGIN PASSWORD 'c1erk'", user, user)));
  ASSERT_TRUE(db.Execute(
      Sql("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO ?", user)));
  const std::string as_user = " --db " + server.argument() + "';Uid=clerk;Pwd=c1erk'";

  for (const char* how : {" --only CACUM,CPRES", " --only CACUM,CPRES --reverse", ""}) {
    const ProgramRun run = RunKevo(kClose + how + as_user);
    EXPECT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(db.Execute(Sql("UPDATE CPR SET ESTADO = ''")));
  }
  Exv numbered;
  numbered.ID = 7;
  EXPECT_TRUE(Database(server.Connect("Uid=clerk;Pwd=c1erk")).Insert(numbered).ok());
}

}  // namespace
}  // namespace kevo

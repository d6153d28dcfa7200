#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "closing/period_lock.h"
#include "processes/accumulation/history_locks.h"
#include "processes/common/payroll_lock.h"
#include "tests/support/program.h"
#include "tests/support/server_database.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

class ServerProgramTest : public testing::Test {
 protected:
  // `as` says who connects, as ServerDatabase::Connect takes it.
  ProgramRun Kevo(const std::string& arguments, std::string_view as = "") {
    return RunKevo(arguments, "KEVO_DB=" + server.argument(as));
  }

  ScratchFolder folder;
  ServerDatabase server;
};

const std::string kClose = "close --payroll Q M --period 2026 12 01";

// A server that takes a connection and never answers, so that a client waits for as long as it has
// it.
class SilentServer {
 public:
  SilentServer() {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if (bind(listening_, any, size) == 0 && listen(listening_, 1) == 0) {
      getsockname(listening_, any, &size);
      port_ = ntohs(address.sin_port);
    }
  }
  ~SilentServer() {
    close(client_);
    close(listening_);
  }

  int port() const { return port_; }

  bool Connected(int seconds) {
    pollfd waiting = {.fd = listening_, .events = POLLIN, .revents = 0};
    if (poll(&waiting, 1, seconds * 1000) != 1) return false;
    client_ = accept(listening_, nullptr, nullptr);
    return client_ >= 0;
  }

 private:
  int listening_ = socket(AF_INET, SOCK_STREAM, 0);
  int client_ = -1;
  int port_ = 0;
};

std::string CommandLineOf(int pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
  std::string line;
  std::getline(file, line);
  std::ranges::replace(line, '\0', ' ');
  return line;
}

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
      {"'odbc:Driver={Nada;Pwd=s3cret};Uid=ana'", "'Nada;Pwd=***'"},
      {"'odbc:Driver={Nada Pwd=s3cret}'", "'Nada Pwd=***'"},
      {"'odbc:Driver=Nada;Pwd={s3cret" + std::string(20'000, 'A') + "}'", "Nada"},
  };
  for (const auto& c : kCases) {
    const ProgramRun run = RunKevo(kClose + " --db " + c.database);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_THAT(run.output, HasSubstr(c.message));
    EXPECT_THAT(run.output, Not(testing::AnyOf(HasSubstr("s3cret"), HasSubstr(server.password()))));
  }
}

TEST_F(ServerProgramTest, TakesThePasswordOffItsOwnCommandLine) {
  SilentServer silent;
  const int kevo = StartKevo(
      Concat("init --db ", server.argument(), "';Server=127.0.0.1;Port=", silent.port(), "'"));
  ASSERT_TRUE(silent.Connected(60));
  const std::string arguments = CommandLineOf(kevo);
  EXPECT_THAT(arguments, HasSubstr("init --db odbc:"));
  EXPECT_THAT(arguments, Not(HasSubstr(server.password())));
}

// Has the server end the connection of whoever fires `trigger` while `condition` holds. The trigger
// is named "cut", for a test to drop it again.
void EndTheConnectionWhen(Database& db, const Sql& condition, const Sql& trigger) {
  ASSERT_TRUE(db.Execute(
      Sql("CREATE FUNCTION cut() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN IF ? THEN PERFORM"
          " pg_terminate_backend(pg_backend_pid()); END IF; RETURN NEW; END'; CREATE TRIGGER cut ?"
          " FOR EACH ROW EXECUTE FUNCTION cut()",
          condition, trigger)));
}

// How many of the lines hold `text`.
std::ptrdiff_t CountHolding(const Lines& lines, std::string_view text) {
  return std::ranges::count_if(
      lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

TEST_F(ServerProgramTest, AClosingThatLosesItsConnectionLeavesThePeriodOpenAndCanBeRedone) {
  ASSERT_EQ(Kevo("sample --employees 30").status, 0);
  EXPECT_EQ(Kevo("init").status, 1);
  Database db(server.Connect());
  const Snapshot open(db.driver());
  EndTheConnectionWhen(db, Sql("(SELECT COUNT(*) FROM PCID) = 3"), Sql("BEFORE UPDATE ON EBE"));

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

TEST_F(ServerProgramTest, AClosingStopsOnceItsConnectionIsLostAndSaysWhy) {
  ASSERT_EQ(Kevo("sample --employees 60").status, 0);
  Database db(server.Connect());
  EndTheConnectionWhen(db, Sql("(SELECT COUNT(*) FROM HCC) = 5"), Sql("BEFORE INSERT ON HCC"));

  const ProgramRun lost = Kevo(kClose + " --only CACUM,CEMBA");
  EXPECT_EQ(lost.status, 1);
  EXPECT_THAT(lost.output, HasSubstr("Se perdió la conexión con el servidor"));
  EXPECT_THAT(lost.output, Not(HasSubstr("líneas anteriores")));
  const Lines log = ReadLines("kevo.log");
  EXPECT_EQ(
      std::ranges::count_if(log, [](const auto& line) { return line.starts_with("error en"); }), 1);
  EXPECT_THAT(log, Not(Contains(HasSubstr("EJECUTAR PROCESO CEMBA"))));
  EXPECT_EQ(CountHolding(log, "Se perdió la conexión con el servidor"), 1);
}

// Its payables would be dated at no day, or in a month that is closed.
TEST_F(ServerProgramTest, AClosingPostsNothingToAnAccountingPeriodWithoutItsEnd) {
  ASSERT_EQ(Kevo("sample --employees 30").status, 0);
  Database db(server.Connect());
  for (const char* variant : {"CCNOM", "CCNIF"}) {
    ASSERT_TRUE(
        db.Execute(Sql("UPDATE PCI SET ESTADO = CASE WHEN PROCESO = ? THEN 0 ELSE 1 END"
                       " WHERE PROCESO IN ('CCNOM', 'CCNIF')",
                       variant)));
    for (const Sql& undated :
         {Sql("UPDATE CPC SET FECHAFIN = NULL WHERE MES = '12'"),
          Sql("UPDATE CPC SET FECHAFIN = ? WHERE MES = '12'", Date(2026, 11, 20))}) {
      SCOPED_TRACE(Concat(variant, ": ", undated.ToString()));
      ASSERT_TRUE(db.Execute(undated));
      const ProgramRun run = Kevo(kClose);
      EXPECT_EQ(run.status, 1);
      EXPECT_THAT(run.output, HasSubstr(" PERIODO CONTABLE "));
      EXPECT_THAT(run.output, HasSubstr(" ANO 2026 MES 12 COMPAÑIA 01\n"));
      EXPECT_EQ(db.CountRows(Fct::table()), 0);
      EXPECT_EQ(db.CountRows(Mcn::table()), 0);
      EXPECT_TRUE(db.Fetch<Cpr>("Q", "M", "2026", "12", "01")->ESTADO.empty());
    }
  }
}

TEST_F(ServerProgramTest, ASettlementThatLosesItsConnectionSaysSoInItsLog) {
  const struct {
    Sql cut;
    Sql mended;
  } kCases[] = {
      {Sql("BEFORE INSERT ON ACU"), Sql("DROP TRIGGER cut ON ACU")},
      {Sql("BEFORE INSERT ON MBC"), Sql("DROP TRIGGER cut ON MBC")},
      {Sql("BEFORE INSERT ON NVS"), Sql("DROP TRIGGER cut ON NVS")},
      {Sql("BEFORE UPDATE ON BCT"), Sql("DROP TRIGGER cut ON BCT")},
  };
  ASSERT_EQ(Kevo("sample --employees 4").status, 0);
  Database db(server.Connect());
  const Snapshot open(db.driver());
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.cut.ToString());
    EndTheConnectionWhen(db, Sql("true"), c.cut);
    std::filesystem::remove("kevo.log");
    const ProgramRun lost = Kevo("settle --settlement 1");
    EXPECT_EQ(lost.status, 1);
    const std::string loss = "Se perdió la conexión con el servidor";
    EXPECT_EQ(CountHolding(ReadLines("kevo.log"), loss), 1);
    EXPECT_EQ(lost.output.find(loss), lost.output.rfind(loss)) << lost.output;
    ASSERT_TRUE(db.Execute(Sql("?; DROP FUNCTION cut()", c.mended)));
    EXPECT_EQ(Snapshot(db.driver()).DifferenceFrom(open, {"VSV"}), "");
  }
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
    // A host that calls a process on its own is refused the same way.
    const ProgramRun alone =
        RunCommand(Concat(KEVO_GUARDED_HOST, " ", server.argument(), " CEMBA"));
    EXPECT_EQ(alone.output, "CEMBA: 1 Otro cierre está usando este período\n");
    EXPECT_EQ(Snapshot(db.driver()).DifferenceFrom(open, {"VSV"}), "");
  }
  period.CLASE_NOM = "X";
  const PeriodLock of_another_payroll(db, period);
  EXPECT_EQ(Kevo(kClose).status, 0);
}

// The payrolls Q M and Q X of one month, whose movements meet in one row of each history.
void AddTwoPayrolls(TestCompany& company) {
  company.Add<Nom>({{"TIPO_NOM", "Q"}, {"CLASE_NOM", "X"}});
  company.Add({{"CLASE_NOM", "X"}}, company.Only<Cpr>());
  company.Add<Cpt>({{"CONCEPTO", "1001"}});
  company.Add<Pci>({{"PROCESO", "CACUM"}});
  company.AddEmployee("E1");
  company.AddMovement("E1", "1001", 100);
  company.session.glo.CLASE_NOM = "X";
  company.AddEmployee("E2");
  company.AddMovement("E2", "1001", 7);
}

TEST_F(ServerProgramTest, TwoClosingsOfOneMonthTakeTheSharedHistoriesInTurn) {
  TestCompany company(TestCompany::kCalendar, server.Connect());
  AddTwoPayrolls(company);
  // Between its backup and its first write each closing pauses, long enough for the other to come.
  company.Execute(
      Sql("CREATE FUNCTION pause() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN IF NEW.CIERREDE ="
          " ''ACU'' THEN PERFORM pg_sleep(1); END IF; RETURN NEW; END'; CREATE TRIGGER pause"
          " BEFORE INSERT ON PCID FOR EACH ROW EXECUTE FUNCTION pause()"));
  const auto close = [this](std::string_view payroll, std::string_view as) {
    return Kevo(Concat("close --payroll Q ", payroll, " --period 2026 12 01 --only CACUM --log ",
                       payroll, ".log"),
                as);
  };
  // Who has a schema of its own takes the same locks as the owner of the tables.
  const std::string clerk = server.AddClerk();
  std::future<ProgramRun> of_m = std::async(std::launch::async, close, "M", "");
  std::future<ProgramRun> of_x = std::async(std::launch::async, close, "X", clerk);
  for (std::future<ProgramRun>* closing : {&of_m, &of_x}) {
    const ProgramRun run = closing->get();
    ASSERT_EQ(run.status, 0) << run.output;
  }

  // Only the later one found rows to back up, those of the earlier one.
  const std::vector<Pcid> backup = company.All<Pcid>(Sql("CIERREDE IN ('HCC', 'HCM')"));
  ASSERT_THAT(backup, SizeIs(2));
  const Text<4> later = backup[0].CLASE_NOM;
  company.Execute(Sql("UPDATE CPR SET ESTADO = ''"));
  const ProgramRun reversal =
      Kevo(Concat("close --payroll Q ", later, " --period 2026 12 01 --only CACUM --reverse"));
  ASSERT_EQ(reversal.status, 0) << reversal.output;
  const double of_earlier = later == "X" ? 100 : 7;
  EXPECT_EQ(company.Only<Hcc>().VALOR, of_earlier);
  EXPECT_EQ(company.Only<Hcm>().VALOR, of_earlier);
}

// Ends the wait of whoever waits for a lock, as the server does once it has lasted as long as a
// statement may wait.
void EndTheWaitForALock(Database& db) {
  ASSERT_TRUE(db.Execute(
      Sql("CREATE OR REPLACE FUNCTION waiting() RETURNS integer LANGUAGE plpgsql AS 'DECLARE found"
          " integer; BEGIN FOR i IN 1..3000 LOOP SELECT pid INTO found FROM pg_locks WHERE"
          " locktype = ''advisory'' AND NOT granted AND database = (SELECT oid FROM pg_database"
          " WHERE datname = current_database()); IF found IS NOT NULL THEN RETURN found; END IF;"
          " PERFORM pg_sleep(0.01); END LOOP; RETURN NULL; END'")));
  const Result<Wdum> ended = db.Select<Wdum>(Sql("SELECT pg_cancel_backend(waiting())")).First();
  EXPECT_EQ(ended->C1, "1");
}

// The sample's first settlement is accumulated in the period 2026 12 02, which the server gives
// without its end.
TEST_F(ServerProgramTest, ASettlementRefusesItsPeriodWithoutItsEnd) {
  ASSERT_EQ(Kevo("sample --employees 4").status, 0);
  Database db(server.Connect());
  ASSERT_TRUE(db.Execute(Sql("UPDATE CPR SET F_FIN = NULL WHERE PERIODO = '02'")));
  const Snapshot before(db.driver());
  const ProgramRun refused = Kevo("settle --settlement 1");
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.output,
              HasSubstr(" PERIODO SIN FECHA FINAL F_FIN NOMINA QM PERIODO 20261202"));
  EXPECT_EQ(Snapshot(db.driver()).DifferenceFrom(before), "");
}

// A closing holds a share of its payroll's lock, and a settlement the whole lock.
TEST_F(ServerProgramTest, WhoGivesUpWaitingForAnotherRunChangesNothing) {
  const auto month = [](Driver& driver) {
    return LockMonthlyHistories(driver, 2026, 12, HeldLock::kNoWait);
  };
  const auto closing = [](Driver& driver) {
    return LockPayroll(driver, "Q", "M", HeldLock::kWaitShared);
  };
  const auto settlement = [](Driver& driver) {
    return LockPayroll(driver, "Q", "M", HeldLock::kNoWait);
  };
  const struct {
    std::string command;
    std::function<HeldLock(Driver&)> theirs;
    const char* says;
  } kCases[] = {
      {kClose + " --only CACUM", month,
       "Cacum - Otro cierre sigue usando HCC y HCM del mes 202612, Proceso No continuado"},
      {"settle --settlement 1", month,
       "Daca - Otro cierre sigue usando HCC y HCM del mes 202612, Proceso No continuado"},
      {"settle --settlement 1", closing,
       "Daca - Otro cierre sigue usando la nómina QM, Proceso No continuado"},
      {kClose, settlement, "Una liquidación sigue usando esta nómina"},
  };
  ASSERT_EQ(Kevo("sample --employees 4").status, 0);
  Database db(server.Connect());
  const Snapshot before(db.driver());
  for (const auto& c : kCases) {
    const HeldLock theirs = c.theirs(db.driver());
    ASSERT_TRUE(*theirs.held());
    std::future<ProgramRun> waiting =
        std::async(std::launch::async, [&] { return Kevo(c.command); });
    EndTheWaitForALock(db);
    const ProgramRun run = waiting.get();
    EXPECT_EQ(run.status, 1) << c.command;
    EXPECT_THAT(run.output, HasSubstr(Concat(c.says, " Error de la base de datos")));
    EXPECT_EQ(Snapshot(db.driver()).DifferenceFrom(before, {"VSV"}), "") << c.command;
  }
}

// Has the server pause for two seconds whoever inserts the first row into `table` for which
// `condition` holds, with its quotes doubled; a sequence counts outside any transaction. `when` is
// BEFORE the row is in the table, or AFTER, when nobody else may insert its key.
void PauseTheFirstInsert(Database& db, const Sql& table, const Sql& condition = Sql("true"),
                         const Sql& when = Sql("BEFORE")) {
  ASSERT_TRUE(db.Execute(
      Sql("CREATE SEQUENCE first_rows; CREATE FUNCTION pause() RETURNS trigger LANGUAGE plpgsql AS"
          " 'BEGIN IF ? THEN IF nextval(''first_rows'') = 1 THEN PERFORM pg_sleep(2); END IF; END"
          " IF; RETURN NEW; END'; CREATE TRIGGER pause ? INSERT ON ? FOR EACH ROW EXECUTE"
          " FUNCTION pause()",
          condition, when, table)));
}

// Whether another connection has come to the pause, within half a minute.
bool Paused(Database& db) {
  const Sql waited(
      "CREATE FUNCTION paused() RETURNS boolean LANGUAGE plpgsql AS 'BEGIN FOR i IN 1..3000 LOOP"
      " IF EXISTS (SELECT 1 FROM pg_stat_activity WHERE wait_event = ''PgSleep'' AND datname ="
      " current_database() AND pid <> pg_backend_pid()) THEN RETURN true; END IF; PERFORM"
      " pg_stat_clear_snapshot(); PERFORM pg_sleep(0.01); END LOOP; RETURN false; END'");
  return db.Execute(waited) && db.Select<Wdum>(Sql("SELECT paused()")).First()->C1 == "1";
}

// The sample's first settlement falls in the closing's month, and it posts to HCM of that month
// what it posts to HCC of its own period.
TEST_F(ServerProgramTest, AClosingOfTheMonthWaitsForASettlementThatIsWritingItsHistories) {
  ASSERT_EQ(Kevo("sample --employees 4").status, 0);
  Database db(server.Connect());
  // As in a company that has closed before, the closing finds its settings and creates none.
  for (const char* how : {"", " --reverse"}) {
    ASSERT_EQ(Kevo(kClose + " --only CACUM" + how).status, 0);
    ASSERT_TRUE(db.Execute(Sql("UPDATE CPR SET ESTADO = ''")));
  }
  PauseTheFirstInsert(db, Sql("HCM"));

  std::future<ProgramRun> settling = std::async(
      std::launch::async, [this] { return Kevo("settle --settlement 1 --log settle.log"); });
  ASSERT_TRUE(Paused(db));
  const ProgramRun closing = Kevo(kClose + " --only CACUM");
  ASSERT_EQ(closing.status, 0) << closing.output;
  const ProgramRun settled = settling.get();
  ASSERT_EQ(settled.status, 0) << settled.output;

  ASSERT_TRUE(db.Execute(Sql("UPDATE CPR SET ESTADO = ''")));
  const ProgramRun reversal = Kevo(kClose + " --only CACUM --reverse");
  ASSERT_EQ(reversal.status, 0) << reversal.output;
  const Sql of_settlement(
      "SELECT SUM(VALOR) FROM HCC WHERE ANO = '2026' AND MES = '12' AND"
      " PERIODO = '02'");
  const Sql of_month("SELECT SUM(VALOR) FROM HCM WHERE ANO = '2026' AND MES = '12'");
  EXPECT_NE(*db.Scalar(of_settlement), 0);
  EXPECT_EQ(*db.Scalar(of_month), *db.Scalar(of_settlement));
}

// A settlement keeps the settings that it creates from everybody else until it ends, and goes on to
// wait for the histories of its month. A closing of another payroll of that month, which needs one
// of those settings, waits for it before it holds the month.
TEST_F(ServerProgramTest, AClosingOfTheMonthWaitsForTheSettingsThatASettlementCreates) {
  ASSERT_EQ(Kevo("sample --employees 4").status, 0);
  Database db(server.Connect());
  ASSERT_TRUE(db.Execute(
      Sql("CREATE TEMP TABLE x AS SELECT * FROM NOM WHERE CLASE_NOM = 'M'; UPDATE x SET CLASE_NOM"
          " = 'X'; INSERT INTO NOM SELECT * FROM x; CREATE TEMP TABLE y AS SELECT * FROM CPR WHERE"
          " CLASE_NOM = 'M' AND ANO = '2026' AND MES = '12' AND PERIODO = '01'; UPDATE y SET"
          " CLASE_NOM = 'X'; INSERT INTO CPR SELECT * FROM y")));
  ASSERT_TRUE(db.Execute(Sql("DELETE FROM VSV WHERE VARIABLE = 'Fisp:MonedaPais'")));
  PauseTheFirstInsert(db, Sql("VSV"), Sql("NEW.VARIABLE = ''Fisp:MonedaPais''"), Sql("AFTER"));

  std::future<ProgramRun> settling = std::async(
      std::launch::async, [this] { return Kevo("settle --settlement 1 --log settle.log"); });
  ASSERT_TRUE(Paused(db));
  const ProgramRun closing = Kevo("close --payroll Q X --period 2026 12 01 --only CACUM");
  EXPECT_EQ(closing.status, 0) << closing.output;
  const ProgramRun settled = settling.get();
  EXPECT_EQ(settled.status, 0) << settled.output;
}

// The times of day at which rows were written.
const Ignored kTimes = {".HORA", ".FCH_CREA_TIME"};

// Has the server hold whoever is the first to fire `event` on `table` for a row for which
// `condition` holds, with its quotes doubled, until another connection of the database waits for
// a lock, within half a minute. Whoever comes second then waits for what the first holds there.
void HoldTheFirstUntilAnotherWaits(Database& db, const Sql& table, const Sql& condition,
                                   const Sql& event) {
  ASSERT_TRUE(db.Execute(
      Sql("CREATE SEQUENCE held_rows; CREATE FUNCTION hold() RETURNS trigger LANGUAGE plpgsql AS"
          " 'BEGIN IF ? THEN IF nextval(''held_rows'') = 1 THEN FOR i IN 1..3000 LOOP PERFORM"
          " pg_stat_clear_snapshot(); EXIT WHEN EXISTS (SELECT 1 FROM pg_locks JOIN"
          " pg_stat_activity USING (pid) WHERE NOT granted AND datname = current_database() AND"
          " pid <> pg_backend_pid()); PERFORM pg_sleep(0.01); END LOOP; END IF; END IF; RETURN"
          " NEW; END'; CREATE TRIGGER hold BEFORE ? ON ? FOR EACH ROW EXECUTE FUNCTION hold()",
          condition, event, table)));
}

// The sample's first settlement pays off a loan of the payroll Q M, and is closed by the vacation
// step of a closing of its own period, as the second is by one of the first period. Whichever of
// a settlement and a closing comes second, once the first has begun to write, leaves what it
// leaves after the first has ended, and says what it says then.
TEST_F(ServerProgramTest, ASettlementAndAClosingOfItsPayrollTakeTurns) {
  const std::string close_01 = kClose + " --log close.log";
  const std::string close_02 =
      "close --payroll Q M --period 2026 12 02 --only CESTA --log close.log";
  const std::string settle_1 = "settle --settlement 1 --log settle.log";
  const std::string settle_2 = "settle --settlement 2 --log settle.log";
  const struct {
    std::string first;
    Sql table;
    Sql condition;
    Sql event;
    std::string second;
  } kCases[] = {
      {close_01, Sql("PCID"), Sql("NEW.PROCESO = ''CPRES''"), Sql("INSERT"), settle_1},
      {settle_1, Sql("HCM"), Sql("true"), Sql("INSERT"), close_01},
      {close_01, Sql("PCID"), Sql("NEW.PROCESO = ''CESTA''"), Sql("INSERT"), settle_2},
      {settle_2, Sql("LQE"), Sql("true"), Sql("UPDATE"), close_01},
      {close_02, Sql("PCID"), Sql("true"), Sql("INSERT"), settle_1},
      {settle_1, Sql("LQE"), Sql("true"), Sql("UPDATE"), close_02},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.first + " then " + c.second);
    ServerDatabase at_once;
    ServerDatabase in_turn;
    const auto kevo = [](const ServerDatabase& on, const std::string& arguments) {
      return RunKevo(arguments, "KEVO_DB=" + on.argument());
    };
    for (const ServerDatabase* on : {&at_once, &in_turn}) {
      ASSERT_EQ(kevo(*on, "sample --employees 4").status, 0);
    }
    const ProgramRun first_in_turn = kevo(in_turn, c.first);
    const ProgramRun second_in_turn = kevo(in_turn, c.second);

    Database db(at_once.Connect());
    HoldTheFirstUntilAnotherWaits(db, c.table, c.condition, c.event);
    std::future<ProgramRun> first =
        std::async(std::launch::async, kevo, std::cref(at_once), c.first);
    ASSERT_TRUE(Paused(db));
    const ProgramRun second = kevo(at_once, c.second);
    const ProgramRun first_at_once = first.get();
    EXPECT_EQ(first_at_once.output, first_in_turn.output);
    EXPECT_EQ(first_at_once.status, first_in_turn.status);
    EXPECT_EQ(second.output, second_in_turn.output);
    EXPECT_EQ(second.status, second_in_turn.status);
    ASSERT_TRUE(db.Execute(Sql("DROP TRIGGER hold ON ?", c.table)));
    EXPECT_EQ(Snapshot(db.driver()).DifferenceFrom(Snapshot(*in_turn.Connect()), kStamps + kTimes),
              "");
  }
}

// Two clerks in one working folder: the one who comes second writes no line into the first one's
// log, and may name a log of its own.
TEST_F(ServerProgramTest, ARunHasItsLogToItselfWhileItRuns) {
  ASSERT_EQ(Kevo("sample --employees 3").status, 0);
  Database db(server.Connect());
  PauseTheFirstInsert(db, Sql("PCID"));
  std::future<ProgramRun> first =
      std::async(std::launch::async, [this] { return Kevo(kClose + " --only CEMBA"); });
  ASSERT_TRUE(Paused(db));

  const ProgramRun second = Kevo(kClose);
  EXPECT_EQ(second.status, 1);
  EXPECT_THAT(second.output, testing::AllOf(HasSubstr("kevo.log"), HasSubstr("--log")));
  const ProgramRun beside = Kevo(kClose + " --log beside.log");
  EXPECT_THAT(beside.output, HasSubstr("Otro cierre está usando este período"));

  const ProgramRun run = first.get();
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(ReadLines("kevo.log"), Contains(HasSubstr("EJECUTAR PROCESO CEMBA")));
  EXPECT_THAT(ReadLines("kevo.log"), Not(Contains(HasSubstr("Otro cierre"))));
}

// The owner of the tables has them in the schema "public", and the clerk a schema of its own.
TEST_F(ServerProgramTest, APeriodIsClosedByOneRoleAtATime) {
  ASSERT_EQ(Kevo("sample --employees 4").status, 0);
  Database db(server.Connect());
  const std::string clerk = server.AddClerk();
  PauseTheFirstInsert(db, Sql("PCID"));

  std::future<ProgramRun> closing =
      std::async(std::launch::async, [this] { return Kevo(kClose + " --log owner.log"); });
  ASSERT_TRUE(Paused(db));
  const ProgramRun refused = Kevo(kClose + " --log clerk.log", clerk);
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.output, HasSubstr("Otro cierre está usando este período"));
  const ProgramRun closed = closing.get();
  EXPECT_EQ(closed.status, 0) << closed.output;
}

TEST_F(ServerProgramTest, RightsToTheTablesAreEnoughToCloseAndReverse) {
  ASSERT_EQ(Kevo("sample --employees 30").status, 0);
  Database db(server.Connect());
  const std::string clerk = server.AddClerk();

  for (const char* how : {" --only CACUM,CPRES", " --only CACUM,CPRES --reverse", ""}) {
    const ProgramRun run = Kevo(kClose + how, clerk);
    EXPECT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(db.Execute(Sql("UPDATE CPR SET ESTADO = ''")));
  }
  Exv numbered;
  numbered.ID = 7;
  EXPECT_TRUE(Database(server.Connect(clerk)).Insert(numbered).ok());
}

// A role that lacks a right is told which, in the server's words where they are the clearer.
TEST_F(ServerProgramTest, SaysWhichRightARoleLacks) {
  const struct {
    Sql revoked;
    int status;
    const char* says;
  } kCases[] = {
      {Sql("REVOKE ALL ON PCID FROM trainee"), 2,
       "La base de datos ODBC no deja leer la tabla PCID"},
      {Sql("REVOKE INSERT ON VSV FROM trainee"), 1, "permission denied for table vsv"},
  };
  ASSERT_EQ(Kevo("sample --employees 3").status, 0);
  Database db(server.Connect());
  ASSERT_TRUE(
      db.Execute(Sql("DROP ROLE IF EXISTS trainee; CREATE ROLE trainee LOGIN PASSWORD 't1'")));
  const std::string as_trainee = " --db " + server.argument() + "';Uid=trainee;Pwd=t1'";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.says);
    ASSERT_TRUE(db.Execute(
        Sql("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO trainee; ?",
            c.revoked)));
    std::filesystem::remove("kevo.log");
    const ProgramRun run = RunKevo(kClose + as_trainee);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_THAT(run.output, HasSubstr(c.says));
    if (c.status == 1) {
      EXPECT_THAT(ReadLines("kevo.log"), Contains(HasSubstr(c.says)));
    }
  }
}

}  // namespace
}  // namespace kevo

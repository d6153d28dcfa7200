// The whole sample company on the server, held against the same on SQLite.

#include <future>

#include "host/embedding/settlement_module.h"
#include "host/sample/sample.h"
#include "tests/support/program.h"
#include "tests/support/sample_processes.h"
#include "tests/support/server_database.h"

namespace kevo {
namespace {

constexpr int kEmployees = 120;

// The parameter is the accounting variant.
class EnginesTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // A result that rests on the order of an unordered selection now differs for certain.
    on_file.Execute(Sql("PRAGMA reverse_unordered_selects = ON"));
    OnBoth([](TestCompany& company) { return WriteSampleCompany(company.db, kEmployees).ok(); });
  }

  // With the clock standing still, even the stamps come out the same.
  void OnBoth(const std::function<bool(TestCompany&)>& step, const Ignored& ignored = {}) {
    ASSERT_TRUE(step(on_file)) << on_file.log();
    ASSERT_TRUE(step(on_server)) << on_server.db.last_failure().Describe() << on_server.log();
    ASSERT_EQ(on_server.Tables().DifferenceFrom(on_file.Tables(), ignored), "");
  }

  ServerDatabase server;
  TestCompany on_file{TestCompany::kEmpty};
  TestCompany on_server{TestCompany::kEmpty, server.Connect()};
};

TEST_P(EnginesTest, AClosingItsReversalAndASettlementLeaveTheSameTables) {
  Processes processes = SampleProcesses(on_file.db, GetParam());
  OnBoth([&](TestCompany& company) { return company.Close(processes); });
  std::erase(processes, "CCNOM");  // It cannot be reversed.
  OnBoth([&](TestCompany& company) { return company.Reverse(processes); });
  // Only SQLite gives the numbers of the rows just deleted again.
  OnBoth([](TestCompany& company) { return CloseSettlement(company.session, 1); },
         {".ID", ".CNSNVS", ".CNSMCN"});
}

// The second has no lines, and is rolled back.
using SettlementEnginesTest = EnginesTest;
TEST_F(SettlementEnginesTest, AClosedAndARefusedSettlementLeaveTheSameTables) {
  // Only SQLite gives the numbers of the rows just deleted again.
  OnBoth([](TestCompany& company) { return CloseSettlement(company.session, 1); },
         {".ID", ".CNSNVS", ".CNSMCN"});
  OnBoth([](TestCompany& company) { return !CloseSettlement(company.session, 2); });
}

// Moves every other employee, with all that is theirs, to the payroll Q X.
void SplitPayroll(TestCompany& company) {
  for (const Table* table : AllTables()) {
    if (table->Find("EMPLEADO") == nullptr || table->Find("CLASE_NOM") == nullptr) continue;
    company.Execute(Sql("UPDATE ? SET CLASE_NOM = 'X' WHERE SUBSTR(EMPLEADO, 6, 1) IN (?)",
                        *Identifier::From(table->name), Sql("'1','3','5','7','9'")));
  }
  company.Add({{"CLASE_NOM", "X"}}, company.Only<Nom>());
  for (const Cpr& period : company.All<Cpr>()) company.Add({{"CLASE_NOM", "X"}}, period);
}

// How many entries of each kind each run has left. What the backup of the shared histories holds,
// and what the run left in them, depends on which closing came first.
std::vector<std::string> Journals(TestCompany& company) {
  const Sql kinds(
      "SELECT CLASE_NOM || ' ' || PROCESO, CIERREDE, COUNT(*) FROM PCID WHERE CIERREDE NOT IN"
      " ('HCC', 'HCM', 'HCCFIN', 'HCMFIN') GROUP BY CLASE_NOM, PROCESO, CIERREDE"
      " ORDER BY CLASE_NOM, PROCESO, CIERREDE");
  std::vector<std::string> lines;
  for (const Wdum& kind : company.db.Select<Wdum>(kinds)) {
    lines.push_back(Concat(kind.C1, " ", kind.C2, " ", kind.C3));
  }
  return lines;
}

TEST_P(EnginesTest, TwoPayrollsClosedAtOnceEndAsIfClosedInTurn) {
  OnBoth([](TestCompany& company) { return SplitPayroll(company), true; });
  const Processes processes = SampleProcesses(on_file.db, GetParam());
  on_server.Execute(Sql("UPDATE PCI SET ESTADO = CASE WHEN PROCESO IN (?) THEN 0 ELSE 1 END",
                        Sql::List(processes)));

  std::vector<std::future<ProgramRun>> closings;
  for (const char* payroll : {"M", "X"}) {
    const std::string close = Concat("close --db ", server.argument(), " --payroll Q ", payroll,
                                     " --period 2026 12 01 --log ", payroll, ".log");
    closings.push_back(std::async(std::launch::async, RunKevo, close, ""));
  }
  for (std::future<ProgramRun>& closing : closings) {
    const ProgramRun run = closing.get();
    ASSERT_EQ(run.status, 0) << run.output;
  }
  for (const char* payroll : {"M", "X"}) {
    on_file.session.glo.CLASE_NOM = payroll;
    ASSERT_TRUE(on_file.Close(processes)) << on_file.log();
  }

  EXPECT_THAT(Journals(on_server), testing::ContainerEq(Journals(on_file)));
  for (const Sql& total : {Sql("SELECT SUM(VALOR) FROM ACU"), Sql("SELECT SUM(VALOR) FROM HCC"),
                           Sql("SELECT SUM(VALOR) FROM HCM"), Sql("SELECT SUM(VALOR) FROM MCH"),
                           Sql("SELECT SUM(VR_TOTAL) FROM FCT"), Sql("SELECT COUNT(*) FROM MCP")}) {
    EXPECT_EQ(*on_server.db.Scalar(total), *on_file.db.Scalar(total)) << total.text();
  }
  EXPECT_EQ(on_server.db.failures(), 0);
}

INSTANTIATE_TEST_SUITE_P(, EnginesTest, testing::Values("CCNOM", "CCNIF"),
                         [](const auto& variant) { return variant.param; });

}  // namespace
}  // namespace kevo

#include <cstdlib>

#include "closing/process_table.h"
#include "closing/web_entry.h"
#include "host/embedding/connection.h"
#include "tests/support/program.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

TEST(Embedding, AHostInCFindsEveryEntryAndClosesAPeriod) {
  const ScratchFolder folder;
  ASSERT_EQ(RunKevo("sample --db a.db --employees 10").status, 0);
  const std::unique_ptr<Database> db = *OpenDatabase(DatabaseName("a.db"));
  Processes others;
  for (const Pci& process : db->Select<Pci>(ProcessesInOrder())) {
    if (process.PROCESO != "CEMBA" && process.PROCESO != "CCNIF") {
      others.push_back(process.PROCESO.str());
    }
  }

  const std::string command = Concat(KEVO_C_HOST, " a.db \"", FormatProcessList(others), "\"");
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(db->Fetch<Cpr>("Q", "M", "2026", "12", "01")->ESTADO, "1");
  // The sample's 16 active processes, and CCNIF with its stored procedure's row.
  EXPECT_EQ(*db->Scalar(Sql("SELECT COUNT(DISTINCT PROCESO) FROM PCID")), 18);
  // The accounting period that the host gave is part of the vouchers' key.
  EXPECT_THAT(ReadLines("c_host.log"), Contains(" GLOC:CNSTABLA 20261220261201QM0707"));
}

// On its first failure, that of CACUM on a concept that does not exist, the host's error handler
// calls each entry that starts a run, as if to close the period of another list of processes.
TEST(Embedding, NoRunStartsWhileAnotherRunsOnTheThread) {
  const ScratchFolder folder;
  ASSERT_EQ(RunKevo("sample --db a.db --employees 10").status, 0);
  const std::unique_ptr<Database> db = *OpenDatabase(DatabaseName("a.db"));
  ASSERT_TRUE(db->Execute(
      Sql("UPDATE MLQ SET CONCEPTO = '1001X' WHERE CNSMLQ = (SELECT MIN(CNSMLQ) FROM MLQ)")));

  const ProgramRun run =
      RunCommand(Concat(KEVO_GUARDED_HOST, " a.db --inside \"('CACUM','CEMBA','CPRES')\""));
  ASSERT_EQ(run.status, 0) << run.output;
  // Each refusal leaves the count of failures as it was.
  std::string refusals;
  for (const char* entry : {"LIQ2601", "KEVO_WINCIERRE", "CEMBA", "PAANU", "DACA"}) {
    refusals +=
        Concat("inside ", entry, ": 1 No se puede correr ", entry, " mientras corre LIQ2601\n");
  }
  EXPECT_EQ(run.output, refusals + "satisfactory: 0\n");
  // The closing went on with its own list, and ran each of its processes once.
  const std::vector<std::string> log = ReadLines("host.log");
  for (const char* process : {"CACUM", "CEMBA", "CPRES"}) {
    EXPECT_EQ(std::ranges::count(log, Concat(" EJECUTAR PROCESO ", process, " Por App - KEVO ")),
              1);
  }
  EXPECT_EQ(db->Fetch<Cpr>("Q", "M", "2026", "12", "01")->ESTADO, "");
}

}  // namespace
}  // namespace kevo

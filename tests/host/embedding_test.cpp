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

// After the sample's period was closed, the host calls processes of it on their own, each twice,
// and each loan policy of the sample on the loans that it closes, as CPRES would.
TEST(Embedding, AProcessOnItsOwnRefusesWhatAClosingWould) {
  const ScratchFolder folder;
  ASSERT_EQ(RunKevo("sample --db a.db --employees 10").status, 0);
  ASSERT_EQ(RunKevo("close --db a.db --payroll Q M --period 2026 12 01").status, 0);
  const std::unique_ptr<Database> db = *OpenDatabase(DatabaseName("a.db"));
  const std::string twice = Concat(KEVO_GUARDED_HOST,
                                   " a.db CACUM CACUM CEMBA CEMBA CPRES CAUXI PAANU:CONSUMO"
                                   " PAP96:VIVIENDA");
  const std::string closed = " PERIODO CERRADO NOMINA QM PERIODO 20261201";
  const struct {
    Sql change;
    std::string cacum, cemba, cpres, cauxi;
  } kCases[] = {
      {Sql("UPDATE PCI SET REVERSAR = '1'"), closed, closed, closed, closed},
      {Sql("UPDATE PCI SET REVERSAR = '0'"), closed, closed, closed, closed},
      {Sql("UPDATE CPR SET ESTADO = ''"), "Cierre CACUM Ya efectuado NO indico Reversion",
       "Cierre CEMBA Ya efectuado NO indico Reversion",
       "Cierre CPRES Ya efectuado NO indico Reversion",
       "Cierre CAUXI Ya efectuado NO indico Reversion"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.change.ToString());
    ASSERT_TRUE(db->Execute(c.change));
    const Snapshot before(db->driver());
    const ProgramRun run = RunCommand(twice);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output,
              Concat("CACUM: 1 ", c.cacum, "\nCACUM: 2 ", c.cacum, "\nCEMBA: 3 ", c.cemba,
                     "\nCEMBA: 4 ", c.cemba, "\nCPRES: 5 ", c.cpres, "\nCAUXI: 6 ", c.cauxi,
                     "\nPAANU: 7 ", c.cpres, "\nPAP96: 8 ", c.cpres, "\n"));
    EXPECT_EQ(Snapshot(db->driver()).DifferenceFrom(before), "");
    EXPECT_THAT(ReadLines("host.log"), Contains(c.cacum));
  }

  // A reversal asked for by the row runs, and then the process runs once again.
  const Sql accumulated("SELECT COUNT(*) FROM ACU");
  const Decimal rows = *db->Scalar(accumulated);
  ASSERT_TRUE(db->Execute(Sql("UPDATE PCI SET REVERSAR = '1' WHERE PROCESO = 'CACUM'")));
  EXPECT_EQ(RunCommand(Concat(KEVO_GUARDED_HOST, " a.db CACUM")).output, "CACUM: 0 \n");
  EXPECT_LT(*db->Scalar(accumulated), rows);
  ASSERT_TRUE(db->Execute(Sql("UPDATE PCI SET REVERSAR = '0'")));
  EXPECT_EQ(RunCommand(Concat(KEVO_GUARDED_HOST, " a.db CACUM CACUM")).output,
            "CACUM: 0 \nCACUM: 1 Cierre CACUM Ya efectuado NO indico Reversion\n");
  EXPECT_EQ(*db->Scalar(accumulated), rows);
}

}  // namespace
}  // namespace kevo

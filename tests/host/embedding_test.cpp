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

}  // namespace
}  // namespace kevo

#include "host/sample/sample.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "host/embedding/settlement_module.h"
#include "tests/support/properties.h"
#include "tests/support/sample_processes.h"

namespace kevo {
namespace {

constexpr int kEmployees = 120;

class SampleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteSampleCompany(company.db, kEmployees).ok());
    company.faults.sent().clear();
  }

  TestCompany company{TestCompany::kEmpty};
};

TEST_F(SampleTest, ClosesWithoutScanningATableForEachRow) {
  ASSERT_TRUE(company.Close(SampleProcesses(company.db, "CCNOM"))) << company.log();
  ExpectNoRepeatedScans(company, 10);
}

TEST_F(SampleTest, IsUndoneExactlyWithoutScanningATableForEachRow) {
  ExpectExactUndo(company, SampleProcesses(company.db, "CCNIF"));
  ExpectNoRepeatedScans(company, 20);
}

TEST_F(SampleTest, ItsSettlementClosesAlikeBeforeAndAfterThePeriod) {
  const Snapshot open = company.Tables();
  const Globals context = company.session.glo;
  ASSERT_TRUE(company.Close(SampleProcesses(company.db, "CCNOM"))) << company.log();
  ASSERT_TRUE(CloseSettlement(company.session, 1)) << company.log();
  EXPECT_EQ(company.Only<Mbc>(Sql("TABLA = 'LQE'")).VALOR, 4'640'336);
  const Mcp voucher = company.Only<Mcp>(Sql("COMPROBANTE = '25'"));
  EXPECT_EQ(voucher.TOTALDEBITO, 5'507'002.31);
  EXPECT_EQ(voucher.TOTALCREDITO, 5'507'002.31);
  const Snapshot settled_last = company.Tables();

  open.Restore(company.faults.real());
  ASSERT_TRUE(CloseSettlement(company.session, 1)) << company.log();
  company.session.glo = context;
  ASSERT_TRUE(company.Close(SampleProcesses(company.db, "CCNOM"))) << company.log();
  // Numbers go by order, and a later closing clears away the paid loan and the emptied saving.
  const Ignored by_order = {".ID",  ".CNSMCN", ".CNSNVS", ".N_FACTURA", "VSV",
                            "PCID", "MSP",     "PCD",     "AHE"};
  EXPECT_EQ(company.Tables().DifferenceFrom(settled_last, kStamps + by_order), "");
}

// A settlement has no reversal, so what it posted to the month's histories goes with a reversal of
// the month's accumulation, and the log says how much.
TEST_F(SampleTest, AReversalOfTheAccumulationNamesWhatTheSettlementPostedSince) {
  const Globals context = company.session.glo;
  ASSERT_TRUE(company.Close(SampleProcesses(company.db, "CCNOM"))) << company.log();
  ASSERT_TRUE(CloseSettlement(company.session, 1)) << company.log();
  company.session.glo = context;
  ASSERT_TRUE(company.Reverse({"CACUM"})) << company.log();
  EXPECT_THAT(company.log(), HasSubstr("Cacum - Se pierde lo agregado después del cierre a HCM, 24 "
                                       "filas: CANTIDAD 0 HORAS 0 VALOR 5507002.31\n"));
}

// A later version must still read and undo the entries that a closing wrote before it, so they
// stay as they are, field by field, unless a change means to alter them. After such a change,
// write the file again from the lines that the failure lists.
TEST_F(SampleTest, KeepsTheJournalEntriesItHasAlwaysKept) {
  ASSERT_TRUE(company.Close(SampleProcesses(company.db, "CCNOM"))) << company.log();
  std::ifstream pinned(KEVO_SOURCE_FOLDER "/tests/host/sample_journal.txt");
  std::multiset<std::string> kept;
  for (std::string line; std::getline(pinned, line);) kept.insert(line);
  ASSERT_FALSE(kept.empty());
  const std::multiset<std::string> written =
      company.Tables().Lines(Pcid::table(), kStamps + Ignored{".FECHA", ".HORA"});
  std::vector<std::string> missing;
  std::vector<std::string> unexpected;
  std::ranges::set_difference(kept, written, std::back_inserter(missing));
  std::ranges::set_difference(written, kept, std::back_inserter(unexpected));
  EXPECT_THAT(missing, testing::IsEmpty());
  EXPECT_THAT(unexpected, testing::IsEmpty());
}

}  // namespace
}  // namespace kevo

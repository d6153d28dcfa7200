#include "host/sample/sample.h"

#include "closing/process_table.h"
#include "tests/support/properties.h"

namespace kevo {
namespace {

constexpr int kEmployees = 120;

class SampleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteSampleCompany(company.db, kEmployees).ok());
    company.faults.sent().clear();
  }

  // All of the sample's processes, in their order, with one of the two accounting variants.
  Processes AllBut(std::string_view other_variant) {
    Processes names;
    for (const Pci& process : company.db.Select<Pci>(ProcessesInOrder())) {
      if (process.PROCESO != other_variant) names.push_back(process.PROCESO.str());
    }
    return names;
  }

  TestCompany company{TestCompany::kEmpty};
};

TEST_F(SampleTest, ClosesWithoutScanningATableForEachRow) {
  ASSERT_TRUE(company.Close(AllBut("CCNIF"))) << company.log();
  ExpectNoRepeatedScans(company, 10);
}

TEST_F(SampleTest, IsUndoneExactlyWithoutScanningATableForEachRow) {
  ExpectExactUndo(company, AllBut("CCNOM"));
  ExpectNoRepeatedScans(company, 20);
}

}  // namespace
}  // namespace kevo

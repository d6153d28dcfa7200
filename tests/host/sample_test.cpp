#include "host/sample/sample.h"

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

}  // namespace
}  // namespace kevo

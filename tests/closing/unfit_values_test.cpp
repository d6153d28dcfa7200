// Stored values that do not fit their columns, as other programs can leave them.

#include "host/embedding/settlement_module.h"
#include "host/sample/sample.h"
#include "tests/support/sample_processes.h"

namespace kevo {
namespace {

constexpr int kEmployees = 20;

struct Damage {
  const char* name;
  Sql statement;
};

const Damage kDamages[] = {
    {"Movement", Sql("UPDATE MLQ SET CONCEPTO = '1001X' WHERE CONCEPTO = '1001'")},
    {"AccountingRule", Sql("UPDATE CCU SET CONCEPTO = '1001X' WHERE CONCEPTO = '1001'")},
    {"Employee",
     Sql("UPDATE EMP SET EMPLEADO = 'E000001ABCDEFGHIJKLMN' WHERE EMPLEADO = 'E000001'")},
    {"Loan", Sql("UPDATE MSP SET N_PRESTAMO = '2026000000001'"
                 " WHERE N_PRESTAMO = (SELECT MIN(N_PRESTAMO) FROM MSP)")},
};

// GoogleTest finds PrintTo by argument-dependent lookup, so a failing case is reported by its name
// rather than as the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class UnfitValueTest : public testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    // The sample comes first, since the damage is an UPDATE and changes only rows that already
    // exist; the fixture therefore starts from an empty company.
    ASSERT_TRUE(WriteSampleCompany(company.db, kEmployees).ok());
    company.Execute(GetParam().statement);
  }

  TestCompany company{TestCompany::kEmpty};
};

TEST_P(UnfitValueTest, FailsTheClosingAndLeavesThePeriodOpen) {
  EXPECT_FALSE(company.Close(SampleProcesses(company.db, "CCNOM")));
  EXPECT_FALSE(company.period_closed());
  // The log must blame a value, so that a closing that failed for some other reason does not pass.
  EXPECT_THAT(company.log(), HasSubstr("Valor no válido en "));
}

INSTANTIATE_TEST_SUITE_P(, UnfitValueTest, testing::ValuesIn(kDamages),
                         [](const auto& damage) { return std::string(damage.param.name); });

TEST(UnfitSettlementLine, FailsTheSettlement) {
  TestCompany company{TestCompany::kEmpty};
  ASSERT_TRUE(WriteSampleCompany(company.db, kEmployees).ok());
  company.Execute(Sql("UPDATE LQD SET CONCEPTO = '1001X' WHERE CONCEPTO = '1001'"));
  EXPECT_FALSE(CloseSettlement(company.session, 1));
  // This Lqe row has the number that CloseSettlement was given, and the failed call must not leave
  // it at ESTADO 2.
  EXPECT_NE(company.Only<Lqe>(Sql("CNS = 1")).ESTADO, "2");
}

}  // namespace
}  // namespace kevo

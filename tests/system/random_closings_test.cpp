// Random companies through several periods. Each test is named by its seed; the build gives the
// number of seeds as KEVO_SEEDS.

#include "tests/support/properties.h"
#include "tests/support/sample_processes.h"
#include "tests/system/random_company.h"

namespace kevo {
namespace {

constexpr int kPeriods = 4;

// Reopening leaves a blank where a NULL was, and the journal notes the NULLs even of a column that
// a reversal keeps.
const Ignored kOfNulls = {"CPR.ESTADO", "PCID.DETALLEMCP"};

// What must hold whenever every period is closed, as a query for the rows that break it.
struct Invariant {
  const char* rule;
  const char* offenders;
};

// clang-format off
constexpr Invariant kInvariants[] = {
    {"the debits of each voucher equal its credits and its totals",
     "SELECT MCPCNS, SUM(DB), SUM(CR) FROM ("
     "  SELECT MCPCNS, IIF(TIPO = 'DB', VALOR, 0) DB, IIF(TIPO = 'DB', 0, VALOR) CR FROM MCH)"
     " LEFT JOIN MCP USING (MCPCNS) GROUP BY MCPCNS HAVING SUM(DB) <> SUM(CR)"
     " OR SUM(DB) IS NOT IFNULL(TOTALDEBITO, 0) OR SUM(CR) IS NOT IFNULL(TOTALCREDITO, 0)"},
    {"accumulated values equal the movements",
     "SELECT PERIODO, EMPLEADO, CONCEPTO, SUM(VALOR), SUM(HORAS) FROM ("
     "  SELECT PERIODO, EMPLEADO, CONCEPTO, VALOR, HORAS FROM ACU WHERE PROCESO = 'CACUM'"
     "  UNION ALL SELECT PERIODO, EMPLEADO, CONCEPTO, -VALOR, -HORAS FROM MLQ"
     "   WHERE IFNULL(ESTADO, '') IN ('', '2') AND ACUMULA IS NOT 'N')"
     " GROUP BY 1, 2, 3 HAVING SUM(VALOR) <> 0 OR SUM(HORAS) <> 0"},
    {"each employee's summary equals the movements",
     "SELECT PERIODO, EMPLEADO, SUM(NET) FROM ("
     "  SELECT PERIODO, EMPLEADO, VALOR_DEV NET FROM MLQE"
     "  UNION ALL SELECT PERIODO, EMPLEADO, -VALOR_DED FROM MLQE"
     "  UNION ALL SELECT PERIODO, EMPLEADO, IIF(TIPO_C = '1', -VALOR, VALOR) FROM MLQ"
     "   WHERE IFNULL(ESTADO, '') IN ('', '2'))"
     " GROUP BY 1, 2 HAVING SUM(NET) <> 0"},
    {"the cost centres' histories by period equal the movements",
     "SELECT PERIODO, CONCEPTO, SUM(VALOR) FROM (SELECT PERIODO, CONCEPTO, VALOR FROM HCC"
     "  UNION ALL SELECT PERIODO, CONCEPTO, -VALOR FROM MLQ WHERE IFNULL(ESTADO, '') IN ('', '2'))"
     " GROUP BY 1, 2 HAVING SUM(VALOR) <> 0"},
    {"the histories by month equal those by period",
     "SELECT CCOSTO, CONCEPTO, SUM(VALOR) FROM (SELECT CCOSTO, CONCEPTO, VALOR FROM HCC"
     "  UNION ALL SELECT CCOSTO, CONCEPTO, -VALOR FROM HCM) GROUP BY 1, 2 HAVING SUM(VALOR) <> 0"},
    {"the last row of a loan's ledger leaves what the loan still owes",
     "SELECT N_PRESTAMO, MAX(PERIODO), BALANCE, MONTO_T, ACUM_PAG FROM MSP JOIN ("
     "  SELECT N_PRESTAMO, PERIODO, TOTAL(SLD_INI) + TOTAL(VLR_DBT) - TOTAL(VLR_CRD) BALANCE"
     "   FROM PCD GROUP BY 1, 2"
     "  UNION ALL SELECT N_PRESTAMO, PERIODO, TOTAL(SLDINIPRE) + TOTAL(VLR_DBT) - TOTAL(VLR_CRD)"
     "   FROM P96 GROUP BY 1, 2) USING (N_PRESTAMO)"
     " GROUP BY 1 HAVING ABS(IFNULL(MONTO_T, 0) - IFNULL(ACUM_PAG, 0) - BALANCE) > 0.001"},
};
// clang-format on

class RandomClosingTest : public testing::TestWithParam<int> {
 protected:
  void ExpectInvariants() {
    for (const auto& [rule, offenders] : kInvariants) {
      Reply reply;
      const Status status = company.faults.real().Run({offenders}, reply);
      EXPECT_TRUE(status.ok()) << rule << ": " << status.detail();
      EXPECT_THAT(reply.Texts(), IsEmpty()) << rule;
    }
  }

  // In two random lots, so that processes that share a row give it back in either order.
  void ExpectReversalTo(const Snapshot& open, const Processes& processes) {
    Processes lots[2];
    for (const std::string& name : processes) lots[company.dice.Between(0, 1)].push_back(name);
    for (const Processes& lot : lots) {
      EXPECT_TRUE(lot.empty() || company.Reverse(lot)) << company.log();
    }
    EXPECT_EQ(company.Tables().DifferenceFrom(open, kUndone + kOfNulls), "");
    open.Restore(company.faults.real(), {"CNS", "CBTN"});
  }

  void CloseWithAFault(const Processes& processes, int operations) {
    const auto persistence =
        company.dice.OneIn(2) ? FaultyDriver::kOnce : FaultyDriver::kFromThenOn;
    company.faults.CommitEachStatement();
    company.faults.FailOperation(company.dice.Between(1, operations), persistence);
    company.Close(processes);
    company.faults.Heal();
  }

  // Closes three times, the second with a fault, and reverses in between. False when refused.
  bool CloseRepeatedly(const Processes& processes) {
    const Snapshot open = company.Tables();
    company.faults.sent().clear();
    const bool satisfactory = company.Close(processes);
    int operations = 0;
    for (const auto& [statement, times] : company.faults.sent()) operations += times;
    const Snapshot closed = company.Tables();
    EXPECT_EQ(company.period_closed(), satisfactory);
    ExpectReversalTo(open, processes);
    CloseWithAFault(processes, operations);
    ExpectReversalTo(open, processes);
    EXPECT_EQ(company.Close(processes), satisfactory);
    EXPECT_EQ(company.Tables().DifferenceFrom(closed, kRepeated + kOfNulls), "");
    return satisfactory;
  }

  // CCNOM has no reversal, so it runs by itself and only once.
  bool CloseWithStandardAccounting(Processes others) {
    const Snapshot open = company.Tables();
    if (!company.Close({"CCNOM"})) {
      EXPECT_EQ(company.Tables().DifferenceFrom(open, kUndone + kOfNulls), "");
      return false;
    }
    company.ReopenPeriod();
    std::erase(others, "CCNIF");
    return CloseRepeatedly(others);
  }

  RandomCompany company{GetParam()};
};

TEST_P(RandomClosingTest, KeepsTheBooksAndUndoesExactly) {
  const Processes all = SampleProcesses(company.db, "CCNIF");
  for (int period = 1; period <= kPeriods && !HasFailure(); ++period) {
    SCOPED_TRACE(Concat("seed ", GetParam(), ", period ", period));
    company.SettleNextPeriod();
    const bool damaged = period == kPeriods;
    if (damaged) company.Damage();
    company.session.rru.Recreate();
    const bool closed =
        GetParam() % 3 == 0 ? CloseWithStandardAccounting(all) : CloseRepeatedly(all);
    ASSERT_TRUE(closed || damaged) << company.log();
    if (closed) ExpectInvariants();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomClosingTest, testing::Range(0, KEVO_SEEDS));

}  // namespace
}  // namespace kevo

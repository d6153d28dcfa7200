// Every operation of a whole closing, and of its reversal, fails in turn.

#include <cstdlib>

#include "host/sample/sample.h"
#include "tests/support/properties.h"
#include "tests/support/sample_processes.h"
#include "tests/system/net_pay.h"

namespace kevo {
namespace {

constexpr int kShards = 8;

// The shards together fail one operation in `stride`.
FaultPoints SpreadPoints(int shard, int stride) {
  return {.first = 1 + shard * stride, .step = kShards * stride};
}

// Under CI the shards together fail every operation. Elsewhere they take an evenly spread few.
FaultPoints PointsOf(int shard) {
  return SpreadPoints(shard, std::getenv("CI") != nullptr ? 1 : 23);
}

// The smallest sample that has every kind of work, with little regular pay and one cheque.
class WholeClosingTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteSampleCompany(company.db, 6).ok());
    ASSERT_TRUE(company.session.FetchPeriod().ok());
    company.Execute(
        Sql("DELETE FROM MLQ WHERE SUBSTR(CONCEPTO, 2, 1) = '0' AND CONCEPTO <> '1001'"
            " AND NOT (EMPLEADO = 'E000001' AND CONCEPTO IN ('1003', '2001'))"));
    company.Execute(Sql("UPDATE EMP SET FORMA_PAGO = 'CHEQUE' WHERE EMPLEADO = 'E000002'"));
    PayNetAmounts(company);
  }

  TestCompany company{TestCompany::kEmpty};
};

TEST_P(WholeClosingTest, IsSafeWhereAFaultDropsTheProcess) {
  ExpectSafeUnderFaults(company, SampleProcesses(company.db, "CCNIF"), PointsOf(GetParam()));
}

TEST_P(WholeClosingTest, IsSafeWhereEachStatementStays) {
  company.faults.CommitEachStatement();
  ExpectSafeUnderFaults(company, SampleProcesses(company.db, "CCNIF"), PointsOf(GetParam()));
}

TEST_P(WholeClosingTest, PostsAllOrNothingWhereTheAccountingHasNoReversal) {
  const Processes all = SampleProcesses(company.db, "CCNOM");
  const Processes others(all.begin() + 1, all.end());
  const Snapshot open = company.Tables();
  ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
  company.ReopenPeriod();
  const Snapshot accounted = company.Tables();
  ASSERT_TRUE(company.Close(others)) << company.log();
  const Snapshot closed = company.Tables();

  const auto check = [&](bool satisfactory) {
    EXPECT_EQ(company.period_closed(), satisfactory);
    if (!satisfactory) {
      const bool posted = !company.All<Mcp>().empty();
      const Snapshot& expected = posted ? accounted : open;
      ASSERT_TRUE(company.Reverse(others)) << company.log();
      ASSERT_EQ(company.Tables().DifferenceFrom(expected, kUndone + kStamps), "");
      expected.Restore(company.faults.real(), {"CNS", "CBTN"});
      ASSERT_TRUE(company.Close(posted ? others : all)) << company.log();
    }
    EXPECT_EQ(company.Tables().DifferenceFrom(closed, kRepeated), "");
  };
  company.faults.CommitEachStatement();
  ForEveryFault(
      company, open, PointsOf(GetParam()), [&] { return company.Close(all); }, check);
}

using WholeClosingOnScreenTest = WholeClosingTest;

// Every statement fails once the connection is lost, and saying so each time would bury the reason.
TEST_P(WholeClosingTest, StopsOnceItsConnectionIsLost) {
  const Processes processes = SampleProcesses(company.db, "CCNIF");
  const auto check = [&](bool satisfactory) {
    EXPECT_FALSE(satisfactory);
    const Lines log = ReadLines(company.session.rru.path());
    EXPECT_LE(std::ranges::count_if(log,
                                    [](const std::string& line) {
                                      return line.find("Error de la base de datos") != line.npos;
                                    }),
              3)
        << company.log();
  };
  ForEveryFault(company, company.Tables(), SpreadPoints(GetParam(), 23),
                [&] { return company.Close(processes); }, check, {FaultyDriver::kConnectionLost});
}

// On screen, each of those failures would be a stop message to click away.
TEST_F(WholeClosingOnScreenTest, ShowsALostConnectionWithoutAStopForEachFailure) {
  const Processes processes = SampleProcesses(company.db, "CCNIF");
  const Globals context = company.session.glo;  // The windows' picks begin from it.
  const auto attempt = [&] {
    company.session.glo = context;
    company.screen.stops.clear();
    return company.CloseOnScreen(processes);
  };
  const auto check = [&](bool satisfactory) {
    EXPECT_FALSE(satisfactory);
    // One from the process, and one from the run driver's own look at the run register.
    EXPECT_LE(company.screen.stops.size(), 2U) << testing::PrintToString(company.screen.stops);
  };
  ForEveryFault(company, company.Tables(), {.first = 5, .step = 61}, attempt, check,
                {FaultyDriver::kConnectionLost});
}

INSTANTIATE_TEST_SUITE_P(Shards, WholeClosingTest, testing::Range(0, kShards));

}  // namespace
}  // namespace kevo

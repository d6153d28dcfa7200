/*
 * Checks closings and reversals by comparing snapshots taken while the period is open and after a
 * clean closing. ForEveryFault repeats an attempt from one snapshot, failing a later operation in
 * each round. Both undo checks rely on ExpectClosesAgain, which reverses, compares and closes once
 * more. ExpectNoRepeatedScans works from the statements that the faulty driver has counted, so the
 * runs it judges must come before it.
 */
#include "tests/support/properties.h"

#include "platform/drivers/dialect.h"

namespace kevo {
namespace {

// What numbers are drawn from stays after a reversal, so it is wound back for the comparison.
void ExpectClosesAgain(TestCompany& company, const Processes& processes, const Snapshot& open,
                       const Snapshot& closed) {
  ASSERT_TRUE(company.Reverse(processes)) << company.log();
  ASSERT_EQ(company.Tables().DifferenceFrom(open, kUndone), "");
  open.Restore(company.faults.real(), {"CNS", "CBTN"});
  ASSERT_TRUE(company.Close(processes)) << company.log();
  ASSERT_EQ(company.Tables().DifferenceFrom(closed, kRepeated), "");
}

}  // namespace

void ForEveryFault(TestCompany& company, const Snapshot& start, FaultPoints points,
                   const std::function<bool()>& attempt,
                   const std::function<void(bool satisfactory)>& check,
                   std::initializer_list<FaultyDriver::Persistence> persistences) {
  for (const auto persistence : persistences) {
    // There is no upper bound: the rounds end when Heal returns false or when the test has a
    // failure, even one from before the call. With first 2 and step 3, operations 2, 5, 8 and so
    // on fail.
    for (int nth = points.first; !testing::Test::HasFailure(); nth += points.step) {
      // The real driver keeps these statements clear of the fault, which is armed only afterwards.
      start.Restore(company.faults.real());
      company.session.rru.Recreate();
      company.faults.FailOperation(nth, persistence);
      const bool satisfactory = attempt();
      // The fault has to be lifted before the check, whose own closings and snapshots use the same
      // driver.
      if (!company.faults.Heal()) break;
      SCOPED_TRACE(Concat("operation ", nth, persistence == FaultyDriver::kOnce ? "" : " and on",
                          ": ", company.db.last_failure().statement()));
      check(satisfactory);
    }
  }
}

void ExpectExactUndo(TestCompany& company, const Processes& processes) {
  const Snapshot open = company.Tables();
  ASSERT_TRUE(company.Close(processes)) << company.log();
  const Snapshot closed = company.Tables();
  EXPECT_NE(closed.DifferenceFrom(open, {"PCI", "PCID", "CPR", "VSV", "CNS"}), "");
  ExpectClosesAgain(company, processes, open, closed);
}

void ExpectSafeUnderFaults(TestCompany& company, const Processes& processes, FaultPoints points) {
  const Snapshot open = company.Tables();
  ASSERT_TRUE(company.Close(processes)) << company.log();
  const Snapshot closed = company.Tables();

  const auto check_closing = [&](bool satisfactory) {
    EXPECT_EQ(company.period_closed(), satisfactory);
    if (!satisfactory) return ExpectClosesAgain(company, processes, open, closed);
    EXPECT_EQ(company.Tables().DifferenceFrom(closed, kRepeated), "");
  };
  ForEveryFault(
      company, open, points, [&] { return company.Close(processes); }, check_closing);

  const auto check_reversal = [&](bool satisfactory) {
    // An unsatisfactory reversal needs no other treatment than a closing, because
    // ExpectClosesAgain starts by reversing.
    if (!satisfactory) return ExpectClosesAgain(company, processes, open, closed);
    EXPECT_EQ(company.Tables().DifferenceFrom(open, kUndone), "");
  };
  ForEveryFault(
      company, closed, points, [&] { return company.Reverse(processes); }, check_reversal);
}

void ExpectNoRepeatedScans(TestCompany& company, int times) {
  for (const auto& [text, count] : company.faults.sent()) {
    if (count < times || CalledProcedure(text) || text.find("VSV") != std::string::npos) continue;
    Reply plan;
    const std::string explain = "EXPLAIN QUERY PLAN " + Rewrite(text, {"sqlite_master"});
    if (!company.faults.real().Run({explain}, plan).ok()) continue;
    // Read moves `position` on, so `cell` only counts. SQLite starts a plan line with SCAN when it
    // walks a whole table or index, and with SEARCH when it looks rows up.
    for (std::size_t cell = 0, position = 0; cell < plan.cells.size(); ++cell) {
      EXPECT_THAT(CellText(plan.cells.Read(position)), Not(testing::StartsWith("SCAN "))) << text;
    }
  }
}

}  // namespace kevo

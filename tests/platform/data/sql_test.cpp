/*
 * Checks the building of SQL text with its values kept apart, the names allowed into that text,
 * and the stamps that serve as rising keys.
 */
#include "platform/data/conditions.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

TEST(Sql, KeepsValuesOutOfItsTextAndSpellsThemForTheLog) {
  // An Identifier and a nested Sql are spliced into the text and a List gives one mark for each
  // element. The question mark inside the value O'Byrne? must not count as a mark.
  const Sql sql("SELECT * FROM ? WHERE ? AND F = ? AND N IN (?)", *Identifier::From("dbo.P96"),
                Sql("A = ?", "O'Byrne?"), Date(2026, 12, 1), Sql::List(std::vector{1.5, 2.0}));
  EXPECT_EQ(sql.text(), "SELECT * FROM dbo.P96 WHERE A = ? AND F = ? AND N IN (?,?)");
  EXPECT_EQ(sql.ToString(),
            "SELECT * FROM dbo.P96 WHERE A = 'O''Byrne?' AND F = '20261201' AND N IN (1.5,2)");
}

TEST(Identifier, IsOnlyEverAPlainName) {
  for (const char* name : {"", "a b", "a;b", "a--", "1a", "a.", ".a", "a..b", "a'", "a?", "ñ"}) {
    EXPECT_FALSE(Identifier::From(name)) << name;
  }
  EXPECT_EQ(Identifier::From("dbo.SP_Saldos2  ")->str(), "dbo.SP_Saldos2");
}

TEST(Stamps, RiseWithoutWaitingForTheClockEvenPastMidnight) {
  TestCompany company;
  company.clock.now = {Date(2026, 12, 31), kTicksPerDay - 1};
  Stamps& stamps = company.session.stamps;
  // The clock stands still at the last tick, 8639999. The next stamp is one higher under the old
  // date, and only the third moves on to the new day.
  EXPECT_EQ(stamps.Next(DateAndTime), "2026123108639999");
  EXPECT_EQ(stamps.Next(DateAndTime), "2026123108640000");
  EXPECT_EQ(stamps.Next(DateAndTime), "2027010100000001");
}

TEST(Stamps, JumpPastTheGreatestTakenAfterAClashButRetryNothingElse) {
  TestCompany company;
  const StampForm form = [](Date day) { return StampPattern{day.Compact() + "#", 1, "N"}; };
  company.clock.now.time = 99;
  // Tick 99 is taken, so the insert goes past 1500, the greatest ending in N. 7000 ends in X and
  // does not count.
  for (const char* key : {"20261216#99N", "20261216#1500N", "20261216#7000X"}) {
    company.Add<Fct>({{"CNSFCT", key}});
  }
  Fct payable;
  ASSERT_TRUE(company.session.stamps.Insert(payable, "CNSFCT", form).ok());
  EXPECT_EQ(payable.CNSFCT, "20261216#1501N");
  EXPECT_EQ(company.db.failures(), 0);

  company.faults.FailOperation(1, FaultyDriver::kOnce);
  EXPECT_TRUE(company.session.stamps.Insert(payable, "CNSFCT", form).failed());
  // The fault strikes once, so a retry would have stored a fifth row.
  EXPECT_THAT(company.All<Fct>(), SizeIs(4));
}

}  // namespace
}  // namespace kevo

/*
 * Pins down the basic values that the rest of the program calculates with: text of fixed width,
 * dates, times and decimal amounts. The cases lie at the edges, where a plain char array, a
 * calendar without checks or a double would give another answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "tests/support/printers.h"

namespace kevo {
namespace {

TEST(Text, IsCutByCharactersAndIgnoresOnlyTrailingBlanks) {
  EXPECT_EQ(Text<4>("Muñoz").str(), "Muño");
  // The cut comes first and leaves "añ ", whose blank padded() keeps.
  EXPECT_EQ(Text<3>("añ  x").padded(), "añ ");
  EXPECT_EQ(Text<4>("AB"), "AB   ");
  EXPECT_NE(Text<4>("AB"), "ab");
  EXPECT_NE(Text<4>(" AB"), Text<2>("AB"));
  EXPECT_LT(Text<1>(" "), "2");
  // ÷ lies among the lower-case letters of Latin-1, so a plain shift of 32 would turn it into ×.
  // The trailing blank is dropped.
  EXPECT_EQ(Upper("compañía ÷ 1 "), "COMPAÑÍA ÷ 1");
}

TEST(Date, RunsOnPastTheEndOfAMonthAndRefusesImpossibleTexts) {
  EXPECT_EQ(Date(2027, 2, 29).Iso(), "2027-03-01");
  EXPECT_EQ(Date(2028, 3, 0).Dotted(), "29.02.2028");
  // Month 13 of 2026 is January 2027, one December of 31 days later.
  EXPECT_EQ(Date(2026, 13, 1) - Date(2026, 12, 1), 31);
  // There is no date after the last day of 9999; the result is the empty date.
  EXPECT_EQ(Date(9999, 12, 31) + 1, Date());
  EXPECT_EQ(Date::FromIso("2026-12-15 00:00:00"), Date(2026, 12, 15));
  // An empty text is a valid empty date, unlike the texts below, which are refused.
  EXPECT_EQ(Date::FromIso(""), Date());
  EXPECT_EQ(Date::FromIso("2026-12-15T10:30:00.000"), Date(2026, 12, 15));
  for (const char* text : {"2026-02-30", "2026-13-01", "15/12/2026", "2026-12-1x", "2026",
                           "0044-03-15 BC", "10000-01-01", "infinity", "-infinity"}) {
    EXPECT_FALSE(Date::FromIso(text)) << text;
  }
  // Ticks count from 1, so 1 is midnight and the last tick of the day still falls within 23.59.59.
  EXPECT_EQ(FormatTime(1), "00.00.00");
  EXPECT_EQ(FormatTime(kTicksPerDay), "23.59.59");
}

TEST(Decimal, AddsExactlyAtEveryMagnitude) {
  // As doubles the two would add up to 0.30000000000000004.
  EXPECT_EQ(Decimal(0.1) + 0.2, 0.3);
  EXPECT_EQ((Decimal(0.1) + 0.2).ToDouble(), 0.3);
  EXPECT_EQ((Decimal(12'345'678'901'234.56) + 0.01).ToDouble(), 12'345'678'901'234.57);
  // The result has 21 digits, more than a double can hold, so it is compared as text.
  EXPECT_EQ((Decimal(1e15) - 0.000001).ToString(), "999999999999999.999999");
  EXPECT_EQ((Decimal(0.25) - 1).ToString(), "-0.75");
  EXPECT_LT(Decimal(-1.5), -1.25);
  // The whole part is 0 here, so the sign cannot be taken from it.
  EXPECT_LT(Decimal(-0.01), 0);
}

TEST(Decimal, RoundsHalvesAwayFromZero) {
  const struct {
    double value;
    int places;
    const char* rounded;
  } kCases[] = {
      {2.5, 0, "3"},      {-2.5, 0, "-3"},    {1.005, 2, "1.01"},   {-0.995, 2, "-1"},
      {0.499999, 0, "0"}, {1500, -3, "2000"}, {1499.9, -3, "1000"}, {-15, -1, "-20"},
  };
  // The double nearest to 1.005 lies just below it, yet the result is 1.01. Negative places round
  // to the left of the point: with -3, 1500 gives 2000 and 1499.9 gives 1000.
  for (const auto& c : kCases) EXPECT_EQ(Decimal(c.value).Round(c.places).ToString(), c.rounded);
}

TEST(Decimal, MultipliesAndDividesWithOneRounding) {
  EXPECT_EQ(Prorate(100, 7, 15), 46.666667);
  // The exact result is -0.0000005, half of the last of six decimals, and so goes away from zero.
  EXPECT_EQ(Prorate(-1, 1, 2'000'000), -0.000001);
  // The product on the way is 2.7e29; only the final quotient has to be within range.
  EXPECT_EQ(Prorate(9e14, 3e14, -6e14), -4.5e14);
  EXPECT_EQ(Percent(2'345'678.91, 33.33), 781'814.780703);
  EXPECT_EQ(Decimal(-1.5) * -1.5, 2.25);
  EXPECT_FALSE(Divide(1, 0));
}

TEST(Decimal, NeverWrapsRoundOnWildInput) {
  EXPECT_GT(Decimal(1e300) * 1e300, Decimal::kGreatestAmount);
  // A number that is none counts as too large, so one comparison with the greatest amount catches
  // it too.
  EXPECT_GT(Decimal(std::nan("")), Decimal::kGreatestAmount);
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  EXPECT_GT(Decimal(kInfinity), Decimal::kGreatestAmount);
  EXPECT_LT(Decimal(-kInfinity), -Decimal::kGreatestAmount);
  EXPECT_LT(Decimal::Parse("-" + std::string(60, '9')), -Decimal::kGreatestAmount);
  // Reading skips the leading blanks and stops at the x; the seventh decimal, a 5, rounds the
  // sixth up.
  EXPECT_EQ(Decimal::Parse("  12.3456785x"), 12.345679);
  EXPECT_EQ(ToInt("S"), 0);
  EXPECT_EQ(Concat(1e15, " ", -0.0, " ", 0.1), "1000000000000000 0 0.1");
}

}  // namespace
}  // namespace kevo

/*
 * Checks which cells a column accepts unchanged, and how many columns a table may have.
 */
#include "tests/support/test_company.h"

namespace kevo {
namespace {

TEST(Column, FitsOnlyWhatARowCanHoldAsItIs) {
  const Table& concepts = Cpt::table();
  const Column& code = *concepts.Find("CONCEPTO");
  const Column& priority = *concepts.Find("PRIORIDAD");
  // CONCEPTO holds four characters, counted as characters and not bytes, and a number is judged by
  // its digits: 10015 needs five. PRIORIDAD takes whole numbers up to 2147483647, so the text -2.0
  // fits and 1.5 does not.
  const struct {
    const Column& column;
    Cell cell;
    bool fits;
  } kCases[] = {
      {code, "1001", true},
      {code, "1001   ", true},  // Trailing blanks mean nothing.
      {code, "ñ€𝄞x", true},     // Four characters in nine bytes.
      {code, Null(), true},
      {code, "1001X", false},
      {code, " 1001", false},
      {code, "ñ€𝄞xy", false},
      {code, std::int64_t{10015}, false},
      {priority, std::int64_t{2147483647}, true},
      {priority, std::int64_t{2147483648}, false},
      {priority, "7x", false},
      {priority, 1.5, false},
      {priority, "-2.0", true},
      {priority, "nan", false},
  };
  for (const auto& [column, cell, fits] : kCases) {
    EXPECT_EQ(column.Fits(cell), fits) << column.name << " " << CellText(cell);
    EXPECT_EQ(column.CheckFits(cell).ok(), fits);
  }
  EXPECT_EQ(code.CheckFits("1001X").detail(), "Valor no válido en CONCEPTO: 1001X");
}

TEST(TableDeathTest, HasNoMoreColumnsThanARowRecordsTheNullsOf) {
  Table wide;
  // Positions start at 0, so the last column that fits has position kMostColumns - 1 and the next
  // Add ends the process. The empty pattern accepts any message.
  for (std::size_t i = 0; i < kMostColumns; ++i) wide.Add({.name = "C"});
  EXPECT_EQ(wide.columns.back().position, kMostColumns - 1);
  EXPECT_DEATH(wide.Add({.name = "C"}), "");
}

}  // namespace
}  // namespace kevo

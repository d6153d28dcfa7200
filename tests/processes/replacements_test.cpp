/*
 * Runs the CREMP closing and checks the state it leaves on a replacement (Ree) row: "2" once the
 * row's last day has come by the end of the period, "1" when it has begun but runs on, and blank
 * when it has not begun or its employee is left out. A test adds the employee, then the
 * replacement, closes, and reads the rows or the journal tags back. The other tests cover null
 * states, a closing of kind "V" and the undo under injected faults.
 */
#include "tests/support/properties.h"

namespace kevo {
namespace {

void AddReplacement(TestCompany& company, const char* first, const char* last,
                    const char* state = "") {
  company.Add<Ree>({{"EMPLEADO", "E1"}, {"F_INI", first}, {"F_FIN", last}, {"ESTADO", state}});
}

// The period's last day is 15 December: a replacement of the 15th to the 16th gets "1", one of the
// 10th to the 15th gets "2".
TEST(Replacements, RunOrEndByTheLastDayOfThePeriod) {
  const Fields hired_later = {{"Ind_P_Liq", ""}, {"F_ANTIGUEDAD", "2026-12-16"}};
  const Fields hired_last_day = {{"Ind_P_Liq", ""}, {"F_ANTIGUEDAD", "2026-12-15"}};
  const struct {
    const char *name, *first, *last;
    Fields employee;
    const char* state;
  } kCases[] = {
      // clang-format off
      {"ends on the last day",    "2026-12-10", "2026-12-15", {},                "2"},
      {"starts on the last day",  "2026-12-15", "2026-12-16", {},                "1"},
      {"has not started",         "2026-12-16", "2026-12-20", {},                ""},
      {"retired",                 "2026-12-10", "2026-12-15", {{"ESTADO", "R"}}, ""},
      {"hired after the period",  "2026-12-10", "2026-12-15", hired_later,       ""},
      {"hired on the last day",   "2026-12-10", "2026-12-15", hired_last_day,    "2"},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestCompany company;
    company.AddEmployee("E1", c.employee);
    AddReplacement(company, c.first, c.last);
    ASSERT_TRUE(company.Close({"CREMP"})) << company.log();
    EXPECT_EQ(company.Only<Ree>().ESTADO, c.state);
  }
}

TEST(Replacements, TakeANullStateAsBlank) {
  TestCompany company;
  company.AddEmployee("E1", {{"ESTADO", Null()}});
  company.Add<Ree>(
      {{"EMPLEADO", "E1"}, {"F_INI", "2026-12-10"}, {"F_FIN", "2026-12-15"}, {"ESTADO", Null()}});
  ASSERT_TRUE(company.Close({"CREMP"})) << company.log();
  EXPECT_EQ(company.Only<Ree>().ESTADO, "2");
}

TEST(Replacements, AClosingOfReportedValuesLeavesAMarkerThatCanBeReversed) {
  TestCompany company;
  company.AddEmployee("E1");
  AddReplacement(company, "2026-12-10", "2026-12-15");
  ASSERT_TRUE(company.CloseOnScreen({"CREMP"}, "V"));
  EXPECT_THAT(company.Tags(), ElementsAre(""));
  EXPECT_TRUE(company.ReverseOnScreen({"CREMP"}, "V"));
}

TEST(Replacements, AreUndoneExactlyWhateverFails) {
  TestCompany company;
  company.AddEmployee("E1");
  // These rows share their dates and differ in state alone, so an undo that wrote one fixed state
  // back would not pass.
  for (const char* state : {"", "1", "2"})
    AddReplacement(company, "2026-11-20", "2026-12-10", state);
  ExpectSafeUnderFaults(company, {"CREMP"});
}

}  // namespace
}  // namespace kevo

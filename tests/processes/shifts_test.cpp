/*
 * Runs the CTURN closing over an employee's rotation of shifts (Ptu) and checks how the count
 * moves. AddRotation stores the shifts, and Rotation turns them back into one line of text in
 * their CNS order. A closing advances the rotation by one period, restarts it after the last
 * shift, and drops a shift that does not repeat.
 */
#include "tests/support/properties.h"

namespace kevo {
namespace {

struct Shift {
  int periods;
  int counted;
  const char* repeats = "S";
};

// Added last to first, so that only CNS gives their order.
void AddRotation(TestCompany& company, std::string_view employee,
                 const std::vector<Shift>& shifts) {
  company.AddEmployee(employee);
  // The index is unsigned, so it is tested before it is lowered; an empty list adds no shifts.
  for (std::size_t i = shifts.size(); i-- > 0;) {
    company.Add<Ptu>({{"EMPLEADO", employee},
                      {"TIPO_PRO", "T"},
                      {"CNS", i},
                      {"CANT_PRD", shifts[i].periods},
                      {"ACUM_PRD", shifts[i].counted},
                      {"IND_REPITE", shifts[i].repeats}});
  }
}

// Each shift as "counted/periods" and its state.
std::string Rotation(TestCompany& company) {
  std::string text;
  for (const Ptu& shift : company.All<Ptu>()) {
    // Rows are expected in the order they were added, last shift first, so each is put in front of
    // the text.
    text = Concat(shift.ACUM_PRD, "/", shift.CANT_PRD, shift.ESTADO, " ", text);
  }
  return std::string(Clip(text));
}

// Completing a repeating shift leaves the next at 0 until the following closing. One that does not
// repeat becomes 0/0 in state R, and the next counts at once. When the last completes, all go back
// to 0.
TEST(Shifts, MoveOnByOnePeriod) {
  const struct {
    const char* name;
    std::vector<Shift> before;
    const char* after;
  } kCases[] = {
      // clang-format off
      {"the first counts",           {{2, 0}, {1, 0}},      "1/2 0/1"},
      {"the first completes",        {{2, 1}, {1, 0}},      "2/2 0/1"},
      {"the next counts",            {{2, 2}, {2, 0}},      "2/2 1/2"},
      {"the last restarts them all", {{2, 2}, {1, 0}},      "0/2 0/1"},
      {"one leaves, the next counts",{{2, 1, "n"}, {3, 0}}, "0/0R 1/3"},
      {"a single period never moves",{{1, 0}},              "0/1"},
      {"found complete",             {{1, 1}},              "0/1"},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestCompany company;
    AddRotation(company, "E1", c.before);
    ASSERT_TRUE(company.Close({"CTURN"})) << company.log();
    EXPECT_EQ(Rotation(company), c.after);
  }
}

TEST(Shifts, TakeANullStateAsBlank) {
  TestCompany company;
  AddRotation(company, "E1", {{2, 0}, {1, 0}});
  company.Execute(Sql("UPDATE EMP SET ESTADO = NULL"));
  company.Execute(Sql("UPDATE PTU SET ESTADO = NULL"));
  ASSERT_TRUE(company.Close({"CTURN"})) << company.log();
  EXPECT_EQ(Rotation(company), "1/2 0/1");
}

TEST(Shifts, OtherKindsOfClosingLeaveAMarkerThatCanBeReversed) {
  TestCompany company;
  AddRotation(company, "E1", {{2, 0}});
  ASSERT_TRUE(company.CloseOnScreen({"CTURN"}, "V"));
  EXPECT_THAT(company.Tags(), ElementsAre(""));
  EXPECT_TRUE(company.ReverseOnScreen({"CTURN"}, "V"));
}

TEST(Shifts, AreUndoneExactlyWhateverFails) {
  TestCompany company;
  // E1's rotation restarts here and E2's first shift leaves, so the undo covers both.
  AddRotation(company, "E1", {{3, 3}, {2, 1}});
  AddRotation(company, "E2", {{2, 1, "N"}, {3, 0}});
  ExpectSafeUnderFaults(company, {"CTURN"});
}

}  // namespace
}  // namespace kevo

/*
 * Checks the closing CECNC, which spreads the hours paid by movements over the rows of a contract,
 * up to the HORAS of each. A movement belongs to a contract by N_PRESTAMO and by a concept in the
 * contract's grouping. AddContract leaves room for 2 hours in the row that expires first and 8 in
 * the other, and Pay adds the movements.
 */
#include "tests/support/properties.h"

namespace kevo {
namespace {

// Contract C1 of E1 has two rows of 8 hours, alike but for their expiry. The one added second
// expires first and has 6 hours paid.
void AddContract(TestCompany& company) {
  company.AddEmployee("E1");
  company.Add<Cad>({{"AGRUPACION", "HRS"}, {"CONCEPTO", "1310"}});
  Ecnc row;
  row.EMPLEADO = "E1";
  row.NROCONTRATO = "C1";
  row.PAGAHORAS = "1";
  row.AGRUPACION = "HRS";
  row.HORAS = 8;
  company.Add({{"F_VCMT_CONTR", "2027-06-30"}, {"ACUM_PAG", Null()}}, row);
  company.Add({{"F_VCMT_CONTR", "2026-12-31"}, {"ACUM_PAG", 6}}, row);
}

void Pay(TestCompany& company, double hours, std::string_view state = "",
         std::string_view concept_code = "1310") {
  company.AddMovement("E1", concept_code, 0,
                      {{"N_PRESTAMO", "C1"}, {"HORAS", hours}, {"ESTADO", state}});
}

// Of 2.1 hours, 2 fill the first row and 0.1 goes to the second, whose null counts as zero. Of 12,
// the 2 beyond the room of 10 are dropped. Negative hours change nothing.
TEST(ContractHours, FillTheRowsInOrderOfExpiryAndCountEachMovementOnce) {
  const struct {
    double paid, first, second;
    std::vector<std::string> tags;
  } kCases[] = {
      {1, 7, 0, {"PUTECNC"}},
      {2, 8, 0, {"PUTECNC"}},
      {2.1, 8, 0.1, {"PUTECNC", "PUTECNC"}},
      {12, 8, 8, {"PUTECNC", "PUTECNC"}},
      {-1, 6, 0, {""}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.paid);
    TestCompany company;
    AddContract(company);
    Pay(company, c.paid);
    // These three must not count: two by their state, one by a concept outside the grouping.
    Pay(company, 3, "1");
    Pay(company, 3, "5");
    Pay(company, 3, "", "1001");
    ASSERT_TRUE(company.Close({"CECNC"})) << company.log();
    EXPECT_EQ(company.All<Ecnc>()[1].ACUM_PAG, c.first);
    EXPECT_EQ(company.All<Ecnc>()[0].ACUM_PAG, c.second);
    EXPECT_EQ(company.Tags(), c.tags);
  }
}

TEST(ContractHours, AFailedSelectionIsShownWithItsStatement) {
  TestCompany company;
  company.faults.FailStatements("FROM ECNC,EMP");
  EXPECT_FALSE(company.CloseOnScreen({"CECNC"}));
  EXPECT_THAT(company.screen.clipboard, HasSubstr("FROM ECNC,EMP"));
  // An empty clipboard would match any message, so the check before this one is needed.
  EXPECT_THAT(company.screen.stops,
              ElementsAre(AllOf(HasSubstr(" ecnc "), HasSubstr(company.screen.clipboard))));
}

TEST(ContractHours, AreUndoneExactlyWhateverFails) {
  TestCompany company;
  AddContract(company);
  // Five hours touch both rows, 2 and 3, so the undo also has a null to restore.
  Pay(company, 5);
  ExpectSafeUnderFaults(company, {"CECNC"});
}

}  // namespace
}  // namespace kevo

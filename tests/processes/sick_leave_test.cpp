/*
 * Runs the CINCA closing over sick leaves (Ine) and checks the state and the paid hours it leaves.
 * AddLeave stores a leave together with the movement that pays it, and Closed closes the period
 * and lists each leave as state and hours. A paid leave ends up "2" when it is over and "1" while
 * it runs on, and settings change which movements count, whether hours add up, and what a vacation
 * or a retirement does.
 */
#include "tests/support/properties.h"

namespace kevo {
namespace {

class SickLeave : public testing::Test {
 protected:
  // The concept is held here as "inc" while the movements use INC, so the tests depend on a match
  // that ignores case.
  SickLeave() { company.Add<Inc>({{"INCAPC", "EG"}, {"CPTO_INC3", "inc"}}); }

  // A leave from 11 to 15 December, which has 40 hours, with `hours` of them paid in the period.
  void AddLeave(std::string_view employee, double hours, const Fields& fields = {},
                Fields movement = {}) {
    Ine leave;
    leave.EMPLEADO = leave.N_INCAPC = employee;
    leave.INCAPC = "EG";
    leave.F_INI = Date(2026, 12, 11);
    leave.F_FIN = Date(2026, 12, 15);
    // The leave is stored first, since the movement points to it by the CNSINE of the stored row.
    movement.emplace_back("N_PRESTAMO", company.Add(fields, leave).CNSINE);
    movement.emplace_back("HORAS", hours);
    company.AddMovement(employee, "INC", hours * 10, movement);
  }

  // Closes, and gives each leave as "state/hours paid".
  std::vector<std::string> Closed() {
    EXPECT_TRUE(company.Close({"CINCA"})) << company.log();
    std::vector<std::string> leaves;
    for (const Ine& leave : company.All<Ine>()) {
      leaves.push_back(Concat(leave.ESTADO, "/", leave.ACUM_PAG));
    }
    return leaves;
  }

  TestCompany company;
};

// The period ends on the 30th. A leave that ends on the 31st still closes, but one that begins on
// the 31st, or an employee hired then, has to wait. The leave with no paid hours stays open
// although its dates are past.
TEST_F(SickLeave, ClosesByItsDatesWhenThePeriodPaidIt) {
  company.OpenPeriod("02", Date(2026, 12, 16), Date(2026, 12, 30));
  company.AddEmployee("E1");
  company.AddEmployee("NEW", {{"Ind_P_Liq", "0"}, {"F_ANTIGUEDAD", "2026-12-31"}});
  AddLeave("E1", 8, {{"F_FIN", "2026-12-30"}, {"ESTADO", Null()}});
  AddLeave("E1", 8, {{"F_FIN", "2026-12-31"}, {"ESTADO", "1"}});
  AddLeave("E1", 8, {{"F_FIN", "2027-01-01"}});
  AddLeave("E1", 8, {{"F_INI", "2026-12-31"}, {"F_FIN", "2026-12-31"}});
  AddLeave("E1", 0);
  AddLeave("E1", 8, {{"INCAPC", "ZZ"}});
  AddLeave("NEW", 8);
  EXPECT_THAT(Closed(), ElementsAre("2/0", "2/0", "1/0", "/0", "/0", "/0", "/0"));
  EXPECT_THAT(company.log(), HasSubstr("Empleado E1 TIPO INCAPACIDAD indefinido ZZ"));
}

TEST_F(SickLeave, SettingsWidenWhichMovementsPayIt) {
  company.AddEmployee("E1");
  company.Add<Cad>({{"AGRUPACION", "G"}, {"CONCEPTO", "AUX"}});
  AddLeave("E1", 8, {}, {{"ESTADO", "2"}});
  AddLeave("E1", 8, {}, {{"CONCEPTO", "AUX"}});
  EXPECT_THAT(Closed(), ElementsAre("/0", "/0"));
  // The first closing is reversed so that the second starts from the same open leaves with the new
  // settings.
  ASSERT_TRUE(company.Reverse({"CINCA"}));
  company.SetVariable("CINCA:Especie", "S");
  company.SetVariable("CINCA:AGRUP_CPTS", "G");
  EXPECT_THAT(Closed(), ElementsAre("2/0", "2/0"));
}

TEST_F(SickLeave, WithoutConceptsNothingWasPaid) {
  company.Execute(Sql("UPDATE INC SET CPTO_INC3 = ''"));
  // An empty list of concepts would make invalid SQL. With this fault, a closing that sent such a
  // query would fail.
  company.faults.FailStatements("IN()");
  company.AddEmployee("E1");
  AddLeave("E1", 8);
  EXPECT_THAT(Closed(), ElementsAre("/0"));
}

// The factor of 0.5 turns the 40 hours into 20. 12 + 8 reaches 20 and closes, while 12 + 7.9 gives
// 19.9 and stays at "1". Without an Hsl row, 8 hours are enough to close.
TEST_F(SickLeave, StaysOpenUntilItsHoursArePaid) {
  company.SetVariable("Inc:IneAcumPag", "S");
  company.SetVariable("CINCA:ACUMPAG", "S");
  company.Add<Fac>({{"COD_FACTOR", "HALF"}, {"FACTOR", 0.5}});
  company.AddEmployee("E1", {{"COD_FACTOR", "HALF"}});
  company.Add<Hsl>({{"EMPLEADO", "E1"}});
  company.AddEmployee("NO SALARY");
  AddLeave("E1", 8, {{"ACUM_PAG", 12}});
  AddLeave("E1", 7.9, {{"ACUM_PAG", 12}, {"N_INCAPC", "2"}, {"VALOR_ACU", 5}});
  AddLeave("NO SALARY", 8);
  EXPECT_THAT(Closed(), ElementsAre("2/20", "1/19.9", "2/8"));
  EXPECT_EQ(company.All<Ine>()[0].VALOR_ACU, 80);
  // The earlier 5 is replaced, not added to: 7.9 hours at 10 each give 79.
  EXPECT_EQ(company.All<Ine>()[1].VALOR_ACU, 79);
}

TEST_F(SickLeave, IsClosedByAVacationPaidInAdvance) {
  company.SetVariable("Liq:AnticipaAus", "S");
  // The leave runs past the period, to the 20th. A vacation that starts on the 16th, the day after
  // the period, closes it; one that starts on the 15th does not.
  for (const char* leaves_on : {"2026-12-16", "2026-12-15"}) {
    const Emp employee = company.AddEmployee(leaves_on);
    AddLeave(employee.EMPLEADO, 8, {{"F_FIN", "2026-12-20"}});
    company.Add<Vac>({{"EMPLEADO", employee.EMPLEADO},
                      {"F_SAL_R", leaves_on},
                      {"ANOP", "2026"},
                      {"MESP", "12"},
                      {"PRDP", "01"}});
  }
  EXPECT_THAT(Closed(), ElementsAre("2/0", "1/0"));
}

// With CIERRARET on, the leave that had begun by the day of retirement gets its full 40 hours in
// place of the 3 recorded. The one that begins a day later stays open, even though 8 hours were
// paid.
TEST_F(SickLeave, IsClosedWithItsFullHoursOnRetirement) {
  company.AddEmployee("E1", {{"ESTADO", "R"}, {"F_RETIRO", "2026-12-11"}});
  AddLeave("E1", 0, {{"ACUM_PAG", 3}});
  AddLeave("E1", 8, {{"F_INI", "2026-12-12"}});
  EXPECT_THAT(Closed(), ElementsAre("/3", "/0"));
  ASSERT_TRUE(company.Reverse({"CINCA"}));
  company.SetVariable("CINCA:CIERRARET", "S");
  EXPECT_THAT(Closed(), ElementsAre("2/40", "/0"));
}

// Without the setting, the closing leaves just an empty tag as its marker, which the reversal
// accepts.
TEST_F(SickLeave, TakesPartInAClosingOfReportedValuesOnlyIfThePayrollSaysSo) {
  company.AddEmployee("E1");
  AddLeave("E1", 8);
  ASSERT_TRUE(company.CloseOnScreen({"CINCA"}, "V"));
  EXPECT_THAT(company.Tags(), ElementsAre(""));
  ASSERT_TRUE(company.ReverseOnScreen({"CINCA"}, "V"));
  company.SetVariable("CINCA:CIER_VREPQM", "S");
  ASSERT_TRUE(company.CloseOnScreen({"CINCA"}, "V"));
  EXPECT_THAT(company.Tags(), ElementsAre("INE"));
}

TEST_F(SickLeave, IsUndoneExactlyWhateverFails) {
  company.SetVariable("CINCA:CIERRARET", "S");
  company.AddEmployee("E1");
  AddLeave("E1", 8, {{"ESTADO", Null()}});
  company.AddEmployee("E2", {{"ESTADO", "R"}, {"F_RETIRO", "2026-12-14"}});
  AddLeave("E2", 0, {{"ESTADO", "1"}, {"ACUM_PAG", 3}});
  AddLeave("E2", 0, {{"ESTADO", "2"}, {"ACUM_PAG", 7}});
  ExpectSafeUnderFaults(company, {"CINCA"});
}

}  // namespace
}  // namespace kevo

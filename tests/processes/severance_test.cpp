/*
 * Runs the CCESA closing over severance rows (Ces) and checks which become paid, which are added
 * and what is journalled. For an active employee, the amounts of a pending row are compared with
 * the period's movements. For a retired one, the settlement lines pay the previous year's row and
 * create a row for the running year. AddConcepts has to come before a closing, which otherwise
 * refuses to run. One test calls CCESA directly in its settlement mode, and the last ones cover
 * failed statements and the undo.
 */
#include "processes/severance/severance_closing.h"
#include "tests/support/properties.h"

namespace kevo {
namespace {

const Date kRetirement(2026, 12, 10);

// CES and INT pay the running year, CESA and INTA the previous one.
void AddConcepts(TestCompany& company) {
  for (const char* code : {"CES", "INT", "CESA", "INTA"}) company.Add<Cpt>({{"CONCEPTO", code}});
  company.Add<Pce>({{"CPTO_CES1", "CES"}, {"CPTO_CES4", "CESA"}, {"CPTO_INT2", "INT"}});
  // The list is loose on purpose of the checks below: it has a space, names the severance concept
  // CES as well, and includes NONE, which has no concept row.
  company.SetVariable("CCESA:OtrCptsInt", "CES, INTA,NONE");
  for (const char* code : {"CESA", "INTA"})
    company.SetConceptVariable(code, "Ccesa:CptoAnoAnt", "1");
}

void AddPending(TestCompany& company, std::string_view employee, const Fields& fields) {
  Ces row;
  row.EMPLEADO = employee;
  row.F_LIQ = Date(2025, 12, 31);
  row.TIPO = "C";
  row.ESTADO = "2";
  company.Add(fields, row);
}

// Retires an employee with a settlement that accumulates in the period.
Lqe Retire(TestCompany& company, std::string_view employee, const std::vector<Fields>& lines,
           const Fields& more = {}) {
  company.AddEmployee(employee, {{"ESTADO", "R"}, {"F_RETIRO", kRetirement}});
  Lqe settlement;
  settlement.EMPLEADO = employee;
  settlement.F_RETIRO = kRetirement;
  settlement.ESTADO = "1";
  settlement.PER_PRO_ACUM = "20261201";
  // The stored row replaces the local one, so that the lines and the caller get its CNS.
  settlement = company.Add(more, settlement);
  Lqd line;
  line.EMPLEADO = employee;
  line.CNS_LQE = settlement.CNS;
  line.F_RETIRO = kRetirement;
  for (const Fields& fields : lines) company.Add(fields, line);
  return settlement;
}

Fields Line(std::string_view code, double value) { return {{"CONCEPTO", code}, {"VALOR", value}}; }

// Each row as: date, type, state, fund, consolidated amounts and paid amounts.
std::vector<std::string> Rows(TestCompany& company) {
  std::vector<std::string> rows;
  for (const Ces& row : company.All<Ces>()) {
    rows.push_back(Concat(row.F_LIQ.Iso(), " ", row.TIPO, row.ESTADO, row.FNCFONDO, " ",
                          row.CES_CON, "+", row.INT_CON, " ", row.CES_PAG, "+", row.INT_PAG));
  }
  return rows;
}

// Severance is CES 0.1 plus CESA 0.2, and interest is INTA 5. In floating point 0.1 + 0.2 is not
// exactly 0.30, so an exact comparison would fail the first row; a difference of a whole cent must
// still count. With ValidaInt set to "s" or "S", the interest alone decides.
TEST(Severance, APendingRowIsPaidWhenThePeriodPaidItToTheCent) {
  const struct {
    const char* name;
    double severance, interest;
    const char* interest_alone;
    Fields employee;
    const char* state;
  } kCases[] = {
      // clang-format off
      {"both match",             0.30, 5,    "",  {}, "3"},
      {"severance a cent off",   0.31, 5,    "",  {}, "2"},
      {"interest is enough",     0.31, 5,    "s", {}, "3"},
      {"interest a cent off",    0.30, 5.01, "S", {}, "2"},
      {"retired",                0.30, 5,    "",  {{"ESTADO", "R"}}, "2"},
      {"active with no state",   0.30, 5,    "",  {{"ESTADO", Null()}}, "3"},
      {"hired the day before",   0.30, 5,    "",  {{"Ind_P_Liq", ""}, {"F_ANTIGUEDAD", "2026-12-14"}}, "3"},
      {"hired on the last day",  0.30, 5,    "",  {{"Ind_P_Liq", ""}, {"F_ANTIGUEDAD", "2026-12-15"}}, "2"},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestCompany company;
    AddConcepts(company);
    company.SetVariable("CCESA:ValidaInt", c.interest_alone);
    company.AddEmployee("E1", c.employee);
    AddPending(company, "E1", {{"CES_PAG", c.severance}, {"INT_PAG", c.interest}});
    company.AddMovement("E1", "CES", 0.1);
    company.AddMovement("E1", "CESA", 0.2, {{"ESTADO", "1"}});
    company.AddMovement("E1", "INTA", 5);
    // NONE is in the list of interest concepts but is not defined, so its 7 must stay out;
    // otherwise the interest would be 12 and not match.
    company.AddMovement("E1", "NONE", 7);
    ASSERT_TRUE(company.Close({"CCESA"})) << company.log();
    EXPECT_EQ(company.Only<Ces>().ESTADO, c.state);
  }
}

// E1's CES lines of 0.1 and 0.2 make the 0.3 of the new row, while the 50 in state "2" and the 60
// of another retirement date are left out. The row of 31 December 2025 already had 1 paid, and
// CESA's 100 brings it to 101. The older pending row is not touched.
TEST(Severance, ARetirementPaysThePreviousYearAndGetsARowForTheRunningOne) {
  TestCompany company;
  AddConcepts(company);
  Retire(company, "E1",
         {{{"CONCEPTO", "CES"}, {"VALOR", 0.1}, {"VLR_2", 9}},
          Line("CES", 0.2),
          Line("INT", 3),
          Line("CESA", 100),
          Line("INTA", 12),
          {{"CONCEPTO", "CES"}, {"VALOR", 50}, {"ESTADO", "2"}},
          {{"CONCEPTO", "CES"}, {"VALOR", 60}, {"F_RETIRO", "2024-01-31"}}},
         {{"VLR_3", 7}});
  AddPending(company, "E1", {{"F_LIQ", "2025-11-30"}});
  AddPending(company, "E1", {{"CES_CON", 101}, {"CES_PAG", 1}});
  // E2's settlement accumulates in another period and E3's is in state "2", so neither gets a row.
  // E4 has a previous-year payment but no pending row, which is logged without failing the
  // closing.
  Retire(company, "E2", {Line("CES", 1)}, {{"PER_PRO_ACUM", "20261202"}});
  Retire(company, "E3", {Line("CES", 1)}, {{"ESTADO", "2"}});
  Retire(company, "E4", {Line("CESA", 1)});
  ASSERT_TRUE(company.Close({"CCESA"})) << company.log();

  EXPECT_THAT(Rows(company), ElementsAre("2025-11-30 C2 0+0 0+0", "2025-12-31 C3XX 101+0 101+12",
                                         "2026-12-10 P3 0.3+3 0.3+3"));
  const Ces added = company.All<Ces>().back();
  EXPECT_EQ(Concat(added.VLR_LQE3, " ", added.VLR_LQD, " ", added.F_RETIRO), "7 9 10.12.2026");
  EXPECT_THAT(company.Tags(), ElementsAre("ADDCES", "PUTCESCON", "PUTCESCON"));
  EXPECT_THAT(company.log(), HasSubstr("CONSOLIDADAS NO encontradas EMP:Empleado E4"));
}

TEST(Severance, InSettlementModeRecordsTheCurrentSettlementAndJournalsNothing) {
  TestCompany company;
  AddConcepts(company);
  Retire(company, "E2", {Line("CES", 1)});
  Session& session = company.session;
  // The settlement to work on is taken from the session, so its blank PER_PRO_ACUM does not
  // matter. E2's, which accumulates in the period, is passed over.
  session.lqe = Retire(company, "E1", {Line("CESA", 100), Line("INTA", 12), Line("CES", 40)},
                       {{"PER_PRO_ACUM", ""}});
  AddPending(company, "E1", {});
  session.emp.EMPLEADO = "E1";
  session.glo.VARIABLEALFA = "daca";
  session.glo.PRD = "99";
  session.pci.REVERSAR = "1";
  CCESA(session);
  EXPECT_THAT(Rows(company), ElementsAre("2025-12-31 C3XX 0+0 100+12", "2026-12-10 P3 40+0 40+0"));
  EXPECT_THAT(company.Tags(), IsEmpty());
}

TEST(Severance, DoesNotCloseWithoutConcepts) {
  TestCompany company;
  EXPECT_FALSE(company.Close({"CCESA"}));
  EXPECT_THAT(company.log(), HasSubstr("Ccesa - Conceptos de Cesantias no definidos Revise PCE"));
}

TEST(Severance, AFailedStatementIsLoggedAndShown) {
  TestCompany company;
  AddConcepts(company);
  company.session.glo.FILTRADO = "the filter";
  // The fault is chosen by a piece of the statement's text, so the setup above still runs and the
  // closing's own query fails.
  company.faults.FailStatements("FROM LQE,EMP");
  EXPECT_FALSE(company.CloseOnScreen({"CCESA"}));
  // This has to be an assertion that stops the test, as the next check reads the first stop.
  ASSERT_THAT(company.screen.stops, ElementsAre(HasSubstr("SELECT * FROM LQE,EMP")));
  EXPECT_THAT(company.log(), HasSubstr(company.screen.stops[0]));
  EXPECT_EQ(company.screen.clipboard, "the filter");
}

TEST(Severance, IsUndoneExactlyWhateverFails) {
  TestCompany company;
  AddConcepts(company);
  company.AddEmployee("E1");
  AddPending(company, "E1", {});
  Retire(company, "E2", {Line("CESA", 100), Line("INTA", 12), Line("CES", 4), Line("INT", 1)});
  // The closing pays this row, so the undo must bring back the paid 30, the null interest and the
  // fund PV, not a zero or a blank.
  AddPending(company, "E2", {{"CES_PAG", 30}, {"INT_PAG", Null()}, {"FNCFONDO", "PV"}});
  // Rows of other years, which the closing leaves alone.
  AddPending(company, "E1", {{"F_LIQ", "2024-12-31"}, {"ESTADO", "1"}});
  AddPending(company, "E2", {{"F_LIQ", "2024-12-31"}, {"ESTADO", "1"}, {"CES_CON", 7}});
  Retire(company, "E3", {Line("CES", 4)});
  // E3 already has a row on the retirement date, so the closing meets an existing row where it
  // would otherwise add one.
  AddPending(company, "E3", {{"F_LIQ", kRetirement}, {"CES_CON", 2}, {"INT_CON", 3}});
  ExpectSafeUnderFaults(company, {"CCESA"});
}

}  // namespace
}  // namespace kevo

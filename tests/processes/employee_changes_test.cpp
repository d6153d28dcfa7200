/*
 * Closes, and in part reverses, the process CESTA on a small test company and compares the rows
 * that are left. Most cases build on AddRetiree, which stores E1 with all that hangs on the
 * retirement, and on AddSettlement, which stores the settlement that the retiree's severance line
 * refers to by number. A test then bends single columns or variables, runs Close and perhaps
 * Reverse, and reads the tables back. The last tests make chosen statements fail, or hand the
 * company to the shared checks for an exact undo.
 */
#include "tests/support/properties.h"

namespace kevo {
namespace {

// The defaults describe a settlement of E1 still in state 1, in the first period of December 2026.
// The fields in `more` win over them, so a case can move the day or the period by naming that
// column alone.
Lqe AddSettlement(TestCompany& company, const Fields& more = {}) {
  Lqe settlement;
  settlement.EMPLEADO = "E1";
  settlement.ESTADO = "1";
  settlement.PER_PRO_ACUM = "20261201";
  settlement.F_RETIRO = Date(2026, 12, 10);
  return company.Add(more, settlement);
}

// E1, retired on 10 December, with an affiliation and last year's severance, which settlement 1
// pays.
void AddRetiree(TestCompany& company, const Fields& more = {}) {
  // The employee is stored as retired first, then `more` is laid over the row and stored again. In
  // that order a case can replace the R or the dates given here.
  Emp employee = company.AddEmployee("E1", {{"ESTADO", "R"}, {"F_RETIRO", "2026-12-10"}});
  Fill(Emp::table(), employee, more);
  // An ASSERT needs a function that returns void, which is why this helper hands nothing back.
  ASSERT_TRUE(company.db.Put(employee).ok());
  company.Add<Pss>({{"NOVED_RET", "RET"}, {"NOVED_PRD", "PRD"}});
  company.Add<Cat>({{"TIPO_CAT", "I"}, {"F_INI", "2026-12-01"}, {"F_FIN", "2026-12-31"}});
  company.Add<Ese>({{"EMPLEADO", "E1"}, {"SERVICIO", "01"}, {"ESTADO", "S"}, {"NPRDMAS", "2"}});
  company.SetVariable("Vesk:Agrup_Ces_Ant", "CESANT");
  company.Add<Cad>({{"AGRUPACION", "CESANT"}, {"CONCEPTO", "1300"}});
  company.Add<Pce>({{"F_CONSOLIDACION", "2025-12-31"}});
  company.Add<Ces>({{"EMPLEADO", "E1"}, {"F_LIQ", "2025-12-31"}, {"FNCFONDO", "F1"}});
  // The line names settlement 1 before any exists, so the first settlement that a test adds is the
  // one it belongs to.
  company.Add<Lqd>(
      {{"EMPLEADO", "E1"}, {"CNS_LQE", 1}, {"CONCEPTO", "1300"}, {"F_RETIRO", "2026-12-10"}});
}

TEST(EmployeeChanges, SettlementsOfThePeriodCloseWithIt) {
  // Seniority starts on 11 December, the day after the retirement, so the settlement belongs to a
  // contract before the running one.
  const Fields rehired = {{"ESTADO", ""}, {"F_ANTIGUEDAD", "2026-12-11"}};
  // Each case changes as little as it can. "Hired again" and "an earlier contract" differ only in
  // Liq:LiquidaCont: with N the settlement stays in state 1, with a lower-case s it goes to 2 and
  // the fund code becomes XX, while the affiliation stays S in both.
  const struct {
    const char* name;
    Fields employee, settlement;
    const char *settles_contracts, *line_state, *states;
  } kCases[] = {
      // clang-format off
      // The last column: the settlement's state, the affiliation's and the fund code.
      {"a retirement",          {},               {},                              "N", "",  "2 R XX"},
      {"severance in kind",     {},               {},                              "N", "2", "2 R F1"},
      {"a re-settlement",       {},               {{"INDRELIQ", "1"}},             "N", "",  "2 S F1"},
      {"no social security",    {},               {{"INDAFECTSS", "0"}},           "N", "",  "2 S XX"},
      {"of another day",        {},               {{"F_RETIRO", "2026-12-09"}},    "S", "",  "1 S F1"},
      {"of another period",     {},               {{"PER_PRO_ACUM", "20261202"}},  "N", "",  "1 S F1"},
      {"hired again",           rehired,          {},                              "N", "",  "1 S F1"},
      {"an earlier contract",   rehired,          {},                              "s", "",  "2 S XX"},
      {"the running contract",  {{"ESTADO", ""}}, {},                              "S", "",  "1 S F1"},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestCompany company;
    AddRetiree(company, c.employee);
    AddSettlement(company, c.settlement);
    company.SetVariable("Liq:LiquidaCont", c.settles_contracts);
    // The settlement line must exist before its state can be set, hence after AddRetiree. With
    // state 2 the settlement still closes and the affiliation is still retired, but the fund code
    // stays F1.
    company.Execute(Sql("UPDATE LQD SET ESTADO = ?", c.line_state));
    ASSERT_TRUE(company.Close({"CESTA"})) << company.log();
    EXPECT_EQ(Concat(company.Only<Lqe>().ESTADO, " ", company.Only<Ese>().ESTADO, " ",
                     company.Only<Ces>().FNCFONDO),
              c.states);
  }
}

TEST(EmployeeChanges, JournalTheSeveranceFundOfARetirementWithTheRowsContract) {
  TestCompany company;
  AddRetiree(company);
  // Only the severance row carries C7, not the employee or the settlement, so a C7 in the journal
  // can have come from nowhere else.
  company.Execute(Sql("UPDATE CES SET NROCONTRATO = 'C7'"));
  AddSettlement(company);
  ASSERT_TRUE(company.Close({"CESTA"})) << company.log();
  // The entry keeps what is needed to find the row again, with its date in F1, and the fund code
  // F1 that the closing replaced by XX.
  const Pcid entry = company.Only<Pcid>(Sql("CIERREDE = 'CES'"));
  EXPECT_EQ(
      Concat(entry.EMPLEADO, " ", entry.NROCONTRATO, " ", entry.F1.Iso(), " ", entry.CLASEMODULO),
      "E1 C7 2025-12-31 F1");
}

TEST(EmployeeChanges, AChangeOfRegimeClosesTheSettlementsOfAnyPayroll) {
  // The settlements are E1's, while the only employee added is E2: with n the one of this period
  // closes even so. With S it stays in state 1, and its last check then only shows that the
  // reversal left it alone.
  for (const auto& [retires, state] : {std::pair("n", "2"), std::pair("S", "1")}) {
    TestCompany company;
    company.AddEmployee("E2");
    company.SetVariable("Vand:ManjCambioReg", "s");
    company.Add<Vsy>({{"CPTO_PARM", "PARM"}});
    company.SetConceptVariable("PARM", "Lqe:AplicaRet", retires);
    AddSettlement(company);
    // Differs from the first settlement in its period alone, and stays in state 1 in both rounds.
    AddSettlement(company, {{"PER_PRO_ACUM", "20261202"}});
    ASSERT_TRUE(company.Close({"CESTA"})) << company.log();
    EXPECT_EQ(company.All<Lqe>()[0].ESTADO, state);
    EXPECT_EQ(company.All<Lqe>()[1].ESTADO, "1");
    ASSERT_TRUE(company.Reverse({"CESTA"}));
    EXPECT_EQ(company.All<Lqe>()[0].ESTADO, "1");
  }
}

TEST(EmployeeChanges, AFirstLiquidationSetsTheFlagTheWithholdingAndAnExtralegalVacation) {
  // E1 starts with flag 0, procedure 1 and 9 percent. "Paid" turns them into 1, 2 and 4.5 and
  // grants one vacation; "withholding kept" has a lower-case s in CESTA:ACT_RET, so 1 and 9 stay
  // while the flag and the vacation still change. A negative percentage is stored as 0.
  const struct {
    const char *name, *hired, *validates, *updates, *movement_state;
    double percent;
    const char* after;
  } kCases[] = {
      // clang-format off
      // The last column: the flag, the procedure, the percentage and the vacations granted.
      {"paid",                "2026-12-15", "S",  "S", "",  4.5, "1 2 4.5 1"},
      {"a negative percent",  "2026-12-15", "S",  "S", "",  -1,  "1 2 0 1"},
      {"withholding kept",    "2026-12-15", "S",  "s", "",  4.5, "1 1 9 1"},
      {"nothing applied",     "2026-12-15", "S",  "S", "1", 4.5, "0 1 9 0"},
      {"not validated",       "2026-12-15", "no", "S", "1", 4.5, "1 2 4.5 1"},
      {"starts later",        "2026-12-16", "no", "S", "",  4.5, "0 1 9 0"},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestCompany company;
    company.AddEmployee(
        "E1",
        {{"Ind_P_Liq", "0"}, {"F_ANTIGUEDAD", c.hired}, {"PROCEDIMTO", "1"}, {"PORC_RFTE", 9}});
    // The percentage travels in POR_BASE, not in the movement's value of 1. A movement in state 1
    // blocks everything while CESTA:ValidarPL is S; with "no" it is not held against the employee,
    // and its 4.5 is still used.
    company.AddMovement("E1", "2004", 1, {{"ESTADO", c.movement_state}, {"POR_BASE", c.percent}});
    company.SetVariable("CESTA:ValidarPL", c.validates);
    company.SetVariable("CESTA:ACT_RET", c.updates);
    company.SetVariable("CESTA:CPTO_RET", "2004");
    company.SetVariable("CESTA:CPTO_VAC_EXT", "1402");
    company.SetConceptVariable("1402", "CptoVacExt", "1402");
    company.SetConceptVariable("1402", "TipVacExt", "FL");
    company.SetConceptVariable("1402", "DiasVacExt", "4");
    ASSERT_TRUE(company.Close({"CESTA"})) << company.log();
    const Emp employee = company.Only<Emp>();
    // The vacation is looked up by a date one year after the hiring of 15 December 2026. The
    // employee hired on the 16th gets none and keeps the old values.
    EXPECT_EQ(Concat(employee.Ind_P_Liq, " ", employee.PROCEDIMTO, " ", employee.PORC_RFTE, " ",
                     company.All<Vac>(Sql("F_SAL_P = '2027-12-15'")).size()),
              c.after);
  }
}

TEST(EmployeeChanges, AReversalLeavesWhatOthersWroteBeforeAndSince) {
  TestCompany company;
  AddRetiree(company);
  AddSettlement(company);
  // The same novelty is added by hand before and after the closing, so the reversal has to tell
  // its own rows from others that look much like them.
  const Fields further = {{"EMPLEADO", "E1"}, {"SERVICIO", "01"}, {"COD_NOVEDAD", "PRD"}};
  company.Add<Nvs>(further);
  ASSERT_TRUE(company.Close({"CESTA"}));
  company.Add<Nvs>(further);
  // Two rows are the test's own, so the closing wrote three.
  ASSERT_THAT(company.All<Nvs>(), SizeIs(5));
  // Someone else's change to the same severance row: the reversal must give back the fund code
  // without touching this column.
  company.Execute(Sql("UPDATE CES SET CES_PAG = NULL"));
  ASSERT_TRUE(company.Reverse({"CESTA"}));
  ASSERT_THAT(company.All<Nvs>(), SizeIs(2));
  // The rows added by hand were given no days, so a row with days would be one that the closing
  // wrote.
  EXPECT_THAT(company.All<Nvs>(Sql("DIAS > 0")), IsEmpty());
  EXPECT_EQ(company.Only<Ces>(Sql("CES_PAG IS NULL")).FNCFONDO, "F1");
}

// The severance closing comes first and is reversed first: a row that it added has gone with its
// reversal, and the fund code that this closing gave the row with it. Any other row must be there.
TEST(EmployeeChanges, AReversalMissesOnlyTheSeveranceRowThatTheSeveranceClosingAdded) {
  for (const bool added_by_severance : {true, false}) {
    SCOPED_TRACE(added_by_severance ? "added by the severance closing" : "there before");
    TestCompany company;
    AddRetiree(company);
    AddSettlement(company);
    Pcid added;
    // Puts the entry in the period being closed; the columns that tell it from others follow in
    // Add.
    added.period() = company.session.glo.period();
    if (added_by_severance) {
      company.Add({{"PROCESO", "CCESA"},
                   {"CNSPCID", "1"},
                   {"CIERREDE", "ADDCES"},
                   {"EMPLEADO", "E1"},
                   {"F1", "2025-12-31"}},
                  added);
    }
    ASSERT_TRUE(company.Close({"CESTA"})) << company.log();
    company.Execute(Sql("DELETE FROM CES"));
    // The severance row and the entry about it are both gone before the reversal starts. Whatever
    // tells the two rounds apart must therefore have been recorded while CESTA closed.
    company.Execute(Sql("DELETE FROM PCID WHERE PROCESO = 'CCESA'"));
    EXPECT_EQ(company.Reverse({"CESTA"}), added_by_severance) << company.log();
    EXPECT_EQ(company.log().find("no se encontró CES.EMPLEADO = 'E1' AND CES.F_LIQ = '20251231'") ==
                  std::string::npos,
              added_by_severance);
  }
}

TEST(EmployeeChanges, AnAffiliationThatCouldNotBeRetiredClaimsNoLaterNovelty) {
  TestCompany company;
  AddRetiree(company);
  AddSettlement(company);
  // The affiliation cannot be updated, so the closing fails part way. The RET novelty added
  // afterwards is like one that a retirement would bring, and the reversal must not take it for
  // its own.
  company.faults.FailStatements("UPDATE ESE");
  ASSERT_FALSE(company.Close({"CESTA"}));
  company.faults.Heal();
  company.Add<Nvs>({{"EMPLEADO", "E1"}, {"SERVICIO", "01"}, {"COD_NOVEDAD", "RET"}});
  ASSERT_TRUE(company.Reverse({"CESTA"}));
  EXPECT_THAT(company.All<Nvs>(), SizeIs(1));
}

TEST(EmployeeChanges, FailedStatementsAreReportedEachInItsOwnWay) {
  // Each pair is a piece of a statement to make fail and the text that the log must then hold. A
  // calendar or an employee count that cannot be read is reported as one that was not found or has
  // nobody in it, not as a database error.
  const std::pair<const char*, const char*> kCases[] = {
      {"ORDER BY EMP.EMPLEADO", " error Error de la base de datos "},
      {"FROM ESE WHERE ESE.EMPLEADO", "Error de la base de datos  3\n"},
      {"INSERT INTO NVS", "ERRORError de la base de datos NVS 3 "},
      {"FROM CAT", "CALENDARIO DE de Seguridad Social NO ENCONTRADO Revise CAT"},
      {"FROM MLQ", " CONTAR MLQ SELECT COUNT(1) FROM MLQ"},
      {"COUNT(*) FROM EMP", "Cesta - NO HAY EMPLEADOS DISPONIBLES"},
  };
  for (const auto& [statement, line] : kCases) {
    // A new company for each round keeps a fault set in one from reaching the next.
    TestCompany company;
    AddRetiree(company, {{"Ind_P_Liq", ""}});
    AddSettlement(company);
    company.faults.FailStatements(statement);
    EXPECT_FALSE(company.Close({"CESTA"})) << statement;
    EXPECT_THAT(company.log(), HasSubstr(line));
  }
}

TEST(EmployeeChanges, AFundCodeThatTheSeveranceClosingAlsoSetsIsGivenBack) {
  TestCompany company;
  AddRetiree(company);
  AddSettlement(company);
  company.Add<Cpt>({{"CONCEPTO", "1300"}});
  company.SetVariable("CCESA:OtrCptsCes", "1300");
  company.SetConceptVariable("1300", "Ccesa:CptoAnoAnt", "1");
  company.Execute(Sql("UPDATE CES SET TIPO = 'C', ESTADO = '2'"));
  ExpectExactUndo(company, {"CCESA", "CESTA"});
  // The row was put in state 2 above, so a 3 shows that the closings really worked on it.
  EXPECT_EQ(company.Only<Ces>().ESTADO, "3");
}

TEST(EmployeeChanges, AreUndoneExactlyWhateverFails) {
  TestCompany company;
  // The row mixes what the closing changes with what it finds already done: a settlement in state
  // 2, an affiliation in state R and a RET novelty dated on the day of retirement. The null
  // percentage and the null state have to come back as nulls, not as zero or empty text.
  AddRetiree(company, {{"Ind_P_Liq", "0"}, {"PORC_RFTE", Null()}});
  AddSettlement(company);
  AddSettlement(company, {{"ESTADO", "2"}});
  company.AddMovement("E1", "2004", 1, {{"POR_BASE", 2.5}});
  company.SetVariable("CESTA:ACT_RET", "S");
  company.SetVariable("CESTA:CPTO_RET", "2004");
  company.Add<Ese>({{"EMPLEADO", "E1"}, {"SERVICIO", "02"}, {"ESTADO", "R"}});
  company.Add<Ese>({{"EMPLEADO", "E1"}, {"SERVICIO", "03"}, {"ESTADO", Null()}});
  company.Add<Nvs>(
      {{"EMPLEADO", "E1"}, {"SERVICIO", "03"}, {"COD_NOVEDAD", "RET"}, {"F_INI", "2026-12-10"}});
  ExpectSafeUnderFaults(company, {"CESTA"});
}

}  // namespace
}  // namespace kevo

/*
 * Runs whole settlements for one leaver and checks the rows they leave in the accumulation,
 * deferral, cost-centre, aid, savings, loan and retirement tables. Each test builds a Leaver, adds
 * lines and the rows they refer to, and may bend single columns with SQL. It then calls Settle and
 * reads the tables back as typed rows. The changes have to come first, since Settle does the whole
 * run in one call. Where a test loops over cases, each case gets a fresh Leaver, so no rows carry
 * over.
 */
#include "tests/settlement/leaver.h"

namespace kevo {
namespace {

TEST(SettlementAccumulationTest, TheConceptsClassDecidesHoursDaysAndFactor) {
  // LDF01, LDF03 and LDF04 record 24 hours and the line's 2 days; the other classes keep its 5
  // hours and record 0 days. Lower-case ldf01 falls among the others, so case matters in the
  // match. The last column is what VALOR_HORA must hold: the line's 7 when MONTO_1 is 1, and its
  // FACTOR of 1.2 for LDF03.
  const struct {
    const char* concept_class;
    double further_amount, hours, days, factor;
  } kCases[] = {
      {"LDF01", 1, 24, 2, 7}, {"LDF03", 0, 24, 2, 1.2}, {"LDF04", 1, 24, 2, 7},
      {"LDF02", 0, 5, 0, 2},  {"ldf01", 1, 5, 0, 7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.concept_class);
    Leaver company;
    company.AddLine("1001", 100,
                    {{"HORAS", 5},
                     {"DIAS", 2},
                     {"VALOR_HORA", 7},
                     {"FACTOR", 1.2},
                     {"MONTO_1", c.further_amount}});
    company.Add<Fac>({{"FACTOR", 1.5}});
    company.Execute(Sql("UPDATE CPT SET CLASE_LIQ = ?", c.concept_class));
    ASSERT_TRUE(company.Settle());
    const Acu row = company.Only<Acu>();
    EXPECT_EQ(std::tie(row.HORAS, row.DIAS_EQ, row.VALOR_HORA),
              std::tie(c.hours, c.days, c.factor));
    EXPECT_EQ(row.CANTIDAD, 5);
  }
}

TEST(SettlementAccumulationTest, TakesItsCodesFromLineConceptAndAffiliation) {
  Leaver company;
  company.AddLine("1001", -40, {{"CCOSTO", "CC9"}});
  company.Add<Faces>({{"CODIGO", "F7"}});
  company.Prepare("UPDATE CPT SET CNS_FACES = 1");
  // Each affiliation's branch is named after its service, so the branch in the result tells which
  // service was chosen. A has no mark and is passed over; B and C both qualify, and B comes first.
  for (const auto& [service, mark] : {std::pair{"A", ""}, {"B", "R"}, {"C", "R"}}) {
    company.Add<Ser>({{"SERVICIO", service}, {"TIPO", "R"}, {"INDICADOR", mark}});
    company.Add<Ese>({{"EMPLEADO", "E1"}, {"SERVICIO", service}, {"SUCURSAL", service}});
  }
  ASSERT_TRUE(company.Settle());
  const Acu row = company.Only<Acu>();
  // The line's -40 loses its sign in VALOR and keeps it in VALOR_CVT.
  EXPECT_EQ(Concat(row.VALOR, " ", row.VALOR_CVT, " ", row.CCOSTO, " ", row.CODIGO_FACES, " ",
                   row.SUCURSAL_SS, " ", row.NROCONTRATO, " ", row.FECHA_PERIODO, " ", row.PROCESO),
            "40 -40 CC9 F7 B K1 10.12.2026 DACA");
}

// An accounted settlement is closed once and a failed one rolls back, so the leaver's rows of the
// period are another settlement's, and stay.
TEST(SettlementAccumulationTest, ReplacesAnEarlierRunOnlyWhenNotAccounted) {
  const struct {
    const char* name;
    Variables variables;
    std::vector<double> left;
  } kCases[] = {
      {"not accounted", {}, {100}},
      {"accounted", kAccounted, {7, 100}},
      {"only accounted", kAccounted + Variables{{"DACA:SOLOCONT", "S"}}, {7}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Leaver company(c.variables);
    company.AddLine("1001", 100);
    // An old row of 7 is planted under two processes. Only the DACA one may be replaced; the CACUM
    // row has to survive in each case.
    for (const char* process : {"DACA", "CACUM"}) {
      company.Add<Acu>({{"EMPLEADO", "E1"},
                        {"ANO", "2026"},
                        {"MES", "12"},
                        {"PERIODO", "01"},
                        {"PROCESO", process},
                        {"VALOR", 7}});
    }
    ASSERT_TRUE(company.Settle()) << company.log();
    std::vector<double> left;
    for (const Acu& row : company.All<Acu>(Sql("PROCESO = 'DACA'"))) left.push_back(row.VALOR);
    // Without accounting the old 7 gives way to the new 100. With accounting both stand, and with
    // SOLOCONT no new row is written.
    EXPECT_EQ(left, c.left);
    EXPECT_THAT(company.All<Acu>(Sql("PROCESO = 'CACUM'")), SizeIs(1));
  }
}

TEST(SettlementAccumulationTest, DefersToTheFirstOverlappingPeriodOfTheEarliestAgreement) {
  // An agreement in force has a blank state, or none.
  for (const Field& in_force : {Field("ESTADO", ""), Field("ESTADO", Null())}) {
    Leaver company;
    company.AddLine("1001", -100);
    company.AddLine("1002", 200);
    company.SetConceptVariable("1001", "Daca:PasarNVNV", "S");
    company.SetConceptVariable("1002", "Daca:PasarNVNV", "n");
    // V starts a year before W and wins although it is added later; U is out because of its state
    // R. AREA Z is set on V alone, so it proves the choice.
    company.Add<Empv>({{"EMPLEADO", "E1"}, {"CONVENIO", "W"}, {"F_INI", "2025-01-01"}});
    company.Add<Empv>(
        {{"EMPLEADO", "E1"}, {"CONVENIO", "V"}, {"F_INI", "2024-01-01"}, {"AREA", "Z"}, in_force});
    company.Add<Empv>({{"EMPLEADO", "E1"}, {"CONVENIO", "U"}, {"ESTADO", "R"}});
    for (const int n : {0, 1, 2}) {
      // The periods run from 25 November to 1 December, from 2 to 8 December and from 9 to 15
      // December. The expected row takes number 01, the second of them, and its F_FIN holds that
      // period's first day.
      const Date first = Date(2026, 11, 25) + 7 * n;
      company.Add<Cpv>(
          {{"CONVENIO", "V"}, {"PERIODO", Digits(n, 2)}, {"F_INI", first}, {"F_FIN", first + 6}});
    }
    ASSERT_TRUE(company.Settle());
    const Nvnv row = company.Only<Nvnv>();
    EXPECT_EQ(Concat(row.CNSNVNV, " ", row.PERIODO, " ", row.F_FIN, " ", row.VALOR, " ", row.AREA),
              "202612163600001 01 02.12.2026 100 Z");
  }
}

TEST(SettlementHistoriesTest, SharesSignedLinesOutFromTheEmployeesCostCentre) {
  Leaver company({{"Rimba:RotaDias", "s"}, {"Cacum:Agrupcco", "G"}});
  company.AddLine("1001", 300, {{"CCOSTO", "CC9"}});
  company.AddLine("1001", -100);
  company.Add<Agd>({{"AGRUPACION", "G"}, {"DATO", "CC1"}});
  company.Add<Ogr>({{"AGRUPACION", "G"},
                    {"DATO", "CC1"},
                    {"OFICIO", "CC2%A"},
                    {"TIPO", "Q"},
                    {"PORCENTAJE", 60}});
  ASSERT_TRUE(company.Settle());
  // The signed lines add up to 300 - 100 = 200. Sixty per cent, 120, goes to CC2, the part of
  // OFICIO before the percent sign, and 80 stays with CC1. The first line's CC9 has no say in the
  // split.
  EXPECT_EQ(company.Only<Hcc>(Sql("CCOSTO = 'CC1'")).VALOR, 80);
  EXPECT_EQ(company.Only<Hcm>(Sql("CCOSTO = 'CC2'")).VALOR, 120);
}

TEST(SettlementBalancesTest, LeavesAloneWhatALineCannotSettle) {
  const char* kChanges[] = {"DELETE FROM AXT", "UPDATE AXE SET MONTO = 0", "DELETE FROM VCP"};
  for (const char* change : kChanges) {
    Leaver company;
    company.AddEverything();
    // Each change must be enough by itself to stop the aid line, while the two changes below apply
    // in every run. The expected 80, 200 and 0 are the starting figures, which an undisturbed
    // settlement of the same rows takes to 100, 0 and 150.
    company.Prepare(change);
    company.Prepare("UPDATE AHE SET CLASE_AHE = 'vol'");
    company.Prepare("DELETE FROM CMP");
    ASSERT_TRUE(company.Settle());
    EXPECT_EQ(company.Only<Axe>().ACUMULADO, 80) << change;
    EXPECT_EQ(company.Only<Ahe>().ACUMULADO, 200);
    EXPECT_EQ(company.Only<Msp>().ACUM_PAG, 0);
  }
}

TEST(SettlementBalancesTest, ClosesWhatRemainsOnceAfterTheLastLine) {
  // The line pays 50 of loan L1, whose three instalments of 100 make 300, and closing then brings
  // it to 300. Loans need a capital S, since s leaves them at 50, while s is enough to close the
  // aid of 90. AplicaRet N turns both closings off.
  const struct {
    const char *loans, *aids, *leaves;
    double loan_paid, aid_paid;
  } kCases[] = {{"S", "N", "", 300, 0}, {"s", "s", "", 50, 90}, {"S", "S", "N", 50, 0}};
  for (const auto& c : kCases) {
    Leaver company({{"DACA:CierraMSP", c.loans}, {"DACA:CANC_MSP_AXE", c.aids}});
    company.SetConceptVariable("PARM", "Lqe:AplicaRet", c.leaves);
    company.AddLine("1001", 1000);
    company.AddLine("2500", 50, {{"N_PRESTAMO", "L1"}});
    company.AddLoan("L1", 3);
    company.AddLoan("L2", 1, {{"EMPLEADO", "E2"}});
    company.Add<Axe>({{"N_AUXILIO", "X1"}, {"EMPLEADO", "E1"}, {"MONTO", 90}});
    ASSERT_TRUE(company.Settle());
    EXPECT_EQ(company.All<Msp>()[0].ACUM_PAG, c.loan_paid);
    // L2 belongs to E2, and closing must not reach another employee's loan.
    EXPECT_EQ(company.All<Msp>()[1].ACUM_PAG, 0);
    EXPECT_EQ(company.Only<Axe>().ACUMULADO, c.aid_paid);
  }
}

// Compared in SQL, a balance that is no number would be left open without a word.
TEST(SettlementLoansTest, FailsOnABalanceToCloseThatIsNoNumber) {
  for (const char* damage :
       {"UPDATE MSP SET ACUM_PAG = 'abc'", "UPDATE AXE SET ACUMULADO = 'abc'"}) {
    SCOPED_TRACE(damage);
    Leaver company({{"DACA:CierraMSP", "S"}, {"DACA:CANC_MSP_AXE", "S"}});
    company.AddLine("1001", 1000);
    company.AddLoan("L1", 3);
    company.Add<Axe>({{"N_AUXILIO", "X1"}, {"EMPLEADO", "E1"}, {"MONTO", 90}});
    company.Prepare(damage);
    EXPECT_FALSE(company.Settle());
  }
}

// Only a balance still open is read in full: what else a closed one holds is not the settlement's
// to judge.
TEST(SettlementLoansTest, ClosesBalancesWhateverElseTheClosedOnesHold) {
  Leaver company({{"DACA:CierraMSP", "S"}, {"DACA:CANC_MSP_AXE", "S"}});
  company.AddLine("1001", 1000);
  company.AddLoan("L1", 3);
  // L2 has 100 paid of its single instalment of 100, and X2 has 90 of 90, so neither has anything
  // left to close.
  company.AddLoan("L2", 1, {{"ACUM_PAG", 100}});
  company.Add<Axe>({{"N_AUXILIO", "X1"}, {"EMPLEADO", "E1"}, {"MONTO", 90}});
  company.Add<Axe>({{"N_AUXILIO", "X2"}, {"EMPLEADO", "E1"}, {"MONTO", 90}, {"ACUMULADO", 90}});
  company.Prepare("UPDATE AXE SET N_AUXILIO = 'X2-DE-TRECE-C' WHERE N_AUXILIO = 'X2'");
  company.Prepare("UPDATE MSP SET TP_AMORTIZA = 'PCD-DE-TRECE-' WHERE N_PRESTAMO = 'L2'");
  ASSERT_TRUE(company.Settle()) << company.log();
  EXPECT_EQ(company.Only<Axe>(Sql("N_AUXILIO = 'X1'")).ACUMULADO, 90);
  EXPECT_EQ(company.Only<Msp>(Sql("N_PRESTAMO = 'L1'")).ACUM_PAG, 300);
}

TEST(SettlementLoansTest, PaysThePlanInOrderOrRemovesIt) {
  // A payment fills the instalments in order, 100 each: 150.10 gives 100, 50.10 and 0. An
  // instalment already paid to 130 is cut back to 100 and its extra 30 joins the 50, which makes
  // 80 on the second. An adjusted line pays its VLR_APLICAR of 20, not its value of 150. Paying
  // exactly 300 removes the plan rows, but the loan itself goes only when DEL_PREST is S.
  const struct {
    const char* name;
    double value;
    const char* change;
    std::vector<double> plan;
    double unapplied;
    std::size_t loans;
  } kCases[] = {
      {"part of it", 150.10, "", {100, 50.10, 0}, 0, 1},
      {"a negative line", -50, "", {50, 0, 0}, 0, 1},
      {"beyond the plan", 350, "UPDATE MSP SET MONTO_T = 400", {100, 100, 100}, 50, 1},
      {"an overpaid instalment",
       50,
       "UPDATE LIB SET ACUM_PAG = 130 WHERE CUOTA_P = '001'",
       {100, 80, 0},
       0,
       1},
      {"an adjusted line",
       150,
       "UPDATE LQD SET IND_AJUSTE = '1', VLR_APLICAR = 20",
       {20, 0, 0},
       20,
       1},
      {"all of it", 300, "", {}, 300, 1},
      {"all of it, and deleted", 300, "UPDATE PMP SET DEL_PREST = 'S'", {}, 300, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Leaver company;
    company.AddLoan("L1", 3);
    company.AddLine("2500", c.value, {{"N_PRESTAMO", "L1"}});
    company.Prepare(c.change);
    ASSERT_TRUE(company.Settle());
    std::vector<double> plan;
    for (const Lib& instalment : company.All<Lib>()) plan.push_back(instalment.ACUM_PAG);
    EXPECT_EQ(plan, c.plan);
    // With MONTO_T raised to 400, a line of 350 does not clear the loan: the plan stays, fully
    // paid, and 50 is left here.
    EXPECT_EQ(company.Only<Lqd>().VLR_APLICAR, c.unapplied);
    EXPECT_THAT(company.All<Msp>(), SizeIs(c.loans));
    // The history takes the size of the whole line, even beyond the plan, while VLR_CRD below
    // keeps the sign: a line of -50 gives 50 here and -50 there.
    EXPECT_EQ(company.Only<Hip>().ACUM_PAG, std::abs(c.value));
    EXPECT_EQ(company.Only<Hip>().F_ULT_DSCTO, Date(2026, 12, 10));
    EXPECT_EQ(company.Only<Pcd>().VLR_CRD, c.value);
    EXPECT_EQ(company.Only<Pcd>().VLR_DBT, 300);
  }
}

TEST(SettlementLoansTest, WhatExceedsThePrincipalIsInterestOnTheOtherLedger) {
  Leaver company;
  // Both loans have a principal of 300, so 330 splits into 300 and 30 of interest, and 120 is
  // principal alone.
  for (const auto& [number, value] : {std::pair{"L1", 330}, {"L2", 120}}) {
    company.AddLoan(number, 3, {{"TP_AMORTIZA", "P96"}});
    company.AddLine("2500", value, {{"N_PRESTAMO", number}});
  }
  // A type that is not known reaches neither ledger, yet its payment still gets a history row, the
  // third one counted below.
  company.AddLoan("L3", 1, {{"TP_AMORTIZA", "UNKNOWN"}});
  company.AddLine("2500", 10, {{"N_PRESTAMO", "L3"}});
  ASSERT_TRUE(company.Settle());
  std::vector<std::string> rows;
  for (const P96& row : company.All<P96>()) rows.push_back(Concat(row.VLR_CRD, "+", row.VLR_INT));
  EXPECT_THAT(rows, ElementsAre("300+30", "120+0"));
  EXPECT_THAT(company.All<Pcd>(), IsEmpty());
  EXPECT_THAT(company.All<Hip>(), SizeIs(3));
}

TEST(SettlementRetirementTest, RecordsThePositionAndClosesTheAgreementsInForce) {
  // The agreement dated 11 December, a day after the retirement, is marked R under N but left as
  // it was when LiquidaCont is s.
  for (const auto& [by_contract, later] : {std::pair{"N", "R"}, {"s", ""}}) {
    Leaver company(Variables{{"Liq:LiquidaCont", by_contract}});
    company.AddLine("1001", 100);
    company.Add<Hsl>({{"EMPLEADO", "E1"}, {"SALARIO", 2500}});
    company.Add<Dts>({{"INDICE", "Ccosto"}, {"DATO", "CC1"}, {"DESCRIPCION", "Planta"}});
    company.Add<Empv>({{"EMPLEADO", "E1"}, {"F_VIGENCIA", "2026-12-10"}});
    company.Add<Empv>({{"EMPLEADO", "E1"}, {"F_VIGENCIA", "2026-12-11"}});
    company.Add<Empv>({{"EMPLEADO", "E1"}, {"ESTADO", "X"}});
    // Changing the number on the settlement alone shows that the retirement record copies it from
    // there.
    company.Prepare("UPDATE LQE SET NROCONTRATO = 'K0'");
    ASSERT_TRUE(company.Settle());
    const Emr row = company.Only<Emr>();
    EXPECT_EQ(Concat(row.F_RETIRO, " ", row.NOMBRE_CCOSTO, " ", row.SALARIO, " ", row.NROCONTRATO),
              "10.12.2026 Planta 2500 K0");
    const std::vector<Empv> agreements = company.All<Empv>();
    // The agreement in force on the retirement day gets that day as its end under both settings.
    EXPECT_EQ(agreements[0].F_FIN, Date(2026, 12, 10));
    EXPECT_EQ(agreements[1].ESTADO, later);
    EXPECT_EQ(agreements[2].ESTADO, "X");
  }
}

}  // namespace
}  // namespace kevo

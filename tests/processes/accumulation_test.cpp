/*
 * Runs the closing that copies a period's movements to ACU and adds them to the histories HCC and
 * HCM and to a summary for each employee in MLQE. It may also open loans, convert currencies, call
 * a clean-up procedure and delete grouping rows. What it changes is entered in the journal PCID,
 * and the reversal works from those entries, so many tests damage the journal or make a statement
 * fail and then compare whole tables. Most tests use the fixture's company; those on reversal
 * build their own on both engines.
 */
#include "processes/accumulation/accumulation_closing.h"
#include "tests/support/properties.h"
#include "tests/support/server_database.h"

namespace kevo {
namespace {

class Accumulation : public testing::Test {
 protected:
  void SetUp() override {
    // The contract, salary row and reference have values of their own so that a test can tell
    // whether a movement's gap was filled from here.
    company.AddEmployee("E1", {{"NROCONTRATO", "C1"}, {"CNSHSL", 7}, {"COD_REF", "R1"}});
    company.Add<Cpt>({{"CONCEPTO", "1001"}});
  }

  void AddLoanConcept() {
    company.Add<Cpt>({{"CONCEPTO", "1200"}, {"MOD_PREST", "S"}});
    company.Add<Cmp>({{"CLASE_PRE", "AUTO"}, {"DESCRIPCION", "Anticipo"}});
    company.SetConceptVariable("1200", "AutoPrestamo", "s");
    // The setting says AUTOS but the class on file is AUTO, and AUTO is what the loans carry.
    company.SetConceptVariable("1200", "MspClasePre", "AUTOS");
  }

  void PayInDollars() {
    company.SetVariable("Fisp:MonedaPais", "COP");
    // The employee is paid in dollars while the country's currency is pesos, so that accumulating
    // has to convert.
    company.Add<Hsl>({{"EMPLEADO", "E1"}, {"MONEDA", "USD"}, {"OTRAMND", 1}});
  }

  TestCompany company;
};

TEST_F(Accumulation, CopiesEachMovementAndFillsItsGapsFromTheEmployee) {
  // The employee's REL_LABORAL equals this setting, and that is what puts 1 in SAL_INTEGRAL below.
  company.Add<Vsy>({{"Rel_salin", "SI"}});
  company.Execute(Sql("UPDATE EMP SET REL_LABORAL = 'SI', MARCA_EMP = 3"));
  // No contract, salary row or reference is given, so C1, 7 and R1 come from the employee. MONTO_1
  // is missing too, so MONTO_3 takes the 9 of MONTO_BASE; the next movement has a MONTO_1 and
  // keeps its 2.
  company.AddMovement("E1", "1001", 10.5, {{"CCOSTO", "CC1"}, {"MONTO_3", 1}, {"MONTO_BASE", 9}});
  company.AddMovement("E1", "1001", 20,
                      {{"NROCONTRATO", "C2"},
                       {"CNSHSL", 8},
                       {"COD_REF", "R2"},
                       {"MONTO_1", 1},
                       {"MONTO_3", 2},
                       {"MONTO_BASE", 9}});
  // E9 is not on file. The movement is copied all the same, with the employee's fields left empty
  // or 0.
  company.AddMovement("E9", "1001", 30);
  ASSERT_TRUE(company.Close({"CACUM"})) << company.log();

  std::vector<std::string> rows;
  for (const Acu& a : company.All<Acu>(Sql("PROCESO = 'CACUM' AND HRS_DIA = 8"))) {
    EXPECT_EQ(a.FECHA_PERIODO, Date(2026, 12, 15));
    rows.push_back(Concat(a.EMPLEADO, "|", a.VALOR, "|", a.VALOR_CVT, "|", a.CCOSTO, "|",
                          a.NROCONTRATO, "|", a.CNSHSL, "|", a.COD_REF, "|", a.MONTO_3, "|",
                          a.SAL_INTEGRAL, "|", a.MARCA_EMP));
  }
  EXPECT_THAT(rows, ElementsAre("E1|10.5|10.5|CC1|C1|7|R1|9|1|3", "E1|20|20||C2|8|R2|2|1|3",
                                "E9|30|30|||0||0|0|0"));
}

TEST_F(Accumulation, TakesOnlyAppliedMovementsOfKnownConceptsAndSumsThemByEmployee) {
  // In state 1 the amount is not applied, but E2 still gets a summary, with both sums at 0.
  company.AddMovement("E2", "1001", 500, {{"ESTADO", "1"}});
  company.AddMovement("E1", "9999", 64);
  // The history receives 0.1 + 0.2 + 4 = 4.3. Only two of these are copied to ACU, as the third
  // says ACUMULA N. The other amounts are powers of two, so a wrong total would show which
  // movement slipped in.
  company.AddMovement("E1", "1001", 0.1, {{"TIPO_C", "1"}, {"N_PRESTAMO", "Z"}});
  company.AddMovement("E1", "1001", 0.2, {{"TIPO_C", "1"}, {"ESTADO", "2"}});
  company.AddMovement("E1", "1001", 4, {{"TIPO_C", "2"}, {"ACUMULA", "N"}});
  company.AddMovement("E1", "1001", 8, {{"ESTADO", "5"}});
  company.AddMovement("E1", "1001", 16, {{"CLASE_NOM", "X"}});
  ASSERT_TRUE(company.Close({"CACUM"})) << company.log();

  EXPECT_THAT(company.All<Acu>(), SizeIs(2));
  EXPECT_EQ(company.Only<Hcc>().VALOR, 4.3);
  std::vector<std::string> summaries;
  for (const Mlqe& s : company.All<Mlqe>()) {
    summaries.push_back(Concat(s.EMPLEADO, " ", s.VALOR_DEV, " ", s.VALOR_DED, " ", s.CNSMLQ));
  }
  // TIPO_C decides the column: the two movements of type 1 make 0.3 in VALOR_DEV, and the one of
  // type 2 makes 4 in VALOR_DED.
  EXPECT_THAT(summaries, ElementsAre("E1 0.3 4 3", "E2 0 0 1"));
}

TEST_F(Accumulation, KeepsEachEmployeeTogetherThroughALongPeriod) {
  // The employees alternate E3, E2, E1, so the process must put their movements in order to end
  // with one summary for each. Each has 150 x 0.01 = 1.5, and all three together make 4.5.
  for (int i = 0; i < 450; ++i) company.AddMovement(Concat("E", 3 - i % 3), "1001", 0.01);
  ASSERT_TRUE(company.Close({"CACUM"})) << company.log();
  EXPECT_THAT(company.All<Acu>(), SizeIs(450));
  EXPECT_THAT(company.All<Mlqe>(Sql("VALOR_DED = 1.5")), SizeIs(3));
  EXPECT_EQ(company.Only<Hcm>().VALOR, 4.5);
}

TEST_F(Accumulation, ConvertsPositiveAmountsOfThosePaidInAnotherCurrency) {
  PayInDollars();
  company.Add<Mnd>({{"MONEDA", "USD"}, {"MONEDA_DESTINO", "COP"}, {"TASA", 1234.567}});
  // With no rounding set, 1234.567 goes to the whole unit, 1235; t keeps two decimals; M rounds
  // 2469.134 to 2000; the unknown X leaves the amount unrounded. A negative amount and an employee
  // who is not on file are copied without conversion.
  const struct {
    const char *employee, *code, *rounding;
    double amount, converted;
  } kCases[] = {
      {"E1", "A", "", 1, 1235},      {"E1", "B", "t", 1, 1234.57}, {"E1", "C", "M", 2, 2000},
      {"E1", "D", "X", 1, 1234.567}, {"E1", "E", "", -1.5, -1.5},  {"E9", "F", "", 1.5, 1.5},
  };
  for (const auto& c : kCases) {
    company.Add<Cpt>({{"CONCEPTO", c.code}});
    company.SetConceptVariable(c.code, "Redondeo", c.rounding);
    company.AddMovement(c.employee, c.code, c.amount, {{"CANTIDAD", c.amount}, {"HORAS", 3}});
  }
  ASSERT_TRUE(company.Close({"CACUM"})) << company.log();
  for (const auto& c : kCases) {
    const Acu row = company.Only<Acu>(Sql("CONCEPTO = ?", c.code));
    // The quantity is converted like the amount, but the hours are not money and stay at 3.
    EXPECT_THAT((std::array{row.VALOR, row.VALOR_CVT, row.CANTIDAD_CVT, row.HORAS_CVT}),
                ElementsAre(c.amount, c.converted, c.converted, 3))
        << c.code;
  }
  EXPECT_THAT(company.log(),
              HasSubstr(" emp:empleado no encontrado E9\n emp:empleado sin salario E9\n"));
}

TEST_F(Accumulation, FailsWithoutAnExchangeRate) {
  PayInDollars();
  // No rate has been stored, so the closing must fail and not post dollars as if they were pesos.
  company.AddMovement("E1", "1001", 10);
  EXPECT_FALSE(company.Close({"CACUM"}));
  EXPECT_THAT(company.log(), HasSubstr("E1 Concepto 1001: No hay tasa de cambio de USD a COP"));
}

TEST_F(Accumulation, OpensANumberedLoanForEachMovementThatAsksWhateverItsState) {
  AddLoanConcept();
  company.SetConceptVariable("1200", "MspTp_Amortiza", "FIJA");
  // This movement is in state 1 and is not accumulated, but it still opens a loan.
  company.AddMovement("E1", "1200", 70, {{"ESTADO", "1"}});
  company.AddMovement("E1", "1200", 80);
  company.AddMovement("E1", "1001", 90);
  ASSERT_TRUE(company.Close({"CACUM"})) << company.log();

  std::vector<std::string> loans;
  for (const Msp& l : company.All<Msp>()) {
    loans.push_back(Concat(l.N_PRESTAMO, " ", l.CLASE_PRE, " ", l.MONTO_T, " ", l.CUOTA, " ",
                           l.F_INI, " ", l.DIAS, l.CALENDARIO, l.FORMA_PAGO, l.IND_PAG, " ",
                           l.TP_AMORTIZA));
  }
  // The number is the year followed by eight digits. Each loan starts on the first day of the
  // period, and its single instalment is the whole amount.
  EXPECT_THAT(loans, ElementsAre("202600000001 AUTO 70 70 01.12.2026 15CN1 FIJA",
                                 "202600000002 AUTO 80 80 01.12.2026 15CN1 FIJA"));
  // There were no history rows to back up, so HCC and HCM appear only as the run left them: one
  // row for each of the two accumulated concepts. ACUFIN counts those rows and therefore comes
  // last.
  EXPECT_THAT(company.Tags(), ElementsAre("ACU", "ADDMSP", "ADDMSP", "HCCFIN", "HCCFIN", "HCMFIN",
                                          "HCMFIN", "ACUFIN"));
}

TEST_F(Accumulation, NeverUndoesALoanWhoseNumberWasTaken) {
  AddLoanConcept();
  // The first number that the series will give is already in use, by a loan of another employee.
  company.Add<Msp>({{"N_PRESTAMO", "202600000001"}, {"EMPLEADO", "E2"}});
  company.AddMovement("E1", "1200", 70);
  // Because the delete fails, the entry for a loan that was never opened stays in the journal. The
  // reversal must not take it for leave to delete the loan of E2.
  company.faults.FailStatements("DELETE FROM PCID");  // An entry could not be withdrawn.
  EXPECT_FALSE(company.Close({"CACUM"}));
  company.faults.Heal();
  EXPECT_THAT(company.log(), HasSubstr("Rojo del Empleado E1 msp:n_prestamo 202600000001\n"));
  ASSERT_TRUE(company.Reverse({"CACUM"}));
  EXPECT_EQ(company.Only<Msp>().EMPLEADO, "E2");
}

TEST_F(Accumulation, CallsTheCleanUpProcedureWhoseFailureSpoilsNothing) {
  int calls = 0;
  // Counts the calls and succeeds, so a call that never arrived can be told from one that failed.
  company.db.driver().Register("LIMPIA", [&](const auto&) { return ++calls, Status(); });
  company.AddMovement("E1", "1001", 10);
  company.SetVariable("Cacum:Debug", "1");
  // The engine setting is read whatever its case or trailing blanks and chooses between EXEC and
  // CALL. A procedure that does not exist is logged, and a text that is more than a name is
  // refused before it runs; the closing succeeds in either case.
  const struct {
    const char *engine, *procedure, *logged;
    int calls;
  } kCases[] = {
      {"mssql", "dbo.Limpia", "STORE EMPT EXEC dbo.Limpia\n", 1},
      {"informix ", "Limpia", "STORE EMPT CALL Limpia\n", 1},
      {"MSSQL", "Otro", " LIMPIREMPT EXEC Otro ", 0},
      {"MSSQL", "Limpia; DELETE FROM EMP", "por no ser un nombre de procedimiento", 0},
  };
  for (const auto& c : kCases) {
    calls = 0;
    company.SetVariable("Cacum:Motor", c.engine);
    company.SetVariable("Cacum:StoreEMPT", c.procedure);
    EXPECT_TRUE(company.Close({"CACUM"}));
    EXPECT_THAT(company.log(), HasSubstr(c.logged));
    EXPECT_THAT(company.log(),
                HasSubstr(*c.engine == 'i' ? "COUNT(*) FROM MLQ" : "COUNT(1) FROM MLQ"));
    EXPECT_EQ(calls, c.calls) << c.procedure;
    // The period has to be open again before the next case can close it.
    ASSERT_TRUE(company.Reverse({"CACUM"}));
  }
}

TEST_F(Accumulation, DeletesTheGroupingOfItsOwnEmployeesInAnOrdinaryPeriod) {
  company.SetVariable("DACA:AGRUP_OGR", "TMP");
  // E2 is of another class, so this closing must leave the employee's grouping row in place.
  company.AddEmployee("E2", {{"CLASE_NOM", "X"}});
  company.Add<Ogr>({{"AGRUPACION", "TMP"}, {"OFICIO", "E1"}});
  company.Add<Ogr>({{"AGRUPACION", "TMP"}, {"OFICIO", "E2"}});
  company.Add<Ogr>({{"AGRUPACION", "FIJA"}, {"OFICIO", "E1"}});
  ASSERT_TRUE(company.Close({"CACUM"}));
  EXPECT_THAT(company.All<Ogr>(), SizeIs(2));
  EXPECT_EQ(company.Only<Ogr>(Sql("AGRUPACION = 'TMP'")).OFICIO, "E2");

  ASSERT_TRUE(company.Reverse({"CACUM"}));
  company.Execute(Sql("UPDATE CPR SET TIPOPERIODO = 'I'"));
  ASSERT_TRUE(company.Close({"CACUM"}));
  // Three rows show two things: the reversal put back the deleted row, and a period of this type
  // deletes none.
  EXPECT_THAT(company.All<Ogr>(), SizeIs(3));
}

// A key with a NULL in it matches nothing, so the row cannot be deleted by its key.
TEST_F(Accumulation, AGroupingRowThatItCannotDeleteFailsTheClosingAndIsNotPutBack) {
  company.SetVariable("DACA:AGRUP_OGR", "TMP");
  company.Add<Ogr>({{"AGRUPACION", "TMP"}, {"OFICIO", "E1"}, {"DATO", Null()}});
  EXPECT_FALSE(company.Close({"CACUM"}));
  EXPECT_THAT(company.log(), HasSubstr("La fila ya no existe"));
  // The entry must be gone with the failed delete. Left in the journal, it would make the reversal
  // insert a second copy of a row that was never removed.
  EXPECT_THAT(company.Tags(), Not(Contains("OGR")));
  ASSERT_TRUE(company.Reverse({"CACUM"})) << company.log();
  EXPECT_THAT(company.All<Ogr>(), SizeIs(1));
}

TEST_F(Accumulation, AReversalWithoutABackupLeavesTheSharedHistoriesAlone) {
  company.Add<Hcc>({{"ANO", "2026"}, {"MES", "12"}, {"PERIODO", "01"}, {"VALOR", 5}});
  company.Add<Hcm>({{"ANO", "2026"}, {"MES", "12"}, {"VALOR", 5}});
  // With nothing to undo, a reversal succeeds and changes no history.
  ASSERT_TRUE(company.Reverse({"CACUM"}));
  ASSERT_TRUE(company.Close({"CACUM"}));
  EXPECT_THAT(company.log(), HasSubstr("Cacum - No existe Movimiento Liquidado"));
  // A closing without movements leaves no ACU entry, so the reversal that follows has no backup to
  // restore and must leave both amounts of 5 as they are.
  EXPECT_THAT(company.Tags(), ElementsAre("", "CONTADOR"));
  ASSERT_TRUE(company.Reverse({"CACUM"}));
  EXPECT_EQ(company.Only<Hcc>().VALOR + company.Only<Hcm>().VALOR, 10);
}

// Runs `check` on a company of one employee, on SQLite and on the server.
void OnBothEngines(const std::function<void(TestCompany& company)>& check) {
  for (const bool on_server : {false, true}) {
    SCOPED_TRACE(on_server ? "server" : "SQLite");
    // Must be declared before the company, whose connection has to close first. Without a server
    // the null connection leaves the company on SQLite.
    const auto server = on_server ? std::make_unique<ServerDatabase>() : nullptr;
    TestCompany company{TestCompany::kCalendar, server ? server->Connect() : nullptr};
    company.AddEmployee("E1");
    company.Add<Cpt>({{"CONCEPTO", "1001"}});
    check(company);
  }
}

// The backup is the one proof that the run accumulated, so a reversal that cannot trust it but
// finds the run's accumulations gives back nothing and keeps the journal for the clerk to mend.
// Tags are read as their letters, whatever their case.
TEST(AccumulationReversal, OfADamagedBackupKeepsTheAccumulationsAndTheJournal) {
  // Tags in lower case are still understood. The other cases take the backup away from the run,
  // delete it, make its count wrong by one or hide one of its rows behind an unknown tag, and all
  // of these stop the reversal.
  const struct {
    Sql damage;
    bool undone;
  } kCases[] = {
      {Sql("UPDATE PCID SET CIERREDE = 'acu' WHERE CIERREDE = 'ACU'"), true},
      {Sql("UPDATE PCID SET CIERREDE = 'hcm' WHERE CIERREDE = 'HCM'"), true},
      {Sql("UPDATE PCID SET PROCESO = 'abc' WHERE CIERREDE = 'ACU'"), false},
      {Sql("DELETE FROM PCID WHERE CIERREDE = 'ACU'"), false},
      {Sql("UPDATE PCID SET CANTIDAD = CANTIDAD + 1 WHERE CIERREDE = 'ACU'"), false},
      {Sql("UPDATE PCID SET CIERREDE = 'XYZ' WHERE CIERREDE = 'HCM'"), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.damage.ToString());
    OnBothEngines([&](TestCompany& company) {
      company.AddMovement("E1", "1001", 10);
      company.Add<Hcc>({{"ANO", "2026"}, {"MES", "12"}, {"PERIODO", "01"}, {"VALOR", 5}});
      company.Add<Hcm>({{"ANO", "2026"}, {"MES", "12"}, {"CONCEPTO", "1001"}, {"VALOR", 5}});
      const Snapshot open = company.Tables();
      ASSERT_TRUE(company.Close({"CACUM"})) << company.log();
      company.Execute(c.damage);
      // Taken after the damage, so that the comparison below shows only what the refused reversal
      // itself changed.
      const Snapshot damaged = company.Tables();
      const Sql journal("PROCESO <> 'KEVO'");  // Leaving out the mark of an unfinished run.
      const std::size_t entries = company.All<Pcid>(journal).size();

      EXPECT_EQ(company.Reverse({"CACUM"}), c.undone) << company.log();
      if (c.undone) {
        EXPECT_EQ(company.Tables().DifferenceFrom(open, kUndone), "");
        // Leaves only this check; the loops go on with the other engine and the next case.
        return;
      }
      EXPECT_THAT(company.log(), HasSubstr("Cacum - No se reversa: "));
      // Only the tables that record the attempt may differ; the accumulations and histories must
      // not.
      EXPECT_EQ(company.Tables().DifferenceFrom(damaged, {"PCI", "CPR", "PCID"}), "");
      EXPECT_THAT(company.All<Pcid>(journal), SizeIs(entries));
      // Closing again on top of accumulations that are still there would count them twice, so HCM
      // must stay at 5 + 10 = 15.
      EXPECT_FALSE(company.Close({"CACUM"}));
      EXPECT_EQ(company.Only<Acu>().VALOR, 10);
      EXPECT_EQ(company.Only<Hcm>().VALOR, 15);
    });
  }
}

// The reversal puts back the histories of the period and the month as they were before the run, so
// what another closing or a settlement has added to them since goes too, and the log says what.
TEST(AccumulationReversal, NamesWhatOthersAddedToTheHistoriesSinceTheRun) {
  OnBothEngines([](TestCompany& company) {
    company.AddMovement("E1", "1001", 10, {{"CCOSTO", "CC1"}});
    // This row was there before the run and is not touched afterwards, so the log must not name
    // it.
    company.Add<Hcm>({{"ANO", "2026"}, {"MES", "12"}, {"CCOSTO", "CC9"}, {"VALOR", 5}});
    const Snapshot open = company.Tables();
    ASSERT_TRUE(company.Close({"CACUM"})) << company.log();
    ASSERT_TRUE(company.Reverse({"CACUM"})) << company.log();
    // With nothing added in between, the reversal has no loss to report.
    EXPECT_THAT(company.log(), Not(HasSubstr("Se pierde")));
    ASSERT_TRUE(company.Close({"CACUM"})) << company.log();

    // The run left 10 in this row, so only the 2.25 and the 1.5 hours added since then count as
    // lost.
    company.Execute(Sql("UPDATE HCM SET HORAS = 1.5, VALOR = VALOR + 2.25 WHERE CCOSTO = 'CC1'"));
    company.Add<Hcm>(
        {{"ANO", "2026"}, {"MES", "12"}, {"CCOSTO", "CC2"}, {"CONCEPTO", "1001"}, {"VALOR", 4}});
    company.Add<Hcc>({{"ANO", "2026"},
                      {"MES", "12"},
                      {"PERIODO", "01"},
                      {"CCOSTO", "CC3"},
                      {"CONCEPTO", "1001"},
                      {"VALOR", -1}});
    // Empties the log, so that the lines expected below can only come from the second reversal.
    company.session.rru.Recreate();
    ASSERT_TRUE(company.Reverse({"CACUM"})) << company.log();
    const auto lost = [](std::string_view what) {
      return Concat("Cacum - Se pierde lo agregado después del cierre a ", what, "\n");
    };
    // Each table lists its rows first and then their total: for HCM, 2.25 + 4 = 6.25.
    EXPECT_THAT(
        company.log(),
        HasSubstr(lost("HCC 2026 12 01 CCOSTO CC3 CONCEPTO 1001: CANTIDAD 0 HORAS 0 VALOR -1") +
                  lost("HCC, 1 filas: CANTIDAD 0 HORAS 0 VALOR -1") +
                  lost("HCM 2026 12 CCOSTO CC1 CONCEPTO 1001: CANTIDAD 0 HORAS 1.5 VALOR 2.25") +
                  lost("HCM 2026 12 CCOSTO CC2 CONCEPTO 1001: CANTIDAD 0 HORAS 0 VALOR 4") +
                  lost("HCM, 2 filas: CANTIDAD 0 HORAS 1.5 VALOR 6.25")));
    // The rows that others added are gone as well: the tables are as they were before the first
    // closing.
    EXPECT_EQ(company.Tables().DifferenceFrom(open, kUndone), "");
  });
}

// A journal written before the run kept its rows as it left them cannot tell.
TEST_F(Accumulation, AReversalSaysWhenItCannotTellWhatOthersAddedSince) {
  company.AddMovement("E1", "1001", 10);
  ASSERT_TRUE(company.Close({"CACUM"})) << company.log();
  // Without this entry the journal cannot say how the histories stood when the run ended, so later
  // additions cannot be worked out. The reversal still goes ahead and only warns.
  company.Execute(Sql("DELETE FROM PCID WHERE CIERREDE = 'ACUFIN'"));
  ASSERT_TRUE(company.Reverse({"CACUM"})) << company.log();
  EXPECT_THAT(
      company.log(),
      HasSubstr("Cacum - No se sabe qué se pierde de lo agregado a HCC y HCM después del cierre: "
                "falta la fila ACUFIN que cuenta HCC y HCM como los dejó el cierre\n"));
  EXPECT_THAT(company.All<Hcm>(), IsEmpty());
}

// Without either date, or with an end before the start, there is no telling into which months the
// period falls.
TEST_F(Accumulation, IsNotRunInAPeriodWithoutItsDatesThatMayStillBeReversed) {
  const struct {
    Date first, last;
    const char* fault;
  } kCases[] = {
      {Date(), Date(2026, 12, 15), "SIN FECHA INICIAL F_INI"},
      {Date(2026, 12, 1), Date(), "SIN FECHA FINAL F_FIN"},
      {Date(), Date(), "SIN FECHA INICIAL F_INI NI FECHA FINAL F_FIN"},
      {Date(2026, 12, 1), Date(2026, 11, 20),
       "CON FECHA FINAL F_FIN ANTERIOR A FECHA INICIAL F_INI"},
  };
  company.AddMovement("E1", "1001", 10);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fault);
    company.Execute(Sql("UPDATE CPR SET F_INI = ?, F_FIN = ?", c.first, c.last));
    const Snapshot before = company.Tables();
    company.session.rru.Recreate();
    EXPECT_FALSE(company.Close({"CACUM"}));
    EXPECT_THAT(company.log(),
                HasSubstr(Concat(" PERIODO ", c.fault, " NOMINA QM PERIODO 20261201\n")));
    // The refusal has to come before the process is started.
    EXPECT_THAT(company.log(), Not(HasSubstr("EJECUTAR")));
    // VSV may gain settings that were read for the first time, and PCI records the attempt; no
    // other table may change.
    EXPECT_EQ(company.Tables().DifferenceFrom(before, {"VSV", "PCI"}), "");
  }
  // The dates are still wrong from the last case. They must not stand in the way of a reversal.
  EXPECT_TRUE(company.Reverse({"CACUM"})) << company.log();
}

// A host may call the process by its own entry, outside a closing that would have refused it.
TEST_F(Accumulation, ThroughItsOwnEntryPostsNothingForAPeriodWithoutItsStartOrEndingBeforeIt) {
  const struct {
    Date first;
    const char* line;
  } kCases[] = {
      {Date(), " PERIODO SIN FECHA INICIAL F_INI NOMINA QM PERIODO 20261201\n"},
      {Date(2026, 12, 16),
       " PERIODO CON FECHA FINAL F_FIN ANTERIOR A FECHA INICIAL F_INI NOMINA QM PERIODO "
       "20261201\n"},
  };
  company.AddMovement("E1", "1001", 10);
  // These two fields have to be filled by hand here, because the process is called without a
  // closing.
  company.session.pci.PROCESO = "CACUM";
  company.session.tnm = company.Only<Tnm>();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    // The end stays at 15 December, so a start on the 16th comes after it.
    company.Execute(Sql("UPDATE CPR SET F_INI = ?", c.first));
    const Snapshot before = company.Tables();
    company.session.rru.Recreate();
    const int failures = company.db.failures();
    CACUM(company.session);
    // The whole log is compared, so nothing else may have been written, and exactly one failure is
    // counted.
    EXPECT_EQ(company.log(), c.line);
    EXPECT_EQ(company.db.failures(), failures + 1);
    EXPECT_EQ(company.Tables().DifferenceFrom(before, {"VSV"}), "");
  }
}

// Cut to the range of an int, the number would fetch no movement, and the movement would be left
// out without a word.
TEST_F(Accumulation, FailsOnAMovementNumberBeyondTheRangeOfItsColumn) {
  company.AddMovement("E1", "1001", 10);
  company.AddMovement("E1", "1001", 20);
  // An int ends at 2147483647, so this number cannot be read into one.
  company.Execute(Sql("UPDATE MLQ SET CNSMLQ = 3000000000 WHERE VALOR = 20"));
  EXPECT_FALSE(company.Close({"CACUM"}));
  EXPECT_THAT(company.log(), HasSubstr("Valor no válido en CNSMLQ: 3000000000"));
  EXPECT_FALSE(company.period_closed());
}

TEST_F(Accumulation, IsUndoneExactlyAcrossNewYearWhateverFails) {
  // The period runs from 25 December to 8 January, so the run has to deal with the histories of
  // two months and two years.
  company.OpenPeriod("01", Date(2026, 12, 25), Date(2027, 1, 8));
  AddLoanConcept();
  company.AddMovement("E1", "1001", 100);
  company.AddMovement("E1", "1200", 0.1);
  // An accumulation of another process in the same period, which the reversal must not delete
  // along with its own.
  company.Add<Acu>({{"PROCESO", "DACA"},
                    {"TIPO_NOM", "Q"},
                    {"CLASE_NOM", "M"},
                    {"ANO", "2027"},
                    {"MES", "01"},
                    {"PERIODO", "01"}});
  // Every amount is filled in, so that a field missing from the backup would show when the row is
  // restored.
  company.Add<Hcc>({{"ANO", "2027"},
                    {"MES", "01"},
                    {"PERIODO", "01"},
                    {"CCOSTO", "CC7"},
                    {"CONCEPTO", "1001"},
                    {"F_INI", "2027-01-01"},
                    {"F_FIN", "2027-01-08"},
                    {"CANTIDAD", 2},
                    {"HORAS", 16},
                    {"VALOR", 7.25}});
  // A null in a history must come back as a null, though the run may count it as 0.
  company.Add<Hcc>({{"ANO", "2027"}, {"MES", "01"}, {"PERIODO", "01"}, {"HORAS", Null()}});
  company.Add<Hcm>({{"ANO", "2027"},
                    {"MES", "01"},
                    {"CONCEPTO", "2001"},
                    {"CANTIDAD", 2},
                    {"HORAS", 4},
                    {"VALOR", 3}});
  // The run adds to this December row, so its null amount must first be backed up as such.
  company.Add<Hcm>({{"ANO", "2026"}, {"MES", "12"}, {"CONCEPTO", "1001"}, {"VALOR", Null()}});
  company.SetVariable("DACA:AGRUP_OGR", "TMP");
  // This row is deleted and later rebuilt from the journal, so it holds what is easily lost on the
  // way: accents, a null and a fraction.
  company.Add<Ogr>({{"AGRUPACION", "TMP"},
                    {"OFICIO", "E1"},
                    {"DESCRIPCION", "Apoyo en la sección del sótano"},
                    {"TIPO", Null()},
                    {"TIPO2", "B"},
                    {"REFERENCIA", "R"},
                    {"PORCENTAJE", 12.5}});
  company.Add<Ogr>({{"AGRUPACION", "TMP"}, {"OFICIO", "E1"}, {"DATO", "D2"}, {"TIPO", "A"}});
  company.faults.CommitEachStatement();
  ExpectSafeUnderFaults(company, {"CACUM"});
}

}  // namespace
}  // namespace kevo

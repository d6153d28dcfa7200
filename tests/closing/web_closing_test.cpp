/*
 * Closes and reverses payroll periods through the web entry, and in one test on the screen too,
 * then checks the log, the tables and the state of the period. Close and Reverse of TestCompany
 * take a list of process names, while one test calls LIQ2601 with raw requests. Injected faults
 * make chosen statements fail, and snapshots compare the tables before and after. Where a test
 * runs several closings their order matters, because the runs that one records decide what the
 * next refuses.
 */
#include "closing/closing_window.h"
#include "closing/web_entry.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

TEST(WebClosing, LogsItsStepsClosesThePeriodAndShowsNothing) {
  TestCompany company;
  company.session.glo.EMPRESA = "Andina";
  company.SetVariable("Kevo:BoorarEXV", "s");
  // The row gives the closing something to delete; without it, the empty EXV checked below would
  // prove nothing.
  company.Add<Exv>({});
  ASSERT_TRUE(company.Close({"CEMBA"}));
  EXPECT_THAT(company.log(),
              testing::EndsWith("Para EL CIERRE - Cierre de Nomina KEVO - LIQ260116.12.2026\n"
                                "  de la Nomina QM El Periodo 20261201\n"
                                "  El Usuario ANA De la Empresa Andina a las 10.00.00\n"
                                "  Tipo de Periodo  Tipo de Cierre N\n"
                                "  Version \n"
                                " IR PROCESO\n"
                                " EJECUTAR PROCESO CEMBA Por App - KEVO \n"
                                " ANTES ACTUALIZARCPR\n"
                                " EN ACTUALIZARCPR GLO:REVERSAR 0 NOMINA QM PERIODO glo:ano 2026"
                                " glo:mes12 glo:prd 01 loc:borrarexv s\n"
                                " Cierre Terminado Satisfactoriamente OK  a las 10.00.00\n"));
  EXPECT_TRUE(company.period_closed());
  EXPECT_THAT(company.All<Exv>(), IsEmpty());
  EXPECT_THAT(company.screen.shown, IsEmpty());
  EXPECT_THAT(company.screen.messages, IsEmpty());
}

TEST(WebClosing, RefusesABadRequestAndChangesNothing) {
  // A request is read by position: four columns each for payroll type and class, then year, month
  // and period, the accounting year and month, and the reversal digit. So "Q   M
  // 202612012027010" asks for period 2026 12 01 in accounting month 2027 01 with reversal 0. In
  // the last list a doubled quote stands for one quote inside a name, which makes it a well-formed
  // list of two names; it is refused later, because neither name can run.
  const struct {
    const char *request, *list, *logged;
  } kCases[] = {
      // clang-format off
      {"Q   M   202612012026120", " ",                "ZUL:FILTRADO NO INDICADO"},
      {"Q   M   2026",            "('CEMBA')",        " ERROR CON LOS DATOS GLO:tipo_nom Q"},
      {"Q   X   202612012026120", "('CEMBA')",        " ERROR ABRIENDO NOMINA GLO:tipo_nom Q GLO:clase_nom X"},
      {"Q   M   202612092026120", "('CEMBA')",        " ANO 2026 MES 12 PERIODO 09"},
      {"Q   M   202611022026121", "('CEMBA')",        " PERIODO CERRADO NOMINA QM PERIODO 20261102"},
      {"Q   M   202612012027010", "('CEMBA')",        " PERIODO CONTABLE NO EXISTE ANO 2027 MES 01 COMPAÑIA 01"},
      {"Q   M   202612012026122", "('CEMBA')",        "in:reversar 2 DEBE SER 0 O 1"},
      {"Q   M   202612012026120", "('CEMBA') OR 1=1", "NO ES UNA LISTA DE PROCESOS"},
      {"Q   M   202612012026120", "('CEMBA',)",       "NO ES UNA LISTA DE PROCESOS"},
      {"Q   M   202612012026120", "( 'x'') OR (''1' , 'INACTIVO')", "Debe revisar Estado o Reversiones"},
      // clang-format on
  };
  TestCompany company;
  // Period 2026 11 02 exists but is closed by its ESTADO 1, which is what the fifth request needs.
  company.OpenPeriod("02", Date(2026, 11, 16), Date(2026, 11, 30), {{"ESTADO", "1"}});
  company.Add<Pci>({{"PROCESO", "CEMBA"}});
  company.Add<Pci>({{"PROCESO", "INACTIVO"}, {"ESTADO", 1}});
  company.session.zul.PROCESO_WEB = "QWEB.exe  ";
  // One snapshot serves all the cases, so a change made by an earlier one would still show up in a
  // later one. VSV is left out of the comparison.
  const Snapshot before = company.Tables();
  for (const auto& c : kCases) {
    // A fresh log keeps a line of an earlier case from satisfying HasSubstr.
    company.session.rru.Recreate();
    company.session.zul.FILTRADO = c.list;
    LIQ2601(company.session, c.request);
    EXPECT_FALSE(company.session.closing_satisfactory);
    EXPECT_THAT(company.log(), HasSubstr(c.logged));
    EXPECT_EQ(company.Tables().DifferenceFrom(before, {"VSV"}), "");
  }
}

TEST(WebClosing, AProcessThatLeftNoRowKeepsThePeriodOpenAndNoneRunsTwice) {
  TestCompany company;
  // cemba runs although NADA cannot, and since the period stays open, the next closing gets as far
  // as refusing cemba for having run.
  EXPECT_FALSE(company.Close({"NADA", "cemba"}));
  EXPECT_THAT(company.log(), HasSubstr("NADA.Dll No ubicada \n"));
  EXPECT_THAT(company.log(), HasSubstr(" PCI:PROCESO NADA NO EXISTE, NO SE EJECUTO\n"));
  EXPECT_THAT(company.log(), testing::EndsWith("NO SATISFACTORIOS :\nNADA Proceso\n"));
  EXPECT_FALSE(company.period_closed());

  company.session.rru.Recreate();
  EXPECT_FALSE(company.Close({"cemba", "CEMBA"}));
  EXPECT_THAT(company.log(), HasSubstr("Cierre cemba Ya efectuado NO indico Reversion\n"));
  EXPECT_THAT(company.log(), Not(HasSubstr("EJECUTAR")));

  EXPECT_TRUE(company.Reverse({"cemba"}));
  EXPECT_THAT(company.log(), HasSubstr("PROCESO cemba Proceso CON REVERSION\n"));
  EXPECT_THAT(company.Tags(), IsEmpty());
  EXPECT_EQ(company.Only<Pci>().REVERSAR, "0");
}

TEST(WebClosing, NoLaterClosingClosesThePeriodOverAHalfDoneProcess) {
  TestCompany company;
  company.AddEmployee("E1");
  company.Add<Ebe>({{"EMPLEADO", "E1"}, {"SLD_MXM", 9}});
  company.AddMovement("E1", "", 5, {{"N_PRESTAMO", 1}});
  // The garnishment is closed, and the run fails while it looks for its marker.
  company.faults.FailStatements("SELECT COUNT(*) FROM PCID");
  EXPECT_FALSE(company.Close({"CEMBA"}));
  company.faults.Heal();

  // CAJUS is not at fault here: the closing is refused because of CEMBA, which is not even in its
  // list. The reversal below includes CEMBA and so clears the way.
  EXPECT_FALSE(company.Close({"CAJUS"}));
  EXPECT_THAT(company.log(), testing::EndsWith("CEMBA Quedo incompleto en un cierre anterior\n"));
  EXPECT_TRUE(company.Reverse({"cemba", "CAJUS"}));
  EXPECT_THAT(company.All<Pcid>(), IsEmpty());
}

TEST(WebClosing, RunsAProcessOnceWhateverTheLetterCaseOfItsRows) {
  for (const bool on_screen : {false, true}) {
    TestCompany company;
    company.AddEmployee("E1");
    company.Add<Cpt>({{"CONCEPTO", "1001"}});
    company.AddMovement("E1", "1001", 10.5, {{"CCOSTO", "CC1"}});
    const Snapshot open = company.Tables();
    // Three spellings of one name count as one process: the first runs and the other two are
    // logged as repeated. The movement of 10.5 is therefore accumulated once, where two runs would
    // give 21. The sum below goes over all ACU rows, so it holds however the amount is split among
    // them.
    const Processes rows = {"CACUM", "cacum", "Cacum"};
    ASSERT_TRUE(on_screen ? company.CloseOnScreen(rows) : company.Close(rows)) << company.log();
    EXPECT_THAT(company.log(), HasSubstr(" PCI:PROCESO cacum REPETIDO, NO SE EJECUTO\n"));
    EXPECT_THAT(company.log(), HasSubstr(" PCI:PROCESO Cacum REPETIDO, NO SE EJECUTO\n"));
    Decimal accumulated;
    for (const Acu& row : company.All<Acu>()) accumulated += row.VALOR;
    EXPECT_EQ(accumulated, 10.5);
    for (const Pcid& entry : company.All<Pcid>()) EXPECT_EQ(entry.PROCESO.str(), "CACUM");

    ASSERT_TRUE(on_screen ? company.ReverseOnScreen(rows) : company.Reverse(rows)) << company.log();
    EXPECT_EQ(company.Tables().DifferenceFrom(open, {"VSV", "PCI"}), "");
  }
}

// A period closed when the register wrote a process under the spelling of its row.
TEST(WebClosing, ReversesJournalRowsWrittenUnderTheSpellingOfTheProcessRow) {
  TestCompany company;
  company.AddEmployee("E1");
  company.Add<Cpt>({{"CONCEPTO", "1001"}});
  company.AddMovement("E1", "1001", 10.5, {{"CCOSTO", "CC1"}});
  const Snapshot open = company.Tables();
  ASSERT_TRUE(company.Close({"cacum"})) << company.log();
  // The UPDATE has no WHERE, so no PCID row keeps the upper-case spelling. The comparison with the
  // first snapshot holds only if the reversal finds the rows all the same.
  company.Execute(Sql("UPDATE PCID SET PROCESO = 'cacum'"));

  EXPECT_FALSE(company.Close({"cacum"}));
  ASSERT_TRUE(company.Reverse({"cacum"})) << company.log();
  EXPECT_EQ(company.Tables().DifferenceFrom(open, {"VSV", "PCI"}), "");
}

// A process left half done when the driver marked it under the spelling of its row.
TEST(WebClosing, ClearsAMarkLeftUnderTheSpellingOfTheProcessRow) {
  TestCompany company;
  ASSERT_TRUE(company.Close({"cacum"})) << company.log();
  // The mark is a row of process KEVO that names the half-done process in CNSDEMODULO and carries
  // the period in its other columns, so the reversal has to match cacum there and not in PROCESO.
  company.Add<Pcid>({{"PROCESO", "KEVO"},
                     {"CNSPCID", "1"},
                     {"CIERREDE", "INCOMPLETO"},
                     {"CNSDEMODULO", "cacum"},
                     {"TIPO_NOM", "Q"},
                     {"CLASE_NOM", "M"},
                     {"ANO", "2026"},
                     {"MES", "12"},
                     {"PERIODO", "01"}});
  ASSERT_TRUE(company.Reverse({"cacum"})) << company.log();
  EXPECT_THAT(company.All<Pcid>(), IsEmpty());
  EXPECT_TRUE(company.Close({"cacum"})) << company.log();
}

TEST(WebClosing, FailedAccountingStopsAClosingButNotAReversal) {
  TestCompany company;
  EXPECT_FALSE(company.Close({"CCNOM", "CEMBA"}));
  EXPECT_THAT(company.log(), HasSubstr("CIERRE DE CONTABILIDAD NO FUE EXITOSOS - REVISE\n"));
  // Empty tags show that CEMBA, listed after CCNOM, left no run behind once accounting had failed.
  EXPECT_THAT(company.Tags(), IsEmpty());

  ASSERT_TRUE(company.Close({"CEMBA"}));
  EXPECT_TRUE(company.Reverse({"CCNIF", "CEMBA"}));
}

TEST(WebClosing, SaysOnceWhyItCannotReadItsProcesses) {
  TestCompany company;
  company.faults.FailStatements("FROM PCI WHERE");
  EXPECT_FALSE(company.Close({"CEMBA"}));
  const std::string log = company.log();
  EXPECT_THAT(log,
              HasSubstr(" ERROR ABRIENDO PCI ERROR Error de la base de datos 3injected fault"));
  // Equal first and last positions mean a single occurrence; the match above has already ruled out
  // that both are npos.
  EXPECT_EQ(log.find("injected fault"), log.rfind("injected fault")) << log;
  EXPECT_THAT(log, HasSubstr("Debe revisar Estado o Reversiones de Los Procesos"));
}

// Another reason not to run does not leave the failure unsaid.
TEST(WebClosing, LogsAFailureThatStopsItBesideAProcessThatRanAlready) {
  TestCompany company;
  ASSERT_FALSE(company.Close({"NADA", "CEMBA"}));  // So that the period stays open.
  company.Execute(Sql("DELETE FROM VSV"));
  company.session.rru.Recreate();
  // The fault is set after the first closing, so it hits just the second, which then has two
  // reasons to stop: the recorded run of CEMBA and the failed write. Both must be logged.
  company.faults.FailStatements("INTO VSV");
  EXPECT_FALSE(company.Close({"CEMBA"}));
  EXPECT_THAT(company.log(), HasSubstr("Cierre CEMBA Ya efectuado NO indico Reversion\n"));
  EXPECT_THAT(company.log(), HasSubstr(" Cierre NO Continuado: Error de la base de datos VSV "
                                       "injected fault\n"));
}

TEST(WebClosing, IsNotSatisfactoryUnlessThePeriodIsReallyClosed) {
  const struct {
    const char* statement;
    const char* logged;
    const char* table;
  } kCases[] = {
      {"UPDATE CPR", " ERROR PUT ESTADO 1 DEL CPR", "CPR"},
      {"FROM EXV",
       " ERROR LECTURA EXV FILTRO DELETE FROM EXV ERROR Error de la base de datos 3 EXV\n", "EXV"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.statement);
    TestCompany company;
    // Asks for the deletion of EXV, so that the second case reaches the statement that is to fail.
    company.SetVariable("Kevo:BoorarEXV", "S");
    company.faults.FailStatements(c.statement);
    EXPECT_FALSE(company.Close({"CEMBA"}));
    EXPECT_FALSE(company.period_closed());
    EXPECT_THAT(company.log(), HasSubstr(c.logged));
    EXPECT_THAT(company.log(),
                HasSubstr(Concat(" Cierre NO Satisfactorio, el Periodo sigue abierto: "
                                 "Error de la base de datos ",
                                 c.table, " ")));
    EXPECT_THAT(company.log(), Not(HasSubstr("Satisfactoriamente OK")));
  }
}

}  // namespace
}  // namespace kevo

/*
 * Checks a settlement as a whole: which balances and documents it writes, what makes it refuse,
 * and that a failure leaves the tables as they stood. For the last, a test takes a Snapshot of the
 * tables before the run and compares it afterwards, while a faulty driver makes chosen operations
 * or statements fail. Several tests call DACA directly instead of Settle, and these have to load
 * the session's lqe and emp rows themselves. The final test runs a period closing after a
 * settlement on the same Leaver.
 */
#include "frame/module.h"
#include "settlement/settlement_closing.h"
#include "tests/settlement/leaver.h"

namespace kevo {
namespace {

TEST(SettlementTest, CarriesEveryLineIntoTheLeaversBalances) {
  Leaver company;
  company.AddEverything();
  ASSERT_TRUE(company.Settle()) << company.log();
  EXPECT_EQ(company.log(), "");
  EXPECT_EQ(company.Only<Lqe>().ESTADO, "2");
  EXPECT_THAT(company.All<Acu>(), SizeIs(7));
  EXPECT_EQ(company.Only<Ces>().CES_PAG, 1000.10);
  EXPECT_EQ(company.Only<Ces>().INT_PAG, 120.20);
  EXPECT_EQ(company.Only<Msp>().ACUM_PAG, 150);
  EXPECT_EQ(company.Only<Axe>().ACUMULADO, 100);
  // The savings are paid out to 0 and start anew on 11 December, the day after the retirement.
  EXPECT_EQ(company.Only<Ahe>().ACUMULADO, 0);
  EXPECT_EQ(company.Only<Ahe>().F_INICIO, Date(2026, 12, 11));
  EXPECT_EQ(company.Only<Ape>().ACUM_PAG, 8);
  EXPECT_EQ(company.Only<Emr>().CNS_LQE, 1);
  EXPECT_EQ(company.Only<Ese>().ESTADO, "R");
  EXPECT_EQ(company.Only<Nvs>().DIAS, 10);
  EXPECT_THAT(company.Tags(), IsEmpty());
}

TEST(SettlementTest, CountsOnlyItsOwnKnownLinesAndReducesAdjustedOnes) {
  Leaver company(kByTransfer);
  company.AddLine("1001", 1000);
  company.AddLine("2001", 250);
  const Lqd adjusted = company.AddLine(
      "2002", 500, {{"IND_AJUSTE", "1"}, {"VLR_AJUSTE", 120}, {"HORAS", 5}, {"HRS_AJUSTE", 2}});
  // These three lines are left out for another retirement date, another settlement number and a
  // concept that is not known. Their 1, 2 and 4 would each shift the net by a different amount.
  company.AddLine("1001", 1, {{"F_RETIRO", "2020-01-31"}});
  company.AddLine("1001", 2, {{"CNS_LQE", 2}});
  company.AddLine("1001", 4, {{"CONCEPTO", "1999"}});
  ASSERT_TRUE(company.Settle()) << company.log();

  // The net is 1000 - 250 - (500 - 120) = 370. The adjusted line also counts 5 - 2 = 3 hours, yet
  // its own row keeps the value of 500, as the reduction is not written back to it.
  EXPECT_EQ(company.Only<Chqt>().VALOR, 370);
  EXPECT_EQ(company.Only<Acu>(Sql("VALOR = 380")).HORAS, 3);
  EXPECT_EQ(company.Only<Lqd>(Sql("VLR_APLICAR <> 0")).VLR_APLICAR, 250);
  EXPECT_EQ(company.Only<Lqd>(Sql("ID = ?", adjusted.ID)).VALOR, 500);
}

TEST(SettlementTest, SettingsAndIndicatorsLeaveStepsOut) {
  // The expected names are compared as one text, so a new case must list them in the order of the
  // tables in the loop below, with APE last. A lower-case n is enough to switch off severance and
  // absences.
  const struct {
    const char* name;
    Variables variables;
    const char* change;
    const char* written;
  } kCases[] = {
      {"everything", kAccounted, "", "ACU CES CHQT EMR NVS MCP APE"},
      {"no ledger module", {{"DACA:CONTABILIZA", "S"}}, "", "ACU CES EMR NVS APE"},
      {"accounting only", kAccounted + Variables{{"DACA:SOLOCONT", "S"}}, "", "MCP"},
      {"no severance or absences", {{"DACA:Actces", "n"}, {"DACA:ActAPE", "n"}}, "", "ACU EMR NVS"},
      {"a grouping",
       {{"Lqe:AgrSalenAplz", "G"}, {"DACA:AutoNeg", "S"}, {"DACA:Actces", "N"}},
       "INSERT INTO CAD VALUES ('OTHER', '1300')",
       "EMR NVS APE"},
      {"a regime change", kAccounted, "INSERT INTO VCP VALUES ('PARM', 'Lqe:AplicaRet', 'no')",
       "ACU CES CHQT APE"},
      {"a desertion", kAccounted, "INSERT INTO VCP VALUES ('PARM', 'Lqe:RetiroDesertar', 'S')",
       "ACU CES CHQT EMR NVS APE"},
      {"a re-liquidation", {}, "UPDATE LQE SET INDRELIQ = '2'", "ACU CES APE"},
      {"social security unaffected", {}, "UPDATE LQE SET INDAFECTSS = '0'", "ACU CES EMR APE"},
  };
  for (const auto& c : kCases) {
    Leaver company(c.variables);
    company.AddEverything();
    company.Prepare(c.change);
    ASSERT_TRUE(company.Settle()) << c.name << company.log();
    std::string written;
    for (const Table* table : {&Acu::table(), &Ces::table(), &Chqt::table(), &Emr::table(),
                               &Nvs::table(), &Mcp::table()}) {
      if (company.db.CountRows(*table) > 0) written += Concat(table->name, " ");
    }
    // The APE row is there before the settlement, so counting rows would prove nothing; its paid
    // amount does.
    if (company.Only<Ape>().ACUM_PAG > 0) written += "APE";
    EXPECT_EQ(Clip(written), c.written) << c.name;
  }
}

TEST(SettlementTest, ARefusalSaysWhyAndLeavesEveryTableAsItWas) {
  const Variables by_structure = kByPayable + Variables{{"Daca:TpNativa", "e"}};
  const struct {
    Variables variables;
    const char* change;
    const char* reason;
  } kCases[] = {
      {{}, "UPDATE LQE SET PER_PRO_ACUM = '20261202'", "Periodo de Acumulacion No encontrado"},
      {{},
       "UPDATE CPR SET F_FIN = NULL",
       " PERIODO SIN FECHA FINAL F_FIN NOMINA QM PERIODO 20261201"},
      {kAccounted, "UPDATE CPR SET F_FIN = '2026-11-30'",
       " PERIODO CON FECHA FINAL F_FIN ANTERIOR A FECHA INICIAL F_INI NOMINA QM PERIODO 20261201"},
      {{},
       "UPDATE CPR SET F_INI = NULL",
       " PERIODO SIN FECHA INICIAL F_INI NOMINA QM PERIODO 20261201"},
      {kAccounted, "DELETE FROM CPC", "Periodo contable No encontrado"},
      {kAccounted, "UPDATE CPC SET CERRADO = 1", "Periodo contable 202612 cerrado - Revise"},
      {kAccounted, "UPDATE LQE SET F_CONTABLE = '2027-01-01'",
       "liquidacion. Periodo Acumulacion 20261201 fecha contable 01.01.2027"},
      {{}, "DELETE FROM PSS", "Diligencie parametros de Seguridad Social"},
      {{}, "DELETE FROM PCE", "Diligencie parametros de Cesantias"},
      {kByCheque, "UPDATE VBC SET MONEDAP = ''", "de BANCOS VBC:MONEDAP  ENCONTRADO# 0"},
      {{}, "DELETE FROM CPT", "No hay liquidacion para el empleado"},
      {{}, "UPDATE FPF SET TIPO_PAGO = 'N'", "Forma de pago Nomina empleado E1"},
      {kByCheque + Variables{{"Daca:Imputacion", ""}}, "", "No definida en Variables de Usuario"},
      {kByPayable, "DELETE FROM IPF", "La imputacion NETO No definida en la Tabla IPF , Revise"},
      {by_structure, "", " NO ENCONTRO DTS PARA LOC:INDICEDTS Ccosto LQE:CCOSTO CC1"},
      {kAccounted + Variables{{"Daca:TpNativa", "E"}}, "", "LQE:CCOSTO CC1"},
      {kAccounted, "DELETE FROM CCU", "A VALIDAR -  POR FAVOR REVISE \n Exportacion No Generada "},
      {kAccounted + kByCheque, "DELETE FROM CUE WHERE CUENTA = '5100'",
       " CUENTA 5100 NO EXISTENTE EN PLAN DE CUENTA - REVISE\n Exportacion No Generada "},
      {kAccounted, "UPDATE CUI SET INDICE = 'Depto'",
       "5100 NO CARGO EL INDICE DEPARTAMENTO - REVISE\n Exportacion No Generada "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.reason);
    Leaver company(c.variables);
    company.AddEverything();
    company.Prepare(c.change);
    // Taken after the change, so that the comparison covers what the settlement does and not what
    // the test itself altered.
    const Snapshot before = company.Tables();
    EXPECT_FALSE(company.Settle());
    // The reason is used as a regular expression, so special characters in a new one have to be
    // escaped. The text after it requires the reason to be the last thing logged before the
    // closing line.
    EXPECT_THAT(company.log(), testing::ContainsRegex(Concat(c.reason, " *\n FINALIZA PROCESO")));
    EXPECT_EQ(company.Tables().DifferenceFrom(before), "");
    EXPECT_EQ(company.report(), "");
  }
}

TEST(SettlementTest, IsClosedOnlyOnceAndOnlyWithItsRows) {
  // Here the log must equal the message, without the closing line that follows the refusals above.
  // State 2 is what a finished settlement leaves, and it is what stops a second one.
  const std::pair<const char*, const char*> kCases[] = {
      {"UPDATE LQE SET ESTADO = '2'", "La liquidación 1 ya está cerrada\n"},
      {"DELETE FROM LQE", "La liquidación 1 no existe\n"},
      {"DELETE FROM EMP", "El empleado E1 no existe\n"},
      {"DELETE FROM FPF", "La forma de pago BANCO no existe\n"},
  };
  for (const auto& [change, reason] : kCases) {
    Leaver company;
    company.AddLine("1001", 100);
    company.Prepare(change);
    const Snapshot before = company.Tables();
    EXPECT_FALSE(company.Settle());
    EXPECT_EQ(company.log(), reason);
    EXPECT_EQ(company.Tables().DifferenceFrom(before), "");
    EXPECT_FALSE(company.db.in_transaction());
  }
}

// Between them, every table that a settlement writes, and both ways of ending well.
class SettlementFaultTest : public testing::TestWithParam<Variables> {};
// The empty first argument gives the instances no name prefix.
INSTANTIATE_TEST_SUITE_P(, SettlementFaultTest,
                         testing::Values(kAccounted + kByCheque, kByPayable, kByTransfer));

TEST_P(SettlementFaultTest, IsAllOrNothingWhicheverOperationFails) {
  Leaver company(GetParam() + Variables{{"DACA:CierraMSP", "S"}, {"DACA:CANC_MSP_AXE", "S"}});
  company.AddEverything();
  // A P96 loan makes the run write that ledger as well.
  company.AddLoan("L2", 1, {{"TP_AMORTIZA", "P96"}});
  company.AddLine("2500", 100, {{"N_PRESTAMO", "L2"}});
  const Snapshot open = company.Tables();
  // With kOnce a single operation fails; with kFromThenOn the later ones fail too, so the tables
  // must come back even when cleaning up meets errors.
  for (const auto persistence : {FaultyDriver::kOnce, FaultyDriver::kFromThenOn}) {
    // Restores through the real driver, past the one that injects faults. The second pass needs
    // this because the first ends with a closed settlement.
    open.Restore(company.faults.real());
    int nth = 1;
    // Fails operation 1, then 2, then 3, with one settlement for each. When Heal reports that no
    // fault was hit, the run had fewer than nth operations and went through, which ends the loop.
    // Heal also has to come before the tables are read, so that the reading does not fail in turn.
    for (; !HasFailure(); ++nth) {
      company.session.rru.Recreate();
      company.faults.FailOperation(nth, persistence);
      const bool closed = company.Settle();
      if (!company.faults.Heal()) break;
      SCOPED_TRACE(Concat("operation ", nth, ": ", company.db.last_failure().statement()));
      EXPECT_FALSE(closed);
      EXPECT_THAT(company.log(), HasSubstr("injected fault"));
      EXPECT_EQ(company.Tables().DifferenceFrom(open), "");
      // The session must not keep a value from the failed run either.
      EXPECT_EQ(company.session.glo.VARIABLEALFA, "");
    }
    // Guards against a loop that ends too soon: at least 100 operations must each have failed
    // once.
    EXPECT_GT(nth, 100);
    EXPECT_EQ(company.Only<Lqe>().ESTADO, "2");
  }
}

TEST(SettlementTest, EndsInFailureInsideATransactionThatWasSpoiledBefore) {
  Leaver company(kAccounted);
  company.AddLine("1001", 100);
  // Settle is not used here, so the session rows and the transaction are set up by hand. The
  // failure is recorded before the work begins, and the run must then end without an MCP row.
  company.session.lqe = company.Only<Lqe>();
  company.session.emp = company.Only<Emp>();
  ASSERT_TRUE(company.db.Begin().ok());
  company.session.Fail("earlier");
  DACA(company.session);
  EXPECT_THAT(company.log(), testing::EndsWith("earlier\n FINALIZA PROCESO PROCEDURE RETURN \n"));
  EXPECT_THAT(company.All<Mcp>(), IsEmpty());
}

TEST(SettlementTest, ShowsAUserTheFailedStatementAndTheClosedPeriod) {
  Leaver company(kAccounted);
  company.AddLine("1001", 100);
  company.faults.FailStatements("FROM LQD");
  EXPECT_FALSE(company.Settle());
  EXPECT_THAT(company.log(), HasSubstr(" error Error de la base de datos injected fault SELECT"));
  EXPECT_THAT(company.screen.stops, IsEmpty());

  // With PROCESO_WEB blank the same error also stops the screen once, and the clipboard gets the
  // statement with its values filled in. Until here it went to the log alone.
  company.session.zul.PROCESO_WEB = "";
  EXPECT_FALSE(company.Settle());
  EXPECT_THAT(company.log(), HasSubstr(" Error Error de la base de datos - injected fault - SEL"));
  EXPECT_THAT(company.screen.stops, SizeIs(1));
  EXPECT_THAT(company.screen.clipboard, HasSubstr("LQD.EMPLEADO = 'E1'"));

  company.Prepare("UPDATE CPC SET CERRADO = 1");
  EXPECT_FALSE(company.Settle());
  // A refusal is shown as a message, not as a stop. The list must hold just this one, so the
  // database errors above may not have added to it.
  EXPECT_THAT(company.screen.messages, ElementsAre("Revise: Periodo contable 202612 cerrado "));
}

TEST(SettlementTest, TracingChangesNoResult) {
  Leaver company(kAccounted + kByCheque);
  company.AddEverything();
  const Snapshot open = company.Tables();
  ASSERT_TRUE(company.Settle());
  const Snapshot closed = company.Tables();
  // Both runs have to start from the same open tables; otherwise the second would be refused as
  // already closed.
  open.Restore(company.faults.real());
  company.SetVariable("DACA:DEBUG", "1");
  ASSERT_TRUE(company.Settle());
  // The tracing variable was set between the two runs, so a full match cannot be expected; the
  // stamps and VSV are left out.
  EXPECT_EQ(company.Tables().DifferenceFrom(closed, kStamps + Ignored{"VSV"}), "");
  EXPECT_THAT(company.log(), HasSubstr(" MOV_FINANCIERO NETO$ PARA MOV_FINANCIERO 1434.5 "));
  EXPECT_THAT(company.log(), HasSubstr(" FECHA DESDE 05.12.2026 FECHA HASTA \n"));
  EXPECT_THAT(company.log(), HasSubstr(" MBCD:ITEM 0\n Grabando para BCT:COD_CONTABLE 1110\n"));
  EXPECT_THAT(company.log(), HasSubstr(" MBCD:ITEM 1\n El Cheque 00000041 "));
  EXPECT_THAT(company.log(), testing::EndsWith(" RETURN_ \n"));
}

TEST(SettlementTest, WritesItsReportInsideTheWorkingFolder) {
  for (const char* setting : {"..\\FUERA.TXT", "/tmp/../FUERA.TXT"}) {
    Leaver company(kAccounted);
    company.AddEverything();
    company.SetVariable("CCNOM:RUTA", setting);
    // Another run may have left a file at that place. Noting it beforehand means that only a new
    // file counts against this settlement.
    const bool left_by_another_run = FileExists(LocalPath(setting));
    // A path that leads out of the folder does not fail the settlement: it goes on with another
    // path and says so in the log.
    ASSERT_TRUE(company.Settle()) << company.log();
    EXPECT_THAT(company.log(), HasSubstr(" sale de la carpeta de trabajo; se usa "));
    EXPECT_THAT(company.report(), HasSubstr("SE GENERA COMPROBANTE"));
    EXPECT_FALSE(!left_by_another_run && FileExists(LocalPath(setting))) << setting;
  }
}

TEST(SettlementTest, TakesTheReportsNameAsItStandsInTheWorkingFolder) {
  Leaver company(kAccounted);
  company.AddEverything();
  company.SetVariable("CCNOM:RUTA", "COMPROBANTE.TXT");
  ASSERT_TRUE(company.Settle()) << company.log();
  EXPECT_THAT(ReadLines("COMPROBANTE.TXT"),
              Contains(testing::StartsWith("        SE GENERA COMPROBANTE")));
  EXPECT_FALSE(FileExists(LocalPath("DATOS/COMPROBANTE.TXT")));
}

TEST(SettlementTest, TheEntryLeavesACallersTransactionOpenAndLendsOneToOthers) {
  Leaver company;
  company.AddEverything();
  // The entry takes no argument, so the scope is what hands it this session.
  const SessionScope scope(company.session);
  const Snapshot before = company.Tables();
  company.session.lqe = company.Only<Lqe>();
  company.session.emp = company.Only<Emp>();

  // A settlement refuses payment type N, so the first call must change nothing.
  company.session.fpf.TIPO_PAGO = "N";
  ::DACA();
  EXPECT_EQ(company.Tables().DifferenceFrom(before), "");

  company.session.fpf = {};
  // The caller's transaction has to outlive the call: the rollback below must succeed and take all
  // the settlement's rows with it.
  ASSERT_TRUE(company.db.Begin().ok());
  ::DACA();
  EXPECT_EQ(company.session.lqe.ESTADO, "2");
  ASSERT_TRUE(company.db.Rollback().ok());
  EXPECT_EQ(company.Tables().DifferenceFrom(before), "");

  ::DACA();
  // With no transaction open, the entry begins one and commits it itself, so nothing stays open
  // and the EMR row stands.
  EXPECT_FALSE(company.db.in_transaction());
  EXPECT_THAT(company.All<Emr>(), SizeIs(1));
}

TEST(SettlementTest, TheEntryTellsOfALentTransactionThatFails) {
  Leaver company;
  company.AddLine("1001", 100);
  const SessionScope scope(company.session);
  company.session.lqe = company.Only<Lqe>();
  company.session.emp = company.Only<Emp>();
  // A failure has to show in the log and in a session state other than 2. The loop ends with the
  // first run that no fault reaches, and that run leaves the single row checked at the end.
  for (int nth = 1; !HasFailure(); ++nth) {
    company.session.rru.Recreate();
    company.faults.FailOperation(nth, FaultyDriver::kOnce);
    ::DACA();
    if (!company.faults.Heal()) break;
    EXPECT_THAT(company.log(), HasSubstr("injected fault")) << nth;
    EXPECT_NE(company.session.lqe.ESTADO, "2") << nth;
  }
  EXPECT_THAT(company.All<Emr>(), SizeIs(1));
}

TEST(SettlementTest, APeriodClosingAfterItIsNotInSettlementMode) {
  Leaver company;
  company.AddEverything();
  company.Prepare("UPDATE EMP SET F_RETIRO = '2026-12-10'");
  ASSERT_TRUE(company.Settle());
  ASSERT_TRUE(company.Close({"CAUSE", "CCESA"})) << company.log();
  // This is the figure a settlement leaves by itself, so the closing must neither add to it nor
  // replace it.
  EXPECT_EQ(company.Only<Ces>().CES_PAG, 1000.10);
}

}  // namespace
}  // namespace kevo

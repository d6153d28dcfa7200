/*
 * Checks the loan closing as a whole: which policy runs for which amortization type, what reaches
 * the log, the screen and the clipboard, and how failures end it. Most tests set up a LoanCompany,
 * close CPRES and look at the traces left behind. One instead calls the exported policies
 * directly, and so has to prepare the session itself.
 */
#include "frame/module.h"
#include "kevo/kevo.h"
#include "tests/loans/loan_company.h"

namespace kevo {
namespace {

// Policy codes are upper-cased and cut to five characters, so PAFINAL runs PAFIN; type codes are
// cut to twelve, which is how L2 finds its type. C has no policy and gets no step, nor a share of
// the progress: the four others advance it by 25 each. The unknown XY is logged as not found, but
// the closing remains satisfactory.
TEST(LoanClosing, RunsThePolicyOfEachTypeInTheOrderOfTheTypes) {
  LoanCompany company("XY");
  company.AddType("a-longer-type-code", "pacct");
  company.AddType("B", "PAFINAL");
  company.AddType("C", "");
  company.AddType("D", "PACCT");
  company.AddLoan(9, {{"TP_AMORTIZA", "B"}});
  company.AddLoan(9, {{"TP_AMORTIZA", "A-LONGER-TYP"}, {"N_PRESTAMO", "L2"}});
  company.AddLoan(9, {{"TP_AMORTIZA", "C"}, {"N_PRESTAMO", "L3"}});
  company.Execute(Sql("DELETE FROM PMP"));
  ASSERT_TRUE(company.CloseLoans());
  EXPECT_THAT(company.screen.steps, ElementsAre("25  Politica de abono de Prestamos PACCT", "0 0",
                                                "333  Actualiza el Prestamo L2",
                                                "50  Politica de abono de Prestamos PAFIN", "0 0",
                                                "333  Actualiza el Prestamo L1",
                                                "75  Politica de abono de Prestamos PACCT", "0 0",
                                                "100  Politica de abono de Prestamos XY"));
  EXPECT_THAT(company.log(), HasSubstr("Politica de Cierre de Prestamos XY    No Encontrada\n"));
  EXPECT_THAT(company.Tags(), ElementsAre("MSPVACIO"));
}

// Of such codes the first that names a known policy keeps the type.
TEST(LoanClosing, ClosesATypeOnceWhenTwoCodesBecomeOne) {
  // The first two cases have a known policy on both codes, so the one that sorts first is kept,
  // although the skipped one is inserted first. In the third, CONSUMO names an unknown policy and
  // gives way to consumo.
  const struct {
    const char *kept, *skipped, *skipped_policy, *loan_type;
  } kCases[] = {
      {"ABC", "abc", "PAANU", "ABC"},
      {"LONGTYPECODE-A", "LONGTYPECODE-B", "PAANU", "LONGTYPECODE"},
      {"consumo", "CONSUMO", "PAXYZ", "CONSUMO"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.loan_type);
    // The empty policy keeps the type T of the company itself out of the run.
    LoanCompany company("");
    company.AddType(c.skipped, c.skipped_policy);
    company.AddType(c.kept, "paanu");
    company.AddLoan(1000, {{"TP_AMORTIZA", c.loan_type}});
    company.AddInstalment("001", 500);
    company.Pay("K", 100);
    company.Pay("I", 10);
    ASSERT_TRUE(company.CloseLoans()) << company.log();
    const Msp loan = company.Only<Msp>();
    // The capital of 100 plus the interest of 10, which also counts as paid; the ledger credit
    // below holds the capital alone.
    EXPECT_EQ(loan.ACUM_PAG, 110);
    EXPECT_EQ(loan.ACUM_IC, 10);
    EXPECT_EQ(company.Only<Pcd>().VLR_CRD, 100);
    EXPECT_THAT(company.Plan(), ElementsAre("001 100/500"));
    EXPECT_THAT(company.log(), HasSubstr(Concat("Cpres - Tipo de amortizacion ", c.skipped,
                                                " omitido, su codigo es el de ", c.kept, "\n")));
    EXPECT_THAT(company.log(), Not(HasSubstr("No Encontrada")));
  }
}

// A table whose types name no policy and a table without rows both fail the closing, but with
// different messages.
TEST(LoanClosing, IsUnsatisfactoryWithoutAnyPolicy) {
  LoanCompany company("");
  EXPECT_FALSE(company.CloseLoans());
  EXPECT_THAT(company.log(), HasSubstr("No hay registro del MAM"));
  company.Execute(Sql("DELETE FROM MAM"));
  EXPECT_FALSE(company.CloseLoans());
  EXPECT_THAT(company.log(), HasSubstr("Cpres - No hay tabla de Amortizaciones (MAM)"));
}

// The thirteen policies get the same loan and must reach the same result, 30 paid of 50; they
// differ in their trace. The lines are searched for one by one, so their order is not checked. The
// ledger line of PAANU adds up: 0 + 100 - 30 = 70.
TEST(LoanClosing, EachPolicyIsExportedAndTracesInItsOwnWay) {
  const struct {
    void (*policy)();
    std::vector<std::string> lines;
  } kCases[] = {
      {PAANU,
       {"PAANU PCI:REVERSAR 0\n", " QCMP:TIPO K VALOR 30\n", " WVALOR[5] 0\n", " PMP:Gen_Aux G\n",
        " KAPITAL WVALOR[1] 30 MSP:F_Ult_Dscto 15.12.2026 MSP:Acum_Pag 30\n",
        " NUEVO SALDO PCD Pcd:Sld_ini 0 saldoFin$ 70 Pcd:Vlr_dbt 100 Pcd:Vlr_crd 30\n"}},
      {PACCT,
       {"PACCT PCI", "VERGENPAGOS FILTRADO MSP  SELECT", " WVALOR[5] 0 WVALOR[6] 0\n",
        " PMP:Gen_Aux G MSP:Ind_Pag 2\n"}},
      {PACUN, {"PACUN PCI"}},
      {PAFGE, {"PAFGE PCI"}},
      {PAFIN, {"PAFIN PCI:REVERSAR 0 CPRES:SumInt S"}},
      {PAIGU, {"PAIGU PCI"}},
      {PAKSI, {"PAKSI PCI"}},
      {PAP96,
       {"FILTRADO LIB SELECT", "W_VLR$ 30 CMP:CPTO_K K\n",
        " ADICIONANDO P96 P96:SldIniPre 0 P96:Vlr_Dbt 100 P96:Vlr_Crd 30"}},
      {PAPPG, {"PAPPG PCI"}},
      {PAPSL, {"PAPSL PCI"}},
      {PAPVR, {"PAPVR PCI"}},
      {PASCM, {"PASCM PCI"}},
      {PATKP,
       {"PATKP PCI", " FILTRO MLQLiqSELECT", " QCMP:TIPO K MLQ:VALOR 30\n",
        " RECORRE LIB  SALD# 1 S$ 50 LIB:TP_ASOC ", "LOC:NROCUOTA     RECORDS(LIBT) 0\n"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.lines[0]);
    LoanCompany company;
    // PAP96 listens to a debug variable of its own; with the other one set, its lines would be
    // missing from the log.
    company.SetVariable(c.policy == PAP96 ? "CPRES:P96Debug" : "CPRES:Debug", "1");
    company.AddLoan(100, {{"IND_PAG", "1"}});
    company.AddInstalment("001", 50);
    company.Pay("K", 30);
    Session& session = company.session;
    // No closing runs here, so the fields that the policies read from the session are filled by
    // hand.
    session.qmam.TP_AMORTIZA = "T";
    session.pmp.GEN_AUX = "G";
    session.glo.TIPNMN = "N";
    session.pci.REVERSAR = "0";
    // The policies take no arguments, so the session has to be made current before the call and
    // stay so until the checks are done.
    const SessionScope scope(session, Module::Loaded());
    c.policy();
    EXPECT_EQ(company.Only<Msp>().ACUM_PAG, 30);
    EXPECT_THAT(company.Plan(), ElementsAre("001 30/50"));
    for (const std::string& line : c.lines) EXPECT_THAT(company.log(), HasSubstr(line));
  }
}

// Each fragment picks out the statement to fail, and the message shows which check caught it. The
// two on EMP.TIPO_NOM differ only in the operator and tell the loans of other payrolls from those
// of the own one.
TEST(LoanClosing, AFailedStatementHaltsWithItsOwnMessage) {
  const struct {
    const char *policy, *statement, *message;
    // Whether the message is also put on the clipboard.
    bool copied;
  } kCases[] = {
      // clang-format off
      {"PAANU", "MAM.DLL_ABO",     " ERROR Error de la base de datos WDUM MAM injected fault", true},
      {"PAANU", "EMP.TIPO_NOM <>", "datos MSP gen injected fault  SELECT * FROM MSP,EMP",      true},
      {"PAANU", "EMP.TIPO_NOM =",  "datos MSP injected fault  SELECT * FROM MSP,EMP",          true},
      {"PAANU", "FROM MLQ",        "datos injected fault",                                     false},
      {"PAANU", "FROM LIB",        "datos lib injected fault SELECT * FROM LIB",               true},
      {"PAANU", "TOP 1 1 FROM PCD ", "datos injected fault  SELECT * FROM PCD",                true},
      {"PAP96", "FROM MLQ",        "datos MLQ injected fault SELECT * FROM MLQ",               true},
      {"PAP96", "FROM LIB",        "datos LIB  injected fault",                                true},
      {"PAP96", "ORDER BY P96",    "injected fault",                                           false},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    LoanCompany company(c.policy);
    // No instalment is added: the search in LIB is made to fail itself, whatever it would have
    // found.
    company.AddLoan(100);
    company.Pay("K", 30);
    company.faults.FailStatements(c.statement);
    EXPECT_FALSE(company.CloseOnScreen({"CPRES"}));
    EXPECT_THAT(company.screen.stops, Contains(HasSubstr(c.message)));
    EXPECT_EQ(!company.screen.clipboard.empty(), c.copied);
  }
}

TEST(LoanClosing, SaysWhenALedgerOrTheJournalIsOutOfReach) {
  const struct {
    const char *policy, *statement, *line;
  } kCases[] = {
      {"PAP96", "FROM P96", "Error al abrir Tabla P96\n"},
      {"PAANU", "UPDATE PCD", "ERROR MODIFICAR PCD Error de la base de datos\n"},
      {"PAANU", "PCID.CIERREDE IN", "ERROR DELETE PCID DELETE FROM PCID WHERE"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    LoanCompany company(c.policy);
    company.AddLoan(100);
    // A ledger row for the very loan and period being closed, so that the posting has to update
    // PCD instead of inserting, which the second case needs.
    company.Execute(
        Sql("INSERT INTO PCD (TIPO_NOM,CLASE_NOM,EMPLEADO,N_PRESTAMO,ANO_PRO,MES_PRO,PERIODO)"
            " VALUES ('Q','M','E1','L1','2026','12','01')"));
    company.Pay("K", 30);
    company.faults.FailStatements(c.statement);
    // The fault may strike in the closing or in the reversal, so it is enough that one of them
    // fails; after a failed closing the reversal is not tried.
    EXPECT_FALSE(company.CloseLoans() && company.Reverse({"CPRES"}));
    EXPECT_THAT(company.log(), HasSubstr(c.line));
  }
}

// The 99 movements give PACCT a single turn, so it yields once in a batch and not at each
// movement.
TEST(LoanClosing, OnlyPacctLetsTheScreenHandleEventsAmongTheMovements) {
  for (const auto& [policy, turns] : {std::pair{"PAANU", 0}, {"PACCT", 1}}) {
    LoanCompany company(policy);
    company.AddLoan(1000);
    for (int movement = 0; movement < 99; ++movement) company.Pay("K", 1);
    ASSERT_TRUE(company.CloseOnScreen({"CPRES"}));
    EXPECT_EQ(company.screen.event_turns, turns);
  }
}

}  // namespace
}  // namespace kevo

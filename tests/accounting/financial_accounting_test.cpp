/*
 * Runs the CCNIF closing and its reversal on a small test company and judges them by the returned
 * flag, the log and the tables left behind. A case first changes settings or rows, then calls
 * Close, and a reversal is tried after a Close that succeeded. Posting goes through the procedure
 * PROC_CONTAB_MCN; two tests register their own in its place, so that what the closing checks
 * afterwards can be seen apart from the posting.
 */
#include "tests/accounting/accounting_company.h"
#include "tests/support/properties.h"

namespace kevo {
namespace {

// The closing code, MCNMCN, 202612, the date 20261201 and QM, run together. The voucher carries it
// in DETALLE, the payable in IDAFILIADO, and the procedure receives it as argument 10, counted
// from zero.
constexpr const char* kKey = "CCNIFMCNMCN20261220261201QM";

TEST(FinancialAccounting, PostsRoundedLinesThroughTheVoucherProcedure) {
  const struct {
    // U posts whole amounts and d cents. The added movement of -5.005 is dropped under N, so C2
    // stays at 300. Under S it becomes -5.01, and 300.2 - 5.01 leaves 295.19 on C2 while 1300.3 -
    // 5.01 leaves 1295.29 on 250501.
    const char *rounding, *keeps_non_positive;
    Lines lines;
  } kCases[] = {
      {"U",
       "N",
       {"2370 CR 200 EPS", "250501 CR 1300", "250501 DB 200", "5105 DB 1000 C1", "5105 DB 300 C2"}},
      {"d",
       "S",
       {"2370 CR 200.1 EPS", "250501 CR 1295.29", "250501 DB 200.1", "5105 DB 1000.1 C1",
        "5105 DB 295.19 C2"}},
  };
  for (const auto& c : kCases) {
    AccountingCompany company;
    company.SetVariable("CCNIF:McnRedondeo", c.rounding);
    company.SetVariable("CCNIF:GRBCERO", c.keeps_non_positive);
    company.AddMovement("E2", "1001", -5.005, {{"TIPO_C", "1"}, {"CCOSTO", "C2"}});
    // This rule for voucher type 08 must leave no trace: 1110 is absent from the expected lines
    // and a single voucher is read below.
    company.AddRule("1001", "1110", "D", {{"COMPROBANTE", "08"}});
    ASSERT_TRUE(company.Close({"CCNIF"})) << company.log();
    EXPECT_EQ(company.VoucherLines("07"), c.lines);
    company.ExpectSoundVouchers();
    EXPECT_EQ(company.Only<Mcp>().DETALLE, kKey);
    // The payable is in whole units in both cases, even where the voucher line says 200.1.
    EXPECT_EQ(company.Only<Fct>(Sql("IDAFILIADO = ?", kKey)).VR_TOTAL, 200);
    EXPECT_THAT(company.Tags(), testing::UnorderedElementsAre("PROC_CONTAB_MCN", ""));
    EXPECT_THAT(company.report(), HasSubstr("        SE GENERA COMPROBANTE 07\n"));
  }
}

TEST(FinancialAccounting, IsSafeUnderFaults) {
  AccountingCompany company;
  ExpectSafeUnderFaults(company, {"CCNIF"});
}

TEST(FinancialAccounting, IsReversedInItsAccountingMonthWhileNothingIsPaid) {
  AccountingCompany company;
  Globals& glo = company.session.glo;
  company.Add<Cpc>(
      {{"COMPANIA", "01"}, {"ANO", "2026"}, {"MES", "11"}, {"FECHAFIN", "2026-11-30"}});
  glo.MES_M = "11";
  ASSERT_TRUE(company.Close({"CCNIF"})) << company.log();
  EXPECT_EQ(company.Only<Mcp>().MES, "11");
  const Snapshot posted = company.Tables();

  glo.MES_M = "12";
  EXPECT_FALSE(company.Reverse({"CCNIF"}));
  EXPECT_THAT(company.log(), HasSubstr("SE HIZO EN OTRO PERIODO CONTABLE"));

  glo.MES_M = "11";
  // A single cent paid holds the reversal back, even in the right month.
  company.Execute(Sql("UPDATE FCT SET ACUM_PAG = 0.01"));
  EXPECT_FALSE(company.Reverse({"CCNIF"}));
  EXPECT_THAT(company.log(), HasSubstr("PORQUE HAY UNA FACTURA PAGADA VALIDE"));
  // Leaves out the payment entered by hand and CPR, so that any other change made by a refused
  // reversal shows.
  EXPECT_EQ(company.Tables().DifferenceFrom(posted, {"CPR", "FCT.ACUM_PAG"}), "");

  company.Execute(Sql("UPDATE FCT SET ACUM_PAG = 0"));
  ASSERT_TRUE(company.Reverse({"CCNIF"})) << company.log();
  company.ExpectNothingPosted();
}

// A payable keeps its instalments and a voucher its lines, and after a failure among the payables
// every voucher stays. The second payable is owed to another third party.
TEST(FinancialAccounting, AReversalThatFailsLeavesEachPayableAndVoucherWhole) {
  const struct {
    const char* statement;
    // Tables that may differ after the failure. None of the payables may be touched while their
    // own deletion fails, but they may already be gone when the vouchers' turn comes.
    Ignored deleted;
  } kCases[] = {
      {"DELETE FCTI", {}},
      {"DELETE FROM FCT ", {}},
      {"DELETE MCP", {"FCT", "FCTI"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.statement);
    AccountingCompany company;
    company.Add<Cpt>({{"CONCEPTO", "2002"}});
    company.AddMovement("E2", "2002", 50, {{"TIPO_C", "2"}, {"CCOSTO", "C2"}});
    company.AddRule("2002", "250501", "D", {{"IND_TERCERO", "E"}});
    company.AddRule("2002", "2370", "C", {{"IND_TERCERO", "S"}, {"NIT", "ARL"}});
    company.Add<Pro>({{"IDTERCERO", "ARL"}});
    ASSERT_TRUE(company.Close({"CCNIF"})) << company.log();
    ASSERT_EQ(company.All<Fct>().size(), 2);
    const Snapshot posted = company.Tables();
    // With statements committed one by one a rollback cannot bring rows back, so the reversal
    // itself must keep payables and instalments together.
    company.faults.CommitEachStatement();
    company.faults.FailStatements(c.statement);
    EXPECT_FALSE(company.Reverse({"CCNIF"}));
    EXPECT_EQ(company.Tables().DifferenceFrom(posted, c.deleted + Ignored{"CPR", "PCID"}), "");
    EXPECT_THAT(company.Tags(), testing::UnorderedElementsAre("PROC_CONTAB_MCN", ""));
    company.ExpectSoundVouchers();

    // Heal tells whether the fault struck, so a refusal for some other reason is not taken for
    // this one. The repeated reversal must then finish the work.
    ASSERT_TRUE(company.faults.Heal());
    ASSERT_TRUE(company.Reverse({"CCNIF"})) << company.log();
    company.ExpectNothingPosted();
  }
}

TEST(FinancialAccounting, VouchersOfAnyProcedureHoldBackAReversalInAnotherMonth) {
  AccountingCompany company;
  company.Add<Cpc>({{"COMPANIA", "01"}, {"ANO", "2026"}, {"MES", "11"}});
  // Leaves a voucher but no payable and no completion row. Arguments 6 and 7 are a year and month,
  // here 2026 and 12.
  company.db.driver().Register("PROC_CONTAB_MCN", [&](const Lines& in) {
    company.Add<Mcp>({{"DETALLE", in[10]}, {"ANO", in[6]}, {"MES", in[7]}});
    return Status();
  });
  ASSERT_TRUE(company.Close({"CCNIF"})) << company.log();

  // Moving the session to November, which is open, makes the December voucher the sole obstacle:
  // once it is deleted the same reversal succeeds.
  company.session.glo.MES_M = "11";
  EXPECT_FALSE(company.Reverse({"CCNIF"}));
  EXPECT_THAT(company.log(), HasSubstr("SE HIZO EN OTRO PERIODO CONTABLE"));
  company.Execute(Sql("DELETE FROM MCP"));
  EXPECT_TRUE(company.Reverse({"CCNIF"})) << company.log();
}

TEST(FinancialAccounting, ComparesThePayrollWithTheTransfersInTheChosenStates) {
  // P takes state 2 but not 1, A takes 1, G takes a blank state but not 3, and T takes 3 as well.
  // The shortfall is in whole units: 797 against 800 lacks 3, and 799.99 lacks 1. A null shortfall
  // means that the closing succeeds.
  const struct {
    const char *choice, *state;  // A null state is NULL, which counts as blank.
    double transferred;
    const char* shortfall;
  } kCases[] = {{"P", "2", 800, nullptr},  {"P", "1", 800, "800"},  {"a", "1", 800, nullptr},
                {"G", "", 800, nullptr},   {"G", "3", 800, "800"},  {"T", "3", 800, nullptr},
                {"P", "2", 797, "3"},      {"P", "2", 799.99, "1"}, {"G", nullptr, 800, nullptr},
                {"A", nullptr, 800, "800"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(Words(c.choice, c.state != nullptr ? c.state : "NULL", c.transferred));
    AccountingCompany company;
    company.SetVariable("CCNIF:CHQT", c.choice);
    company.AddTransfer("E1", c.transferred,
                        {c.state != nullptr ? Field("ESTADO", c.state) : Field("ESTADO", Null())});
    EXPECT_EQ(company.Close({"CCNIF"}), c.shortfall == nullptr) << company.log();
    if (c.shortfall == nullptr) continue;
    // The line break stops a shortfall of 3 from matching 30 or 3.2.
    EXPECT_THAT(company.log(), HasSubstr(Concat(" FALTANTE ", c.shortfall, "\n")));
  }
}

TEST(FinancialAccounting, ARefusalSaysWhyAndPostsNothing) {
  // Most statements spoil a row that the closing looks up. The DTR row instead adds a demand,
  // since cost centre C2 is accepted without it. The last two set the procedure's name, first to
  // one that does not exist, then to text refused for its form.
  const std::pair<Sql, const char*> kCases[] = {
      {Sql("DELETE FROM MLQ"), "NO EXISTE NOMINA LIQUIDADA"},
      {Sql("DELETE FROM PRO"), " PARA LA CUENTA 2370 EL TERCERO EPS NO EXISTE - REVISE"},
      {Sql("INSERT INTO DTR VALUES ('Ccosto', 1)"), "5105 EL CCOSTO C2 NO EXISTE - REVISE"},
      {Sql("UPDATE CUE SET LIBRO = 'X'"), "DE CUENTA - REVISE COMPANIA 01 LIBRO LN GLO:CIAUSR 01"},
      {Sql("UPDATE CUI SET INDICE = 'Division'"), "5105 NO CARGO EL INDICE division - REVISE\n"},
      {Sql("UPDATE CPC SET CERRADO = 1"), " Error PROC_CONTAB_MCN por Periodo contable 202612"},
      {Sql("INSERT INTO VSV (VARIABLE, VALOR) VALUES ('CCNIF:StoreMCP', 'NADA')"),
       " Error NADA por No existe el procedimiento"},
      {Sql("INSERT INTO VSV (VARIABLE, VALOR) VALUES ('CCNIF:StoreMCP', 'A; DROP TABLE MCP')"),
       "por nombre no válido"},
  };
  for (const auto& [damage, logged] : kCases) {
    SCOPED_TRACE(damage.text());
    AccountingCompany company;
    company.Execute(damage);
    EXPECT_FALSE(company.Close({"CCNIF", "CEMBA"}));
    EXPECT_THAT(company.log(), HasSubstr(logged));
    company.ExpectNothingPosted();
  }
}

TEST(FinancialAccounting, JudgesWhatAnotherProcedureLeaves) {
  const struct {
    const char* name;
    // Whether the procedure writes its completion row. A missing row is logged and the closing
    // still succeeds, whereas a completed run without vouchers is refused.
    bool completes;
    std::vector<double> credits;  // Of vouchers with debits of 10.
    bool accounted;
    const char* logged;
    bool fails = false;
  } kCases[] = {
      {"no completion row", false, {}, true, " EN VALIDAPROC NO ENCONTRO PCID"},
      {"no voucher", true, {}, false, " EN VALIDAMCP Exportacion de Nomina No Generada"},
      {"balanced", true, {10, 10}, true, " FINALIZO LLAMA_STORE"},
      {"a cent off", true, {10, 10.01}, false, "MCP:TOTALDEBITO 10 MCP:TOTALCREDITO 10.01"},
      {"a line lost on the way",
       true,
       {10, 4},
       false,
       " Error PROC_CONTAB_MCN por Sin línea",
       true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    AccountingCompany company;
    company.db.driver().Register("PROC_CONTAB_MCN", [&](const Lines& in) {
      for (const double credits : c.credits) {
        // Numbers the vouchers 0, 1 and so on from the rows already there, which keeps their keys
        // apart.
        company.Add<Mcp>({{"MCPCNS", company.All<Mcp>().size()},
                          {"DETALLE", in[10]},
                          {"ANO", in[3]},
                          {"MES", in[4]},
                          {"TOTALDEBITO", 10},
                          {"TOTALCREDITO", credits},
                          {"OBSERVACION", "borrador"}});
      }
      Pcid completion;
      completion.period() = company.session.glo.period();
      const Fields done = {
          {"PROCESO", "CCNIIF"}, {"CIERREDE", "PROC_CONTAB_MCN"}, {"EMPLEADO", in[11]}};
      if (c.completes) company.Add(done, completion);
      return c.fails ? Status::Error("Sin línea") : Status();
    });
    EXPECT_EQ(company.Close({"CCNIF"}), c.accounted);
    EXPECT_THAT(company.log(), HasSubstr(c.logged));
    // A refusal also removes vouchers that balance, such as the first of 10 and 10.01. Accepted
    // ones stay but lose the remark they were written with.
    EXPECT_THAT(company.All<Mcp>(), SizeIs(c.accounted ? c.credits.size() : 0));
    EXPECT_THAT(company.All<Mcp>(Sql("OBSERVACION <> ''")), IsEmpty());
  }
}

TEST(FinancialAccounting, ADivisionKeepsItsOwnBooksAndSettings) {
  AccountingCompany company;
  company.session.glo.TRCINDICECIA = "Division";
  // One division per employee gives several divisions, which a single closing refuses to post
  // together.
  company.Execute(Sql("UPDATE EMP SET DIVISION = EMPLEADO"));
  EXPECT_FALSE(company.Close({"CCNIF"}));
  EXPECT_THAT(company.log(), HasSubstr(" EXISTEN MAS DE UNA DIVISION PARA ESE FILTRO"));

  company.Execute(Sql("UPDATE EMP SET DIVISION = 'D1'"));
  company.Execute(Sql("UPDATE CUE SET COMPANIA = 'D1', LIBRO = 'L1'"));
  company.Execute(Sql("UPDATE CUI SET COMPANIA = 'D1', LIBRO = 'L1'"));
  // The setting's name ends in the division code; its value must be the book to which the chart
  // rows were just moved.
  company.SetVariable("CCNIF:LIBROD1", "L1");
  ASSERT_TRUE(company.Close({"CCNIF"})) << company.log();
  EXPECT_THAT(company.log(),
              HasSubstr(Concat("EXEC PROC_CONTAB_MCN 'D1','Q','M','2026','12','01','2026','12',"
                               "'ANA','07','",
                               kKey, "','QM20261201','1','D1'")));
  EXPECT_THAT(company.All<Mcn>(Sql("COMPANIA = 'D1'")), SizeIs(6));
  EXPECT_EQ(company.Only<Mcp>().COMPANIA, "D1");
  EXPECT_THAT(company.VoucherLines("07"), Contains("5105 DB 300 C2"));
}

TEST(FinancialAccounting, MayLeaveSettlementPeriodsOutAndRefusesAPostedOne) {
  AccountingCompany company;
  company.Execute(Sql("UPDATE CPR SET TIPOPERIODO = 'D'"));
  company.SetVariable("CCNIF:CtolPrdDef", "S");
  ASSERT_TRUE(company.Close({"CCNIF"})) << company.log();
  EXPECT_THAT(company.All<Mcn>(), IsEmpty());

  ASSERT_TRUE(company.Reverse({"CCNIF"}));
  company.SetVariable("CCNIF:CtolPrdDef", "N");
  // The key in DETALLE is enough to refuse the closing, though the row names no month and has no
  // lines.
  company.Add<Mcp>({{"DETALLE", kKey}});
  EXPECT_FALSE(company.Close({"CCNIF"}));
  EXPECT_THAT(company.log(), HasSubstr("Revise con este scrip -> SELECT * FROM MCP"));
}

}  // namespace
}  // namespace kevo

/*
 * Checks what an accounted settlement writes to the ledger: the detail rows (Mcn), the voucher
 * lines they are summed into (Mch), the voucher headers (Mcp) and the payables to third parties
 * (Fct, Fcti). Each test sets up a Leaver, changes its rules or settings, settles, and compares
 * rows joined into short strings. Tests of a single debit rule go through OneRule, whose Debit
 * settles first and then reads the resulting row, so all changes must come before it.
 */
#include "tests/settlement/leaver.h"

namespace kevo {
namespace {

// Gives lines such as "25/000000001 5100CC1 DB 0.3". The cost centre follows the account without a
// gap and is empty for accounts that carry no such index.
std::vector<std::string> VoucherLines(Leaver& company) {
  std::vector<std::string> lines;
  for (const Mch& line : company.All<Mch>()) {
    lines.push_back(Concat(line.COMPROBANTE, "/", line.DOCUMENTO, " ", line.CUENTA, line.CCOSTO,
                           " ", line.TIPO, " ", line.VALOR));
  }
  return lines;
}

// An accounted settlement of one earning, whose debit rule has `fields`.
struct OneRule : Leaver {
  OneRule(const Variables& variables, const Fields& fields) : Leaver(kAccounted + variables) {
    AddLine("1001", 100, {{"CCOSTO", "CC2"}, {"OFICIO", "LINE"}});
    // AddLine has just made the usual debit rule to 5100, which would post beside the one under
    // test. The credit rule to 2500 stays. Naming a cost centre and OFICIO on the line lets tests
    // tell its values from those of the employee and the header.
    Prepare("DELETE FROM CCU WHERE TIPO = 'D'");
    AddRule("1001", "2300", "D", fields);
  }

  Mcn Debit() {
    EXPECT_TRUE(Settle()) << log();
    return Only<Mcn>(Sql("TIPO = 'DB'"));
  }
};

TEST(SettlementLedgerTest, SumsItsLinesIntoOneNumberedAndAnnouncedVoucher) {
  Leaver company(kAccounted);
  // Leaves the web host that the constructor set; the messages checked below are those shown on
  // the screen.
  company.session.zul.PROCESO_WEB = "";
  company.AddLine("1001", 0.10);
  // Area A2 makes no line of its own, as 5100 is indexed by cost centre only: 0.10 + 0.20 become
  // 0.3 under CC1.
  company.AddLine("1002", 0.20, {{"AREA", "A2"}});
  company.AddLine("1002", 5, {{"CCOSTO", "CC2"}});
  // The voucher holds nothing of this negative line: the credit to 2500 is 0.10 + 0.20 + 5 = 5.3,
  // and each side totals 5.3 + 2 = 7.3.
  company.AddLine("1003", -3);
  company.AddLine("2001", 2);
  ASSERT_TRUE(company.Settle()) << company.log();

  // Five settlement lines with two rules each.
  EXPECT_THAT(company.All<Mcn>(), SizeIs(10));
  EXPECT_THAT(
      VoucherLines(company),
      ElementsAre("25/000000001 2300 CR 2", "25/000000001 2500 CR 5.3", "25/000000001 2500 DB 2",
                  "25/000000001 5100CC1 DB 0.3", "25/000000001 5100CC2 DB 5"));
  const Mcp header = company.Only<Mcp>();
  EXPECT_EQ(Concat(header.NROASIENTOS, " ", header.TOTALDEBITO, " ", header.TOTALCREDITO2, " ",
                   header.FECHACTABLE, " ", header.ESTADO, " ", header.DETALLE),
            "5 7.3 7.3 05.12.2026 DEFINIT DACALQEDACA20261220261201255-E1");
  EXPECT_THAT(company.All<Mch>(Sql("MCPCNS = ?", header.MCPCNS)), SizeIs(5));
  EXPECT_THAT(company.screen.messages,
              ElementsAre(" CONTINUAR: PARA LA NOMINA QM PERRIODO 202612 DEL COMPROBANTE 25"
                          " GENERANDO DOCUMENTO 000000001"));
  EXPECT_THAT(company.report(), HasSubstr("SE GENERA DOCUMENTO   000000001\n        IMPRIMA"));
}

TEST(SettlementLedgerTest, SettlementsOfANamedDocumentShareItsLinesAndHeader) {
  Leaver company(kAccounted);
  company.AddLine("1001", 100);
  company.session.glo.STRING = "LOTE7";
  ASSERT_TRUE(company.Settle());
  // Closing has set the state to "2"; the same settlement must be open again to be closed a second
  // time, which brings 100 + 100 = 200 into one document.
  company.Prepare("UPDATE LQE SET ESTADO = '1'");
  ASSERT_TRUE(company.Settle());
  EXPECT_THAT(VoucherLines(company),
              ElementsAre("25/LOTE7 2500 CR 200", "25/LOTE7 5100CC1 DB 200"));
  EXPECT_EQ(company.Only<Mcp>().TOTALDEBITO, 200);
  EXPECT_THAT(company.All<Cbtn>(), IsEmpty());
  EXPECT_EQ(company.report(), "");
}

TEST(SettlementLedgerTest, SettingsChooseTheRulesAndTheirVoucherTypes) {
  // Each header is given as voucher type and number of lines. By default both lines go to type 25;
  // the first setting keeps only the rule of type 25; with the second as well, each rule posts to
  // its own type.
  const std::pair<Variables, std::vector<std::string>> kCases[] = {
      {{}, {"25 2"}},
      {{{"Fisp:UsarMultCbtelqd", "s"}}, {"25 1"}},
      {{{"Fisp:UsarMultCbtelqd", "S"}, {"Ralo:CbteCCULQE", "s"}}, {"07 1", "25 1"}},
  };
  for (const auto& [variables, expected] : kCases) {
    OneRule company(variables, {{"COMPROBANTE", "25"}});
    company.Prepare("UPDATE CCU SET COMPROBANTE = '07' WHERE TIPO = 'C'");
    // A rule whose IDF_PRV is "N" must add no line; otherwise the counts of type 25 would be one
    // higher.
    company.AddRule("1001", "5100", "D", {{"IDF_PRV", "N"}, {"COMPROBANTE", "25"}});
    ASSERT_TRUE(company.Settle());
    std::vector<std::string> headers;
    for (const Mcp& row : company.All<Mcp>()) {
      headers.push_back(Concat(row.COMPROBANTE, " ", row.NROASIENTOS));
    }
    EXPECT_EQ(headers, expected);
  }
}

TEST(SettlementLedgerTest, TheConceptsMarkDecidesOnPaymentsInKind) {
  const struct {
    const char *setting, *mark;
    // The amounts are powers of two, so a total names the lines in it: 3 is 1 + 2, without the
    // payment in kind.
    double accounted;  // Of 1 without a state, 2 in state "1" and 4 in kind.
  } kCases[] = {{"", "B", 3}, {"S", "", 3}, {"s", "b", 4}, {"B", "S", 2}};
  for (const auto& c : kCases) {
    Leaver company(kAccounted + Variables{{"Fisp:ContaEspecielqd", c.setting}});
    company.AddLine("1001", 1);
    company.AddLine("1001", 2, {{"ESTADO", "1"}});
    company.AddLine("1001", 4, {{"ESTADO", "2"}});
    company.SetConceptVariable("1001", "Ldf:Especie", c.mark);
    ASSERT_TRUE(company.Settle());
    EXPECT_EQ(company.Only<Mcp>().TOTALDEBITO, c.accounted) << c.setting << c.mark;
  }
}

TEST(SettlementLedgerTest, ARulePlacesItsLineInTheOrganisation) {
  // Cost centre, equivalent, area, OFICIO and TP_CONTR, in that order. ESTRUCTURA picks the field
  // and IND_CCO its source: "Empleado" takes CC1 from E1, "No" blanks the area, "Movimiento" takes
  // HEADER from the settlement, and "Particular" takes the rule's own value.
  const std::pair<Fields, const char*> kCases[] = {
      {{}, "CC2/ A1 LINE "},
      {{{"ESTRUCTURA", "Ccosto"}, {"IND_CCO", "Empleado"}, {"IND_EQV", 1}}, "CC1/EQ A1 LINE "},
      {{{"ESTRUCTURA", "Area"}, {"IND_CCO", "No"}}, "CC2/  LINE "},
      {{{"ESTRUCTURA", "Oficio"}, {"IND_CCO", "Movimiento"}}, "CC2/ A1 HEADER "},
      {{{"ESTRUCTURA", "ContratoTrabajo"}, {"IND_CCO", "Particular"}, {"CCOSTO", "FIJO"}},
       "CC2/ A1 LINE FIJO"},
  };
  for (const auto& [fields, expected] : kCases) {
    OneRule company({}, fields);
    company.Add<Cco>({{"CCOSTO", "CC1"}, {"CCO_EQV", "EQ"}});
    company.Prepare("UPDATE LQE SET OFICIO = 'HEADER'");
    const Mcn row = company.Debit();
    EXPECT_EQ(
        Concat(row.CCOSTO, "/", row.CCO_EQV, " ", row.AREA, " ", row.OFICIO, " ", row.TP_CONTR),
        expected);
  }
}

TEST(SettlementLedgerTest, ASubstitutedAccountIsUsedAndAnEmptyOneEndsTheLine) {
  OneRule company({{"Fisp:FechaPRD", "m"}}, {{"CUENTA", "OLD"}});
  // The order of these rules matters. OLD is replaced by 2300 and posts; NONE has a substitute row
  // without a new account, which ends the line before the 5100 rule gets its turn.
  company.AddRule("1001", "NONE", "D");
  company.AddRule("1001", "5100", "D");
  company.Add<Cps>({{"CUENTA", "OLD"}, {"ORIGEN", "LQE"}, {"CUENTA_NUEVA", "2300"}});
  company.Add<Cps>({{"CUENTA", "NONE"}});
  const Mcn row = company.Debit();
  EXPECT_EQ(Concat(row.COD_CONTABLE, " ", row.CNSPUC, " ", row.DIA, " ", row.PERIODO_N),
            "2300 P2300 05 12");
}

TEST(SettlementLedgerTest, FindsTheThirdPartyByRuleOrByTheAccountsRelations) {
  const struct {
    // With `from_relations` "N" or empty, the rule decides. "%,SA%" leads through E1's affiliation
    // for service SA to 800, whereas PE has no affiliation and the text stays as it is. With "S"
    // the account's relations decide, even over a rule of kind "E".
    const char *from_relations, *kind, *nit, *change, *expected;
  } kCases[] = {
      {"N", "N", "900", "", "/"},
      {"N", "e", "", "", "E1/123"},
      {"", "S", "900", "", "900/900"},
      {"N", "S", "%,SA%", "", "800/800"},
      {"N", "S", "%,PE%", "", "%,PE%/%,PE%"},
      {"S", "E", "", "", "2/2"},
      {"S", "N", "", "UPDATE PUCR SET IND_TERCERO = 'E' WHERE NIT = '2'", "E1/123"},
      {"S", "N", "", "UPDATE PUCR SET IND_TERCERO = 'N' WHERE NIT = '2'", "1/1"},
      {"S", "N", "", "UPDATE PUCR SET COMPROBANTE = '%07' WHERE NIT = '2'", "1/1"},
      {"S", "N", "", "UPDATE PUCR SET IND_TERCERO = '' WHERE NIT = '1'", "/"},
  };
  for (const auto& c : kCases) {
    OneRule company({{"Fisp:BuscarPro", c.from_relations}},
                    {{"IND_TERCERO", c.kind}, {"NIT", c.nit}});
    company.Add<Ese>({{"EMPLEADO", "E1"}, {"SERVICIO", "SA"}, {"EMP_SS", "EPS"}});
    company.Add<Ess>({{"EMP_SS", "EPS"}, {"IDEN_ADM", "800"}});
    // Of the two CXP rows the one for 2 is preferred, and 1 serves when 2 is of kind "N" or meant
    // for another voucher type. An empty kind on 1 yields no third party, although 2 is unchanged.
    for (const auto& [module, nit] : {std::pair{"CXP", "1"}, {"CXP", "2"}, {"Contabilidad", "3"}}) {
      company.Add<Pucr>(
          {{"CUENTA", "2300"}, {"INDMODULO", module}, {"IND_TERCERO", "S"}, {"NIT", nit}});
    }
    company.Prepare(c.change);
    const Mcn row = company.Debit();
    EXPECT_EQ(Concat(row.IDTERCERO, "/", row.NIT), c.expected) << c.nit << c.change;
  }
}

TEST(SettlementLedgerTest, WhatIsOwedToAThirdPartyBecomesAPayableOfTheSettlement) {
  Leaver company(kAccounted);
  company.AddEverything();
  // Joins the 66 of the same concept: 66.5 is rounded to a payable of 67.
  company.AddLine("2001", 0.5);
  company.Add<Cutp>(
      {{"COMPANIA", "01"}, {"POLCONTABLE", "P"}, {"TPASIENTO", "CXP"}, {"TRANSACCION", "T"}});
  // The due date is 10 days after 31 December, not after one of the settlement's own dates.
  company.Add<Trf>({{"COMPANIA", "01"}, {"TRANSACCION", "T"}, {"DIAS_VENCE", 10}});
  ASSERT_TRUE(company.Settle());
  const Fct payable = company.Only<Fct>();
  EXPECT_EQ(Concat(payable.IDTERCERO, " ", payable.VR_TOTAL, " ", payable.F_VENCE, " ",
                   payable.IDAFILIADO, " ", payable.DESCRIPCION, " ", payable.NOMINA),
            "900 67 10.01.2027 01202612202612015-E1 E1-20261210 QM");
  EXPECT_THAT(payable.CNSFCT.str(), testing::MatchesRegex("202612036000..16"));
  const Fcti instalment = company.Only<Fcti>();
  EXPECT_EQ(Concat(instalment.VR_TOTAL, " ", instalment.CPTORETEN, instalment.CCOSTO), "67 2001");
}

}  // namespace
}  // namespace kevo

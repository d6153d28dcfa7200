/*
 * Checks how the net of a settlement is paid: by a cheque request (Chqt), a bank document (Mbc,
 * Mbcd) or a payable (Fct, Fcti), as the variables choose. Each test closes one settlement, then
 * compares the document and the reference to it that closing leaves in the header. The last test
 * covers settlements that close without a document, where the log and settlement_unpaid tell what
 * happened.
 */
#include "tests/settlement/leaver.h"

namespace kevo {
namespace {

// Relies on the appended entry winning over the Daca:TpNativa already in kByPayable.
Variables OfKind(const char* kind) { return kByPayable + Variables{{"Daca:TpNativa", kind}}; }

// The documents that pay E1, as "table value".
std::string Documents(Leaver& company) {
  std::string found;
  for (const Chqt& row : company.All<Chqt>()) found += Concat("CHQT ", row.VALOR);
  for (const Mbc& row : company.All<Mbc>()) found += Concat("MBC ", row.FORMA_PAGO, " ", row.VALOR);
  // The filter keeps out payables to others, such as the third party 900 of AddEverything.
  for (const Fct& row : company.All<Fct>(Sql("IDTERCERO = 'E1'"))) {
    found += Concat("FCT ", row.TERCERO_DTS, company.All<Fcti>(Sql("IDTERCERO = 'E1'"))[0].CCOSTO,
                    " ", row.VR_TOTAL);
  }
  return found;
}

TEST(SettlementPaymentTest, EachKindOfDocumentPaysTheRoundedNetAccountedOrNot) {
  // Values are case-sensitive in places: "s" creates no cheque request where "S" does. Without
  // SYS:MENU, kind "G" also ends in a request instead of a bank document. Kind "E" finds T9
  // through the Dts row, and kind "C" puts the cost centre on the instalment.
  const std::pair<Variables, const char*> kCases[] = {
      {{{"LQE:CREARCHQT", "s"}}, ""},
      {{{"LQE:CREARCHQT", "S"}}, "CHQT 1435"},
      {kByTransfer + Variables{{"Daca:TpNativa", "G"}}, "CHQT 1435"},
      {OfKind("b"), ""},
      {OfKind(""), ""},
      {OfKind("g"), "MBC CHEQUE 1435"},
      {OfKind("X"), "MBC GIRO 1435"},
      {OfKind("F"), "FCT  1435"},
      {OfKind("E"), "FCT T9 1435"},
      {OfKind("C"), "FCT CC1 1435"},
  };
  for (const auto& [variables, expected] : kCases) {
    for (const char* accounted : {"N", "S"}) {
      SCOPED_TRACE(Concat(expected, ", accounted ", accounted));
      Leaver company(variables + Variables{{"DACA:CONTABILIZA", accounted}});
      company.AddEverything();
      company.Add<Dts>({{"INDICE", "Ccosto"}, {"DATO", "CC1"}, {"IDTERCERO", "T9"}});
      ASSERT_TRUE(company.Settle()) << company.log();
      EXPECT_EQ(Documents(company), expected);
      EXPECT_EQ(company.Only<Lqe>().ESTADO, "2");

      // The cases with a single variable lack Fisp:NativaMCH and post nothing even when accounted,
      // so the size of the list tells them apart. A new case must keep to that.
      const bool posted = accounted[0] == 'S' && variables.size() > 1;
      // Debits and credits together, 2 x 1866.50 = 3733. The ledger keeps the half that the paid
      // net of 1435 rounds away.
      EXPECT_EQ(*company.db.Scalar(Sql("SELECT SUM(VALOR) FROM MCH")), posted ? 3733 : 0);
      EXPECT_EQ(*company.db.Scalar(Sql("SELECT SUM(TOTALDEBITO) FROM MCP")), posted ? 1866.5 : 0);
      EXPECT_EQ(*company.db.Scalar(Sql("SELECT SUM(TOTALCREDITO) FROM MCP")), posted ? 1866.5 : 0);
    }
  }
}

TEST(SettlementPaymentTest, AChequeTakesTheAccountsNextNumberAndHasTwoLines) {
  Leaver company(kByCheque);
  company.AddLine("1001", 1234.5);
  ASSERT_TRUE(company.Settle());
  const Mbc cheque = company.Only<Mbc>();
  EXPECT_EQ(Concat(cheque.CNSMBC, " ", cheque.FECHA, " ", cheque.CTA_BCO_G, " ", cheque.CPTBCO, " ",
                   cheque.MONEDA, " ", cheque.NOMINA, " ", cheque.OBSERVACION),
            "01#1###2026#12#16#3600001 05.12.2026 99 PAGO COP QM "
            "Liquidacion de Prestaciones sociales - 10/12/2026");
  std::vector<std::string> lines;
  for (const Mbcd& line : company.All<Mbcd>()) {
    lines.push_back(Concat(line.ITEM, " ", line.TIPO, " ", line.CUENTA, " ", line.VALOR, " ",
                           line.IDTERCERO, " ", line.CCOSTO));
  }
  // The debit goes to the imputation NETO and the credit to 1110, the ledger account of the bank
  // account, both for 1234.5 rounded to 1235.
  EXPECT_THAT(lines, ElementsAre("0001 DB NETO 1235 E1 CC1", "0002 CR 1110 1235 E1 CC1"));
  // The counter held the number to use next: the cheque took 41 and left 42.
  EXPECT_EQ(company.Only<Bct>().CONSECUTIVO, 42);

  const Lqe header = company.Only<Lqe>();
  EXPECT_EQ(header.CNS_DOC, cheque.CNSMBC);
  EXPECT_EQ(Concat(header.TABLA_DOC, " ", header.NRO_DOC, " ", header.ANO_DOC),
            "MBC 00000041 2026");
  EXPECT_THAT(company.log(), HasSubstr(" El Cheque 00000041 Para el Beneficiario E1 Se encuentra"));
}

TEST(SettlementPaymentTest, APayableFallsDueByItsTransactionAndRedatesTheSettlement) {
  Leaver company(kByPayable + Variables{{"Daca:transaccion", "T"}, {"Daca:ftctipo", "LQ"}});
  company.AddLine("1001", 1234.5);
  // Thirty days from the settlement date of 11 December give 10 January, and the header's
  // accounting date moves from the 5th to that same 11th.
  company.Add<Trf>({{"COMPANIA", "01"}, {"TRANSACCION", "T"}, {"DIAS_VENCE", 30}});
  ASSERT_TRUE(company.Settle());
  const Fct payable = company.Only<Fct>();
  const Fcti instalment = company.Only<Fcti>();
  EXPECT_EQ(Concat(payable.F_VENCE, " ", payable.TIPO, " ", payable.MODULO, " ", payable.MES),
            "10.01.2027 LQ LQE 12");
  EXPECT_EQ(Concat(instalment.VR_TOTAL, " ", instalment.AREA, " ", instalment.CXP_CXC, " ",
                   instalment.N_FACTURA),
            "1235 A1 1 FCTP00000001");
  const Lqe header = company.Only<Lqe>();
  EXPECT_EQ(header.CNS_DOC, payable.CNSFCT);
  EXPECT_EQ(Concat(header.TABLA_DOC, " ", header.F_CONTABLE), "FCT 11.12.2026");
}

TEST(SettlementPaymentTest, GoesOnWithoutADocumentThatCannotBeMade) {
  const struct {
    Variables variables;
    const char* change;
    const char* logged;
    // True when a net remained to be paid. The first two cases leave a net of 0 and -5, so nothing
    // is due; the others owe 100 but lack a payment form or bank account.
    bool was_due = true;
  } kCases[] = {
      {kByCheque, "UPDATE LQD SET VALOR = 0", " NO Generado por loc:tpNativa G\n", false},
      {kByPayable, "UPDATE LQD SET VALOR = -5", "Neto <= 0 -5\n Movimiento Financiero  NO Generado",
       false},
      {kByCheque, "UPDATE LQE SET COD_PAGO = 'ZZ'", "No generado Variable Daca:FormaPagoZZ\n"},
      {kByCheque, "DELETE FROM FPF WHERE FORMA_PAGO = 'CHEQUE'", "Pago CHEQUE No definida"},
      {kByCheque, "DELETE FROM BCT", " Banco 07 Sucursal 1 Cuenta 99 No definida"},
  };
  for (const auto& c : kCases) {
    Leaver company(c.variables);
    company.AddLine("1001", 100);
    company.Prepare(c.change);
    // Failing to make the document does not fail the closing.
    EXPECT_TRUE(company.Settle());
    EXPECT_THAT(company.log(), HasSubstr(c.logged));
    EXPECT_EQ(Documents(company), "");
    EXPECT_EQ(company.Only<Lqe>().TABLA_DOC, "");
    EXPECT_EQ(company.session.settlement_unpaid, c.was_due) << c.change;
  }
}

}  // namespace
}  // namespace kevo

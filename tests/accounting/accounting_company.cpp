/*
 * Fills a test database with a small payroll, the accounts and rules that post it, and the
 * payments that settle it. The helpers set the usual fields of a row first and then apply the
 * caller's `more`, so a test names only what differs. The checks read the vouchers back from their
 * tables and work out the totals anew.
 */
#include "tests/accounting/accounting_company.h"

namespace kevo {

AccountingCompany::AccountingCompany() {
  AddEmployee("E1", {{"CCOSTO", "C1"}, {"AREA", "A1"}, {"DOCTO_IDENT", "111"}});
  AddEmployee("E2", {{"CCOSTO", "C2"}, {"AREA", "A1"}, {"DOCTO_IDENT", "222"}});
  AddMovement("E1", "1001", 1000.10, {{"TIPO_C", "1"}, {"CCOSTO", "C1"}});
  AddMovement("E1", "2001", 200.10, {{"TIPO_C", "2"}, {"CCOSTO", "C1"}});
  AddMovement("E2", "1001", 300.20, {{"TIPO_C", "1"}, {"CCOSTO", "C2"}});
  for (const char* code : {"1001", "2001"}) Add<Cpt>({{"CONCEPTO", code}});
  for (const char* code : {"C1", "C2"}) {
    // Each cost centre has its own third party: C1 has TC1 and C2 has TC2.
    Add<Dts>({{"INDICE", "Ccosto"}, {"DATO", code}, {"IDTERCERO", Concat("T", code)}});
  }

  AddAccount("5105", {"Ccosto"});
  AddAccount("2370", {"Tercero"});
  AddAccount("250501");
  AddAccount("1110");
  // By these rules the earnings debit 5105 and credit 250501 with 1,300.30. The deduction debits
  // 250501 and credits 2370 with 200.10, which leaves the net of 1,100.20 on 250501.
  AddRule("1001", "5105", "D");
  AddRule("1001", "250501", "C", {{"IND_TERCERO", "E"}});
  AddRule("2001", "250501", "D", {{"IND_TERCERO", "E"}});
  AddRule("2001", "2370", "C", {{"IND_TERCERO", "S"}, {"NIT", "EPS"}});
  Add<Pro>({{"IDTERCERO", "EPS"}});
  Add<Pucr>({{"CUENTA", "2370"}, {"INDMODULO", "Contabilidad"}});
  Add<Pucr>({{"CUENTA", "2370"}, {"INDMODULO", "CXP"}});
  Add<Ipf>({{"COMPANIA", "01"}, {"IMPUTACION", "2370"}, {"DB_CR", "CR"}, {"POLCONTABLE", "P"}});

  Add<Bct>({{"BANCO", "07"}, {"SUCURSAL", "1"}, {"CUENTA", "99"}, {"COD_CONTABLE", "1110"}});
  // The payments must match the net of each employee: 1,000.10 less 200.10 is 800 for E1, and E2
  // has no deduction from the 300.20.
  AddCheque("E1", "41", 800);
  AddTransfer("E2", 300.20);
  SetVariable("Fisp:FormatoEG", "");
  SetVariable("CCNIF:CHQT", "S");
}

// An account takes a Puc row, a Cue row for company 01 and book LN, and one Cui row for each
// index. Without indices no Cui row is added.
void AccountingCompany::AddAccount(std::string_view account,
                                   const std::vector<std::string_view>& indices) {
  Add<Puc>({{"CUENTA", account}, {"CNSPUC", Concat("P", account)}});
  Add<Cue>({{"COMPANIA", "01"}, {"CUENTA", account}, {"LIBRO", "LN"}});
  for (const std::string_view index : indices) {
    Add<Cui>({{"COMPANIA", "01"}, {"CUENTA", account}, {"LIBRO", "LN"}, {"INDICE", index}});
  }
}

void AccountingCompany::AddRule(std::string_view concept_code, std::string_view account,
                                std::string_view side, const Fields& more) {
  Ccu rule;
  rule.CONCEPTO = concept_code;
  rule.CUENTA = account;
  rule.TIPO = side;
  rule.COMPROBANTE = "07";
  rule.TP_FTE = "L";
  // These are defaults, which `more` may replace: the rule from 2001 to 2370 passes IND_TERCERO
  // "S" and so overrides the "N".
  rule.IDF_PRV = rule.IND_TERCERO = "N";
  Add(more, rule);
}

void AccountingCompany::AddCheque(std::string_view employee, std::string_view number, double value,
                                  const Fields& more) {
  Chq cheque;
  // Takes the session's current period, so a test that changes the period must do so before adding
  // the cheque.
  cheque.period() = session.glo.period();
  Fill(Chq::table(), cheque,
       {{"EMPLEADO", employee},
        {"VALOR", value},
        {"N_CHEQUE", number},
        {"CCOSTO", "C1"},
        {"BANCO_G", "07"},
        {"SUCURSAL_G", "1"},
        {"CTA_BCO_G", "99"},
        {"FECHA", "2026-12-15"}});
  Add(more, cheque);
}

// Differs from a cheque in its cost centre C2, its state "2" and the lack of a number.
void AccountingCompany::AddTransfer(std::string_view employee, double value, const Fields& more) {
  Chqt transfer;
  transfer.period() = session.glo.period();
  Fill(Chqt::table(), transfer,
       {{"EMPLEADO", employee},
        {"VALOR", value},
        {"CCOSTO", "C2"},
        {"BANCO_G", "07"},
        {"SUCURSAL_G", "1"},
        {"CTA_BCO_G", "99"},
        {"FECHA", "2026-12-15"},
        {"ESTADO", "2"}});
  Add(more, transfer);
}

void AccountingCompany::AccountPayments(std::string_view mode) {
  SetVariable("SYS:MENU", "1");
  SetVariable("Daca:TpNativa", mode);
  for (const char* kind : {"Chq", "Chqt"}) {
    // Gives both kinds of payment the form BANCO and the imputation 250501, the account that holds
    // the net. The Fpf and Ipf rows added below are the ones that these two values name.
    SetVariable(Concat(kind, ":FormaPago"), "BANCO");
    SetVariable(Concat(kind, ":Imputacion"), "250501");
  }
  Add<Fpf>({{"FORMA_PAGO", "BANCO"}, {"CPTBCO", "PAGO"}});
  Add<Ipf>({{"COMPANIA", "01"}, {"IMPUTACION", "250501"}});
}

Lines AccountingCompany::VoucherLines(std::string_view voucher_type) {
  Lines lines;
  for (const Mch& line : All<Mch>(Sql("COMPROBANTE = ?", voucher_type))) {
    // Words drops empty pieces, so a line without a third party has its cost centre straight after
    // the value. Expected texts must leave the gap out too.
    lines.push_back(Words(line.CUENTA, line.TIPO, line.VALOR, line.IDTERCERO, line.CCOSTO));
  }
  return lines;
}

void AccountingCompany::ExpectSoundVouchers() {
  // Counts the lines reached through a header. If a line has no header, the sum falls short of the
  // whole table at the end.
  std::size_t linked = 0;
  for (const Mcp& header : All<Mcp>()) {
    const std::vector<Mch> lines =
        All<Mch>(Sql("MCPCNS = ? AND DOCUMENTO = ?", header.MCPCNS, header.DOCUMENTO));
    Decimal debits, credits;
    // A side other than "DB" is added to the credits.
    for (const Mch& line : lines) (line.TIPO == "DB" ? debits : credits) += line.VALOR;
    // Compares the stored totals and line count with those worked out from the lines. The balance
    // needs its own check below, since stored totals can agree with lines that do not balance.
    EXPECT_EQ(Words(header.TOTALDEBITO, header.TOTALCREDITO, header.NROASIENTOS),
              Words(debits, credits, lines.size()));
    EXPECT_EQ(debits, credits);
    linked += lines.size();
  }
  EXPECT_EQ(linked, All<Mch>().size());
}

void AccountingCompany::ExpectNothingPosted() {
  for (const Table* table : {&Mcp::table(), &Mch::table(), &Fct::table(), &Fcti::table(),
                             &Mbc::table(), &Mbcd::table(), &Pcid::table()}) {
    // The table's name in the message tells which one still holds rows.
    EXPECT_EQ(db.CountRows(*table), 0) << table->name;
  }
  EXPECT_FALSE(period_closed());
}

}  // namespace kevo

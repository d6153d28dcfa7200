/*
 * Runs the CCNOM closing with payments switched on and checks the vouchers, the bank movements and
 * what the bank format receives. The payroll comes to 1100.20, paid by a cheque of 800 to E1 and a
 * transfer of 300.20 to E2, so tests that alter one payment adjust another to keep the total.
 * Vouchers of type 07 hold the payroll, 15 the cheques and 02 the transfers unless a setting says
 * otherwise. Transfer vouchers are told apart by a reference that starts with Tra-, which still
 * works when types are shared.
 */
#include "accounting/standard/standard_accounting.h"
#include "frame/module.h"
#include "tests/accounting/accounting_company.h"

namespace kevo {
namespace {

// A company whose bank format writes the vouchers it is given to bank.txt.
struct BankingCompany : AccountingCompany {
  BankingCompany() {
    AccountPayments();
    SetVariable("Fisp:FormatoEG", "Banco");
    // The copy throws if the file is already in the working folder, so two of these companies
    // cannot be built in the same one.
    std::filesystem::copy(KEVO_BANK_FORMAT, ".");
    session.glo.PATHDLL = "";
  }

  // Being a member, it is set up after the base with its session but before the constructor's
  // body, and it ends before that session is destroyed.
  const SessionScope scope{session};
};

// "value beneficiary cheque: account side cost-centre, ..." for each bank movement.
Lines BankMovements(TestCompany& company) {
  Lines movements;
  for (const Mbc& header : company.All<Mbc>()) {
    std::string text = Words(header.VALOR, header.BENEFICIARIO, header.N_CHEQUE) + ":";
    for (const Mbcd& line : company.All<Mbcd>(Sql("CNSMBC = ?", header.CNSMBC))) {
      // A line must repeat its header's value and beneficiary, so the text need not show them
      // again.
      EXPECT_EQ(Words(line.VALOR, line.IDTERCERO), Words(header.VALOR, header.BENEFICIARIO));
      // Words leaves blank parts out, so a header without lines, beneficiary or cheque number
      // reads "0:".
      text = Words(text, ToInt(line.ITEM), line.CUENTA, line.TIPO, line.CCOSTO);
    }
    movements.push_back(text);
  }
  return movements;
}

TEST(Payments, EachModeMakesItsVouchersAndBankMovements) {
  const Lines kCheque = {"1110 CR 800", "250501 DB 800 E1"};
  const Lines kTransfers = {"1110 CR 300.6", "250501 DB 0.4 E1", "250501 DB 300.2 E2"};
  const struct {
    // In the default mode the 0.4 and 300.2 debits add up to the 300.6 credit. X joins them under
    // TC2, while C and E make no transfer voucher at all. Bank movements are in whole units: mode
    // b rounds the sum 300.6 to 301, but A and E round each payment, so 0.40 becomes 0 and 300.20
    // becomes 300.
    const char* mode;
    Lines cheques, transfers, movements;
  } kCases[] = {
      {"", kCheque, kTransfers, {}},
      {"C", kCheque, {}, {}},
      {"X", kCheque, {"1110 CR 300.6", "250501 DB 300.6 TC2"}, {}},
      {"b", kCheque, kTransfers, {"800: 1 250501 DB 2 1110 CR", "301: 1 250501 DB 2 1110 CR"}},
      {"A",
       {"1110 CR 800", "250501 DB 800 S"},
       {"1110 CR 300.6", "250501 DB 300.6 S"},
       {"800 41: 1 250501 DB C1 2 1110 CR", "0: 1 250501 DB C1 2 1110 CR",
        "300: 1 250501 DB C2 2 1110 CR"}},
      {"E",
       kCheque,
       {},
       {"800 TC1 41: 1 250501 DB C1 2 1110 CR", "0 TC1: 1 250501 DB C1 2 1110 CR",
        "300 TC2: 1 250501 DB C2 2 1110 CR"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    AccountingCompany company;
    company.AccountPayments(c.mode);
    company.SetVariable("CCNOM:DEBUG", "1");
    // Makes 250501 carry a third party; without this row its cheque line reads just "250501 DB
    // 800".
    company.Add<Cui>({{"COMPANIA", "01"}, {"CUENTA", "250501"}, {"INDICE", "Tercero"}});
    company.Add<Ipfr>({{"COMPANIA", "01"}, {"IMPUTACION", "250501"}, {"INDICE", "Ccosto"}});
    // The two amounts cancel out, so the payments still match the payroll, yet the negative one
    // must not appear on a voucher.
    company.AddTransfer("E1", 0.40);
    company.AddTransfer("E2", -0.40);
    ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
    EXPECT_EQ(company.VoucherLines("15"), c.cheques);
    EXPECT_EQ(company.VoucherLines("02"), c.transfers);
    EXPECT_EQ(BankMovements(company), c.movements);
    company.ExpectSoundVouchers();
  }
}

TEST(Payments, TakeACheckWithoutAStateAsOneWithABlankState) {
  AccountingCompany company;
  company.AccountPayments();
  company.Execute(Sql("UPDATE CHQ SET ESTADO = NULL"));
  ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
  EXPECT_EQ(company.VoucherLines("15"), Lines({"1110 CR 800", "250501 DB 800"}));
}

TEST(Payments, MayShareOneVoucherType) {
  BankingCompany company;
  company.SetVariable("Fisp:CbteCHQT", "15");
  ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
  EXPECT_THAT(company.All<Mcp>(), SizeIs(3));
  company.ExpectSoundVouchers();
  // Cheques and transfers are both of type 15 here, so the reference is what picks out the voucher
  // meant for the bank. The 07 in it is the bank, not the voucher type.
  const Mcp transfers = company.Only<Mcp>(Sql("REFERENCIA1 = 'Tra-07-QM-20261201'"));
  EXPECT_THAT(ReadLines("bank.txt"), ElementsAre(transfers.MCPCNS.str()));
}

TEST(Payments, LeaveTheTransferLinesOfAnotherPayroll) {
  AccountingCompany company;
  company.AccountPayments();
  // Failing this late leaves the first payroll's lines in MCN, since they outlast the rollback.
  company.faults.FailStatements("INSERT INTO PCID");
  ASSERT_FALSE(company.Close({"CCNOM"}));
  company.faults.Heal();

  for (const Table* table : {&Cpr::table(), &Mlq::table(), &Chq::table(), &Chqt::table()}) {
    // An underscore stands for any character in a LIKE pattern. A cleanup by pattern for Q_ would
    // therefore also delete the lines of QM.
    company.Execute(Sql("UPDATE ? SET CLASE_NOM = '_'", Identifier::From(table->name).value()));
  }
  company.session.glo.CLASE_NOM = "_";
  CCNOM(company.session);
  for (const char* reference : {"Tra-07-QM-20261201", "Tra-07-Q_-20261201"}) {
    EXPECT_THAT(company.All<Mcn>(Sql("DOCTO_REF = ?", reference)), SizeIs(2)) << company.log();
  }
}

TEST(Payments, ArePostedInTheMonthOfTheirDateWhenAsked) {
  AccountingCompany company;
  company.AccountPayments("B");
  company.SetVariable("Fisp:CHQPorFecha15", "S");
  // The transfer now falls in January 2027 while the cheque stays in December, so one closing has
  // to post in two months.
  company.Execute(Sql("UPDATE CHQT SET FECHA = ?", Date(2027, 1, 2)));
  EXPECT_FALSE(company.Close({"CCNOM"}));
  EXPECT_THAT(company.log(), HasSubstr("Periodo contable No encontrado 202701 COMPANIA 01"));

  company.Add<Cpc>({{"COMPANIA", "01"}, {"ANO", "2027"}, {"MES", "01"}});
  ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
  EXPECT_EQ(company.Only<Mcp>(Sql("ANO = '2027' AND MES = '01'")).COMPROBANTE, "02");
  EXPECT_THAT(company.All<Mch>(Sql("PERIODO = '202701'")), SizeIs(2));
  Lines days;
  for (const Mbc& header : company.All<Mbc>()) days.push_back(Words(header.MES, header.DIA));
  EXPECT_THAT(days, ElementsAre("12 31", "01 02"));
  company.ExpectSoundVouchers();
}

TEST(Payments, AreNeverPostedInAClosedOrMissingMonth) {
  const struct {
    const char* date;  // Of a second cheque, whose lines come before those of the first.
    int november_closed;
    const char* refused;
  } kCases[] = {
      {"2026-11-20", 0, ""},
      {"2026-11-20", 1, "Periodo contable 202611 cerrado - Revise"},
      {"2028-03-05", 0, "Periodo contable No encontrado 202803 COMPANIA 01"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Words(c.date, c.november_closed));
    AccountingCompany company;
    company.AccountPayments();
    company.SetVariable("Fisp:CHQPorFecha15", "S");
    company.Add<Cpc>(
        {{"COMPANIA", "01"}, {"ANO", "2026"}, {"MES", "11"}, {"CERRADO", c.november_closed}});
    // Together with the added cheque of 300 this keeps E1's payment at 800; otherwise the closing
    // would stop at the totals.
    company.Execute(Sql("UPDATE CHQ SET VALOR = 500"));
    company.AddCheque("E1", "40", 300, {{"FECHA", c.date}});
    if (*c.refused == 0) {
      ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
      EXPECT_THAT(company.All<Mch>(Sql("PERIODO = '202611'")), SizeIs(2));
      // The November cheque's two lines go to 202611, but the one voucher header keeps December.
      EXPECT_EQ(company.Only<Mcp>(Sql("COMPROBANTE = '15'")).MES, "12");
      company.ExpectSoundVouchers();
    } else {
      EXPECT_FALSE(company.Close({"CCNOM"}));
      EXPECT_THAT(company.log(), HasSubstr(c.refused));
      company.ExpectNothingPosted();
    }
  }
}

TEST(Payments, ReplaceTheLedgersOwnMovementsAndSkipAnEntryWithoutHeader) {
  AccountingCompany company;
  company.AccountPayments("B");
  // This form of payment is not defined, so the cheque of 800 gets neither header nor lines in the
  // bank movements, and the closing still succeeds.
  company.SetVariable("Chq:FormaPago", "NINGUNA");
  // Both rows carry this payroll's reference. The remark decides: A is taken for the ledger's own
  // work and replaced, while B, entered by hand, survives as "0:".
  for (const auto& [key, remark] : {std::pair{"A", "CREADO EN FISPWCCONTCHQ."}, {"B", "A MANO"}}) {
    company.Add<Mbc>({{"CNSMBC", key},
                      {"COMPANIA", "01"},
                      {"ANO", "2026"},
                      {"MES", "12"},
                      {"DIA", "31"},
                      {"REFERENCIA1", "QM20261201"},
                      {"OBSERVACION", remark}});
  }
  company.Add<Mbcd>({{"CNSMBC", "A"}, {"ITEM", "0001"}});
  ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
  EXPECT_THAT(company.log(), HasSubstr("La Forma de Pago NINGUNA No definida en la Tabla FPF"));
  EXPECT_THAT(BankMovements(company), ElementsAre("300: 1 250501 DB 2 1110 CR", "0:"));
  EXPECT_THAT(company.All<Mbcd>(), SizeIs(2));
}

TEST(BankFormat, IsGivenTheTransferVoucherOfEveryBank) {
  BankingCompany company;
  company.Add<Bct>(
      {{"BANCO", "51"}, {"SUCURSAL", "1"}, {"CUENTA", "99"}, {"COD_CONTABLE", "1110"}});
  company.Execute(Sql("DELETE FROM CHQ"));
  company.AddTransfer("E1", 800, {{"BANCO_G", "51"}});
  ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();

  const std::vector<Mcp> vouchers = company.All<Mcp>(Sql("COMPROBANTE = '02'"));
  ASSERT_THAT(vouchers, SizeIs(2));
  EXPECT_EQ(vouchers[1].REFERENCIA1, "Tra-51-QM-20261201");
  EXPECT_THAT(ReadLines("bank.txt"),
              ElementsAre(vouchers[0].MCPCNS.str(), vouchers[1].MCPCNS.str()));
}

TEST(BankFormat, IsGivenTransferVouchersAloneWhicheverTypeTheyShare) {
  const struct {
    const char* mode;
    // Sharing type 15 or 07 puts the cheque or payroll voucher within reach of a search by type.
    // Modes C and E, or a transfer of 0, then test that none of those is handed over in place of a
    // transfer voucher.
    const char* transfer_type;  // That of the cheques is 15, that of the payroll 07.
    double cheque, transfer;
  } kCases[] = {
      {"C", "15", 800, 300.20}, {"E", "15", 800, 300.20}, {"", "15", 1100.20, 0},
      {"C", "07", 800, 300.20}, {"", "07", 1100.20, 0},   {"", "07", 800, 300.20},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Words(c.mode, c.transfer_type, c.transfer));
    BankingCompany company;
    company.SetVariable("Daca:TpNativa", c.mode);
    company.SetVariable("Fisp:CbteCHQT", c.transfer_type);
    company.Execute(Sql("UPDATE CHQ SET VALOR = ?", c.cheque));
    company.Execute(Sql("UPDATE CHQT SET VALOR = ?", c.transfer));
    ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();

    Lines transfers;
    for (const Mcp& voucher : company.All<Mcp>(Sql("REFERENCIA1 LIKE 'Tra-%'"))) {
      transfers.push_back(voucher.MCPCNS.str());
    }
    // No bank.txt counts as an empty list, the same as a format that was given nothing.
    EXPECT_EQ(FileExists("bank.txt") ? ReadLines("bank.txt") : Lines(), transfers);
  }
}

TEST(BankFormat, IsNeverGivenVouchersThatAreThenLost) {
  BankingCompany company;
  const Snapshot open = company.Tables();
  // Fails the first operation, then the second, and so on, starting from the same tables each
  // time. When Heal reports that no fault struck, the closing has fewer operations than nth and
  // the loop ends.
  for (int nth = 1; !HasFailure(); ++nth) {
    open.Restore(company.faults.real());
    company.faults.FailOperation(nth, FaultyDriver::kOnce);
    company.Close({"CCNOM"});
    if (!company.faults.Heal()) break;
    // Removing the file also clears it for the next round. If the format ran, the payroll, cheque
    // and transfer vouchers must all still be there.
    if (std::filesystem::remove("bank.txt")) {
      EXPECT_THAT(company.All<Mcp>(), SizeIs(3)) << "operation " << nth;
    }
  }
  // The last round ran without a fault and left its file, which shows that the format was really
  // called.
  EXPECT_TRUE(FileExists("bank.txt"));
}

TEST(BankFormat, ThatCannotBeCalledIsOnlyReported) {
  // The three names fail in different ways: no such library, a name with a path in it, and a
  // library that is found but cannot be run as a format. The vouchers are posted regardless.
  for (const auto& [name, logged] : {std::pair{"Otro", "Otro.DllOTRO No existe Atencion"},
                                     {"../libraries/CCNOM", "No existe Atencion"},
                                     {"CCNOM", "No se pudo ejecutar Atencion"}}) {
    AccountingCompany company;
    company.AccountPayments();
    company.SetVariable("Fisp:FormatoEG", name);
    EXPECT_TRUE(company.Close({"CCNOM"}));
    EXPECT_THAT(company.log(), HasSubstr(logged));
  }
}

}  // namespace
}  // namespace kevo

/*
 * Runs the CCNOM closing on a small company and compares vouchers, payables, report and log with
 * amounts worked out by hand. Earnings of 1300.30 less deductions of 200.10 leave 1100.20 to pay,
 * which the cheque of 800 and the transfer of 300.20 must match. Accounting lines are gathered in
 * MCN first and then become vouchers and payables, so a failed run may leave lines behind but no
 * postings. Later tests make operations fail one at a time to prove that, and the last follows the
 * report's path setting.
 */
#include <fstream>

#include "tests/accounting/accounting_company.h"

namespace kevo {
namespace {

TEST(StandardAccounting, PostsAVoucherAndPayablesToTheCent) {
  AccountingCompany company;
  company.Add<Cbt>({{"COMPANIA", "01"}, {"COMPROBANTE", "07"}, {"PeriodoCtble", "1"}});
  company.Add<Cutp>(
      {{"COMPANIA", "01"}, {"POLCONTABLE", "P"}, {"TPASIENTO", "CXP"}, {"TRANSACCION", "T"}});
  company.Add<Trf>({{"COMPANIA", "01"}, {"TRANSACCION", "T"}, {"DIAS_VENCE", 30}});
  company.Add<Ipfr>({{"COMPANIA", "01"}, {"IMPUTACION", "2370"}, {"INDICE", "Area"}});
  // Neither this negative earning nor the next movement, with state 1, may be posted: C2 stays at
  // 300.2.
  company.AddMovement("E2", "1001", -5, {{"TIPO_C", "1"}});
  company.AddMovement("E2", "1001", 7, {{"ESTADO", "1"}});
  ASSERT_TRUE(company.CloseOnScreen({"CCNOM"})) << company.log();

  EXPECT_THAT(company.VoucherLines("07"),
              ElementsAre("2370 CR 200.1 EPS", "250501 CR 1300.3", "250501 DB 200.1",
                          "5105 DB 1000.1 C1", "5105 DB 300.2 C2"));
  company.ExpectSoundVouchers();
  // The voucher has five lines because MCN lines that agree in account, side and codes are added
  // together.
  EXPECT_THAT(company.All<Mcn>(), SizeIs(8));
  const Mcp voucher = company.Only<Mcp>();
  EXPECT_EQ(Words(voucher.DETALLE, voucher.REFERENCIA1, voucher.REFERENCIA2, voucher.FECHACTABLE),
            "CCNOMMCNMCN20261220261201QM0707 QM20261201 20261201QM 01.12.2026");
  EXPECT_EQ(company.Only<Cbtn>().PERIODO, "202612");

  const Fct payable = company.Only<Fct>();
  const Fcti instalment = company.Only<Fcti>(Sql("CNSFCT = ?", payable.CNSFCT));
  // Thirty days from 31.12.2026 give the due date 30.01.2027, although the voucher itself is dated
  // 01.12.2026. The total is in whole units, 200 for a voucher line of 200.1.
  EXPECT_EQ(Words(payable.IDTERCERO, payable.VR_TOTAL, payable.F_VENCE, payable.IDAFILIADO),
            "EPS 200 30.01.2027 0120261220261201QM");
  // The cost centre is blank and drops out of the text, so 2001 is the concept.
  EXPECT_EQ(Words(instalment.VR_TOTAL, instalment.DB_CR, instalment.AREA, instalment.CCOSTO,
                  instalment.CPTORETEN),
            "200 CR A1 2001");

  EXPECT_THAT(company.report(), HasSubstr("        SE GENERA DOCUMENTO   000000001\n"
                                          "        VALOR DEL DOCUMENTO   1500.4\n"));
  EXPECT_THAT(company.screen.messages, Contains(HasSubstr("07 GENERANDO DOCUMENTO 000000001")));
  EXPECT_THAT(company.screen.opened, Contains(LocalPath("./DATOS/COMPROBANTE.TXT")));
}

TEST(StandardAccounting, LinesFollowTheirRule) {
  const struct {
    const char* name;
    Fields rule;
    const char*
        line;  // Account, its number, cost centre, area, third party, tax number, equivalent.
  } kCases[] = {
      // clang-format off
      {"the movement's cost centre", {{"IND_EQV", 1}},                                    "A PA C9 A1 G9"},
      {"the employee's",     {{"IND_CCO", "empleado"}, {"ESTRUCTURA", "Ccosto"}},         "A PA C1 A1"},
      {"none",               {{"IND_CCO", "No"}, {"ESTRUCTURA", "CCOSTO"}},               "A PA A1"},
      {"the movement's area", {{"IND_CCO", "Movimiento"}, {"ESTRUCTURA", "area"}},        "A PA C9 A9"},
      {"a value of its own substitutes the account",
       {{"IND_CCO", "Particular"}, {"ESTRUCTURA", "area"}, {"CCOSTO", "X"}},              "B PB C9 X"},
      {"the alternative account is not substituted",
       {{"IND_CCO", "Particular"}, {"CCOSTO", "X"}, {"CUENTA_ALT", "A"}},                 "A PA C9 A1"},
      {"the linked employee", {{"IND_TERCERO", "E"}},                                     "A PA C9 A1 E2 222"},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    AccountingCompany company;
    company.Execute(Sql("UPDATE CPR SET CON_PER_10 = ?", "S"));
    // Links E1 to E2, which is how a rule with E for the third party comes to post E2 and its tax
    // number 222.
    company.Execute(Sql("UPDATE EMP SET IDEMPLEADOOR = ? WHERE EMPLEADO = ?", "E2", "E1"));
    company.Add<Cco>({{"CCOSTO", "C9"}, {"CCO_EQV", "G9"}});
    // Substitutes B for account A when the line's own value is X. An alternative account in the
    // rule prevents it, even with the same X.
    company.Add<Cps>({{"CUENTA", "A"}, {"DATO", "X"}, {"CUENTA_NUEVA", "B"}});
    company.Add<Cpt>({{"CONCEPTO", "1002"}});
    company.AddAccount("A");
    company.AddAccount("B");
    company.AddRule("1002", "A", "D", c.rule);
    // Gives the 10 its credit side, as a voucher that does not balance is refused.
    company.AddRule("1002", "250501", "C");
    company.AddMovement("E1", "1002", 10, {{"CCOSTO", "C9"}, {"AREA", "A9"}});
    ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
    const Mcn line = company.Only<Mcn>(Sql("CONCEPTO = ? AND TIPO = ?", "1002", "DB"));
    EXPECT_EQ(Words(line.COD_CONTABLE, line.CNSPUC, line.CCOSTO, line.AREA, line.IDTERCERO,
                    line.NIT, line.CCO_EQV),
              c.line);
  }
}

TEST(StandardAccounting, ARuleMayPostByAnyCodeOfTheMovement) {
  const struct {
    // The same code has up to three names: in the rule, in the movement and in the line. Where
    // they agree, the loop below adds one name for all three.
    const char *structure, *of_movement, *of_line;
  } kFields[] = {{"Depto", "DPTO", "DPTO"},
                 {"Sucursal", "SUC_CIA", "SUCURSAL"},
                 {"RelacionSindical", "REL_SINDICAL", "REL_SINDICAL"},
                 {"RelacionLaboral", "REL_LABORAL", "REL_LABORAL"},
                 {"ClaseEmpleado", "CLASE_EMP", "CLASE_EMP"}};
  // The element type has no name, so it is deduced from the iterators. Parentheses are needed, as
  // braces would make a vector of two pointers.
  std::vector fields(std::begin(kFields), std::end(kFields));
  for (const char* same : {"AREA", "CCOSTO", "GRUPO", "SUBGRUPO", "SECCION", "UBICACION", "NIVEL",
                           "DIVISION", "SUBDIVISION", "PROYECTO", "OFICIO"}) {
    fields.push_back({same, same, same});
  }
  AccountingCompany company;
  company.Add<Cpt>({{"CONCEPTO", "1002"}});
  Fields codes = {{"HORAS", 1}, {"BASE", 2}, {"FACTOR", 3}, {"FORMA_PAGO", "F"}};
  for (const auto& field : fields) {
    // The code's value is the rule's own word for it, and the rule posts to an account of that
    // name as well, so a mixed-up column shows at once.
    codes.emplace_back(field.of_movement, field.structure);
    company.AddRule("1002", field.structure, "D",
                    {{"IND_CCO", "Movimiento"}, {"ESTRUCTURA", field.structure}});
  }
  // The amount of 0 lets the rules have debits alone without upsetting the balance; the hours,
  // base and factor must still reach the lines.
  company.AddMovement("E1", "1002", 0, codes);
  ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
  for (const auto& field : fields) {
    // The first placeholder is filled with a column name, not a value: the line on account Depto
    // must hold Depto in its DPTO column.
    const Mcn line = company.Only<Mcn>(Sql("? = COD_CONTABLE AND COD_CONTABLE = ?",
                                           *Identifier::From(field.of_line), field.structure));
    EXPECT_EQ(Words(line.HORAS, line.BASE, line.FACTOR, line.FORMAPAGO), "1 2 3 F");
  }
}

TEST(StandardAccounting, RelationsSayWhereALineGoes) {
  const struct {
    // A percent sign ties the relation to one voucher type. The payroll's is 07, so %07 makes a
    // payable and %08 makes nothing, while a plain 08 still makes one.
    const char *module, *voucher_type;
    std::size_t voucher_lines, payables;
  } kCases[] = {{"NotaCredito", "", 1, 0}, {"CXC", "", 0, 1},    {"cxp", "%07", 0, 1},
                {"CXP", "08", 0, 1},       {"CXP", "%08", 0, 0}, {"Inventario", "", 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(Words(c.module, c.voucher_type));
    AccountingCompany company;
    company.Execute(Sql("DELETE FROM PUCR"));
    company.Add<Pucr>(
        {{"CUENTA", "2370"}, {"INDMODULO", c.module}, {"COMPROBANTE", c.voucher_type}});
    ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
    EXPECT_THAT(company.All<Mch>(Sql("CUENTA = ?", "2370")), SizeIs(c.voucher_lines));
    EXPECT_THAT(company.All<Fct>(), SizeIs(c.payables));
  }
}

TEST(StandardAccounting, ARefusalSaysWhyAndPostsNothing) {
  // Amounts follow from the base figures. With 300.19 transferred, 1100.19 is one cent short. If
  // every movement is a deduction the payroll is -(1300.3 + 200.1) = -1500.4. Without the rules of
  // 2370 the credits lose 200.1 and stop at 1300.3.
  const struct {
    Sql damage;
    const char* logged;
    // An empty text is found in any report, so cases without one check the log alone.
    const char* reported = "";
  } kCases[] = {
      {Sql("UPDATE CHQT SET VALOR = 300.19"), "TOTAL 1100.19 FALTANTE 0.01", "NO COINCIDE"},
      {Sql("UPDATE CHQ SET ESTADO = '9'"), "FALTANTE 800"},
      {Sql("UPDATE MLQ SET TIPO_C = '2'"), "NO EXISTE NOMINA LIQUIDADA", "NOMINA  -1500.4"},
      {Sql("DELETE FROM CCU WHERE CUENTA = '2370'"), "DEBITO 1500.4 TOTAL CREDITOS 1300.3 REVISE",
       "\n        CONTABILIZACION DE NOMINA CON DIFERENCIA"},
      {Sql("DELETE FROM CCU WHERE CONCEPTO = '2001'"), "CONCEPTO 2001 SIN PARAMETRIZACION CONTABLE",
       "        CONCEPTOS SIN DEFINICION CONTABLE REVISE"},
      {Sql("DELETE FROM CUE WHERE CUENTA = '5105'"), "ITEM I# 5 CUENTA 5105 NO EXISTENTE",
       "        CUENTA 5105 NO EXISTENTE EN PLAN DE CUENTA - REVISE"},
      {Sql("UPDATE CUI SET INDICE = 'SubGrupo'"), "\nPARA LA CUENTA 5105 NO CARGO EL INDICE GRUPO",
       "        PARA LA CUENTA 2370 NO CARGO EL INDICE SUBGRUPO - REVISE"},
      {Sql("UPDATE CPC SET CERRADO = 1"), "Periodo contable 202612 cerrado - Revise"},
      // From here on the payroll's voucher has been written.
      {Sql("UPDATE CHQ SET CTA_BCO_G = '98'"), "SUCURSAL 1 CUENTA 98 NO ENCONTRADDO CHQ\n"},
      {Sql("UPDATE CHQ SET CTA_BCO_G = ''"), "BANCO 07 SUCURSAL 1 NO ENCONTRADO CHQ\n"},
      {Sql("UPDATE CHQT SET FECHA = NULL"), "Transferencia generada, Verifique empleado E2 sin"},
      {Sql("DELETE FROM CUE WHERE CUENTA = '1110'"), " Exportacion Cheques No Generada"},
      {Sql("DELETE FROM DTS WHERE DATO = 'C2'"), "QCHQ:CCosto C2 SE DEJA EL DEL mbc"},
      {Sql("INSERT INTO VSV (VARIABLE) VALUES ('Ralo:WicContCHQCtaDB')"),
       "CHEQUES CON DIFERENCIA ENTRE DEBITOS Y CREDITOS. TOTAL DEBITO 0 TOTAL CREDITOS 800 revise",
       "\n         CONTABILIZACION DE CHEQUES CON DIFERENCIA ENTRE DEBITOS Y CREDITOS. "
       "TOTAL DEBITO 0 TOTAL CREDITOS 800 REVISE\n"},
      {Sql("DELETE FROM EMP"), " empleado E2 NO ENCONTRADDO CHQT", "TRANSFERENCIA NO GENERDA"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.damage.text());
    AccountingCompany company;
    company.AccountPayments("E");
    company.Execute(c.damage);
    EXPECT_FALSE(company.Close({"CCNOM", "CEMBA"}));
    EXPECT_THAT(company.log(), HasSubstr(c.logged));
    // A break before the first line lets a case say where its line begins.
    EXPECT_THAT("\n" + company.report(), HasSubstr(c.reported));
    company.ExpectNothingPosted();
  }
}

TEST(StandardAccounting, APostedPeriodIsNeitherReversedNorPostedAgain) {
  AccountingCompany company;
  ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
  const Snapshot posted = company.Tables();
  EXPECT_FALSE(company.Reverse({"CCNOM"}));
  EXPECT_THAT(company.log(), HasSubstr("por favor corregir con un periodo adicional Revise"));
  EXPECT_EQ(company.Tables().DifferenceFrom(posted, {"CPR"}), "");

  // Even without its completion rows the period is recognised as posted, and the refusal changes
  // nothing but CPR.
  company.Execute(Sql("DELETE FROM PCID"));
  EXPECT_FALSE(company.Close({"CCNOM"}));
  EXPECT_THAT(company.log(), HasSubstr("ya se encuentra contabilizada esta periodo Revise"));
  EXPECT_EQ(company.Tables().DifferenceFrom(posted, {"CPR", "PCID"}), "");
}

TEST(StandardAccounting, LinesOutlastARollbackAndTheNextRunReplacesThem) {
  AccountingCompany company;
  company.AccountPayments();
  company.Execute(Sql("UPDATE CCU SET ESTRUCTURA = 'TipoNomina', IND_CCO = 'No'"));
  // Strikes after the lines were written. Six of the payroll and two each of the cheque and the
  // transfer make ten; a second run that added instead of replacing would leave twenty.
  company.faults.FailStatements("INSERT INTO PCID");
  EXPECT_FALSE(company.Close({"CCNOM"}));
  company.faults.Heal();
  company.ExpectNothingPosted();
  EXPECT_THAT(company.All<Mcn>(), SizeIs(10));

  ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
  EXPECT_THAT(company.All<Mcn>(), SizeIs(10));
}

TEST(StandardAccounting, WhateverFailsItPostsEverythingOrNothing) {
  AccountingCompany company;
  company.AccountPayments("A");
  const Snapshot open = company.Tables();
  // A clean run supplies the finished state with which the faulty runs are compared.
  ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
  const Snapshot posted = company.Tables();
  for (int nth = 1; !HasFailure(); ++nth) {
    open.Restore(company.faults.real());
    company.faults.FailOperation(nth, FaultyDriver::kOnce);
    const bool satisfactory = company.Close({"CCNOM"});
    // No fault struck, so nth has passed the last operation and every one before it has been
    // tried.
    if (!company.faults.Heal()) break;
    SCOPED_TRACE(Concat("operation ", nth, ": ", company.db.last_failure().statement()));
    EXPECT_FALSE(satisfactory);
    // The completion tags decide which outcome to expect: none means nothing posted, any means all
    // of it. The closing must report failure either way.
    if (company.Tags().empty()) {
      company.ExpectNothingPosted();
    } else {
      // Time stamps and line numbers differ between two complete runs, so they are left out.
      EXPECT_EQ(
          company.Tables().DifferenceFrom(posted, kStamps + Ignored{"CPR", "VSV", "MCN.CNSMCN"}),
          "");
    }
  }
}

TEST(StandardAccounting, RebuildsBalancesButDoesNotDependOnIt) {
  AccountingCompany company;
  company.SetVariable("Fisp:StoreSAC", "dbo.SALDOS");
  Lines received;
  // Registered without the dbo. prefix that the setting carries. Its error is logged with the
  // call's arguments, but the closing still succeeds.
  company.db.driver().Register("SALDOS", [&](const Lines& arguments) {
    received = arguments;
    return Status::Error("sin saldos");
  });
  ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
  EXPECT_THAT(received, ElementsAre("01", "2026", "12"));
  EXPECT_THAT(company.log(), HasSubstr("Error dbo.SALDOS por sin saldos CALL dbo.SALDOS('01',"));
}

TEST(StandardAccounting, TheReportGoesWhereItsSettingSaysInDatosOrIsMissed) {
  const std::string outside = (std::filesystem::temp_directory_path() / "KEVO-FUERA.TXT").string();
  const struct {
    // Backslashes and slashes both separate folders, and even an absolute path with slashes lands
    // below DATOS. Leaving the folder by "..", by ". ." or by a drive letter sends the report to
    // COMPROBANTE.TXT instead; "..C.TXT" is an ordinary name and is kept.
    std::string setting;
    std::string file;     // Where the report is, if anywhere.
    const char* refused;  // Why the setting is not taken, if it is not.
  } kCases[] = {
      {"C.TXT", "DATOS/C.TXT", ""},
      {"SUB\\R.TXT", "DATOS/SUB/R.TXT", ""},
      {".\\OTRA\\C.TXT", "DATOS/OTRA/C.TXT", ""},
      {"OTRA/..C.TXT", "DATOS/OTRA/..C.TXT", ""},
      {outside, "DATOS/" + outside, ""},
      {"taken\\C.TXT", "", ""},
      {"..\\..\\C.TXT", "DATOS/COMPROBANTE.TXT", "sale de la carpeta de trabajo"},
      {"OTRA/../../C.TXT", "DATOS/COMPROBANTE.TXT", "sale de la carpeta de trabajo"},
      {"OTRA\\. .\\C.TXT", "DATOS/COMPROBANTE.TXT", "sale de la carpeta de trabajo"},
      {"C:\\C.TXT", "DATOS/COMPROBANTE.TXT", "sale de la carpeta de trabajo"},
      {"LOG.TXT", "DATOS/COMPROBANTE.TXT", "es el registro de la ejecución"},
  };
  for (const auto& c : kCases) {
    AccountingCompany company;
    std::filesystem::create_directory("DATOS");
    // A plain file where the setting wants a folder: the report cannot be written, which is logged
    // but does not stop the closing.
    std::ofstream("DATOS/taken") << "not a folder";
    // The link is relative to DATOS, so it leads to run.log in the working folder, which the
    // report must not overwrite.
    std::filesystem::create_symlink("../run.log", "DATOS/LOG.TXT");
    company.SetVariable("CCNOM:RUTA", c.setting);
    // A refused path may point to a file that was there before, so the last check applies only if
    // it was absent.
    const bool left_by_another_run = FileExists(LocalPath(c.setting));
    ASSERT_TRUE(company.Close({"CCNOM"})) << company.log();
    EXPECT_EQ(!c.file.empty(), FileExists(LocalPath(c.file))) << c.setting;
    EXPECT_EQ(!c.file.empty(),
              company.log().find("No se puede escribir el informe") == std::string::npos);
    EXPECT_EQ(*c.refused != 0,
              company.log().find(" La ruta del informe de comprobantes ") != std::string::npos)
        << c.setting;
    EXPECT_THAT(company.log(), AllOf(HasSubstr(c.refused), HasSubstr("Para EL CIERRE")));
    EXPECT_FALSE(*c.refused != 0 && !left_by_another_run && FileExists(LocalPath(c.setting)))
        << c.setting;
  }
}

}  // namespace
}  // namespace kevo

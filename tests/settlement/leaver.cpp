/*
 * Builds a company with one employee and one open settlement in a test database, and closes that
 * settlement on request. The constructor writes the employee, header, parameters, books and bank.
 * Tests then add lines, which bring their concepts and posting rules along, alter rows through
 * Prepare, and call Settle. Rows refer to one another by plain codes such as E1, CC1 and 2500, so
 * a code changed in one place must change in the others.
 */
#include "tests/settlement/leaver.h"

#include "host/embedding/settlement_module.h"

namespace kevo {

// A name in both operands stays in the list twice, with the entry of `more` last. Callers that
// replace a setting this way, such as Daca:TpNativa in kByPayable, rely on the later entry
// winning.
Variables operator+(Variables some, const Variables& more) {
  some.insert(some.end(), more.begin(), more.end());
  return some;
}

Leaver::Leaver(const Variables& variables) {
  session.zul.PROCESO_WEB = "Qweb.exe";
  AddEmployee("E1", {{"CCOSTO", "CC1"},
                     {"AREA", "A1"},
                     {"FORMA_PAGO", "BANCO"},
                     {"ESTADO", "R"},
                     {"NROCONTRATO", "K1"},
                     {"DOCTO_IDENT", "123"},
                     {"REL_LABORAL", "OR"}});
  // The three dates differ, so a result shows which one was used: a cheque is dated 05.12.2026 by
  // F_CONTABLE, while a payable moves the header to 11.12.2026, its F_LIQUIDACION. Closing turns
  // ESTADO from "1" to "2".
  Add<Lqe>({{"EMPLEADO", "E1"},
            {"TIPO_NOM", "Q"},
            {"CLASE_NOM", "M"},
            {"ESTADO", "1"},
            {"CCOSTO", "CC1"},
            {"AREA", "A1"},
            {"PER_PRO_ACUM", "20261201"},
            {"COD_PAGO", "CH"},
            {"F_RETIRO", "2026-12-10"},
            {"F_LIQUIDACION", "2026-12-11"},
            {"F_CONTABLE", "2026-12-05"}});
  AddParameters();
  AddBooks();
  AddBank();
  // Comes after AddBooks and AddBank, which set variables of their own, so that the caller's
  // values replace those defaults.
  SetVariables(variables);
}

void Leaver::AddParameters() {
  Add<Vsy>({{"CPTO_PARM", "PARM"}, {"CLASE_AHE", "VOL"}, {"Rel_salin", "SI"}});
  Add<Pss>({{"NOVED_RET", "RET"}, {"NOVED_PRD", "PRD"}});
  Add<Pce>({{"CPTO_CES1", "1300"}, {"CPTO_INT1", "1301"}});
  Add<Cat>({{"ANO", "2026"},
            {"MES", "12"},
            {"TIPO_CAT", "I"},
            {"F_INI", "2026-12-01"},
            {"F_FIN", "2026-12-31"}});
  Add<Pmp>({{"GEN_AUX", "G"}});
  Add<Cmp>({{"CLASE_PRE", "C"}});
  Add<Mam>({{"TP_AMORTIZA", "PCD"}, {"DLL_ABO", "PAANU"}});
  Add<Mam>({{"TP_AMORTIZA", "P96"}, {"DLL_ABO", "pap96"}});
}

void Leaver::AddBooks() {
  SetVariables({{"Cmpbte:Def", "25"}, {"Daca:Imputacion", "NETO"}});
  for (const char* account : {"5100", "2300", "2500"}) {
    Add<Puc>({{"CUENTA", account}, {"CNSPUC", Concat("P", account)}});
    Add<Cue>({{"COMPANIA", "01"}, {"CUENTA", account}});
  }
  Add<Cui>({{"COMPANIA", "01"}, {"CUENTA", "5100"}, {"INDICE", "Ccosto"}});
  Add<Ipf>({{"COMPANIA", "01"}, {"IMPUTACION", "NETO"}, {"DB_CR", "DB"}, {"IND_APLICA", "2"}});
  Add<Ipfr>({{"COMPANIA", "01"}, {"IMPUTACION", "NETO"}, {"INDICE", "Area"}});
}

void Leaver::AddBank() {
  SetVariables({{"Daca:FormaPagoCH", "CHEQUE"}, {"Daca:FormaPago", "GIRO"}});
  Add<Vbc>({});
  Add<Vbc>({{"MONEDAP", "COP"}});
  // This is the form E1 is paid by, and its bank, branch and account must match the Bct row below
  // for a cheque to be drawn.
  Add<Fpf>({{"FORMA_PAGO", "BANCO"}, {"BANCO_G", "07"}, {"SUCURSAL_G", "1"}, {"CTA_BCO_G", "99"}});
  Add<Fpf>({{"FORMA_PAGO", "CHEQUE"}, {"CPTBCO", "PAGO"}});
  Add<Fpf>({{"FORMA_PAGO", "GIRO"}});
  Add<Bct>({{"BANCO", "07"},
            {"SUCURSAL", "1"},
            {"CUENTA", "99"},
            {"COD_CONTABLE", "1110"},
            {"CONSECUTIVO", 41}});
}

Lqd Leaver::AddLine(std::string_view concept_code, double value, const Fields& more) {
  // Rules are written only with a new concept, so a test must edit them after the concept's first
  // line, and later lines leave the edit alone. Concept 1001 gets debit 5100 and credit 2500; 2001
  // gets debit 2500 and credit 2300.
  if (!db.Fetch<Cpt>(concept_code)) {
    const bool earning = concept_code.starts_with('1');
    Add<Cpt>({{"CONCEPTO", concept_code},
              {"TIPO", earning ? "1" : "2"},
              {"MOD_PREST", concept_code == "2500" ? "S" : ""},
              {"MOD_AHORRO", concept_code == "1350" ? "S" : ""}});
    AddRule(concept_code, earning ? "5100" : "2500", "D");
    AddRule(concept_code, earning ? "2500" : "2300", "C");
  }
  Lqd line;
  Fill(Lqd::table(), line,
       {{"CNS_LQE", 1},
        {"EMPLEADO", "E1"},
        {"F_RETIRO", "2026-12-10"},
        {"CONCEPTO", concept_code},
        {"VALOR", value}});
  return Add(more, line);
}

Ccu Leaver::AddRule(std::string_view concept_code, std::string_view account, std::string_view side,
                    const Fields& more) {
  Ccu rule;
  rule.TP_FTE = rule.IDF_PRV = "L";
  rule.CONCEPTO = concept_code;
  rule.CUENTA = account;
  rule.TIPO = side;
  // Applied after the values above, `more` can replace them: {"CUENTA", "OLD"} wins over the
  // `account` argument.
  return Add(more, rule);
}

Msp Leaver::AddLoan(std::string_view number, int instalments, const Fields& more) {
  for (int n = 1; n <= instalments; ++n) {
    Add<Lib>(
        {{"EMPLEADO", "E1"}, {"N_PRESTAMO", number}, {"CUOTA_P", Digits(n, 3)}, {"VALOR", 100}});
  }
  Msp loan;
  Fill(Msp::table(), loan,
       {{"EMPLEADO", "E1"},
        {"N_PRESTAMO", number},
        {"CLASE_PRE", "C"},
        {"TP_AMORTIZA", "PCD"},
        {"MONTO", 100 * instalments},
        {"MONTO_T", 100 * instalments}});
  return Add(more, loan);
}

// Earnings are 1000.10 + 120.20 + 300.20 + 30 + 200 = 1650.50 and deductions 150 + 66 = 216. The
// net of 1434.50 ends in a half, which makes rounding visible, and the debits come to 1650.50 +
// 216 = 1866.50. Tests repeat these totals.
void Leaver::AddEverything() {
  AddLine("1300", 1000.10);
  AddLine("1301", 120.20);
  AddLine("1400", 300.20, {{"HORAS", 16}});
  AddLine("2500", 150, {{"N_PRESTAMO", "L1"}});
  AddLine("1220", 30, {{"N_PRESTAMO", "X1"}});
  AddLine("1350", 200, {{"N_PRESTAMO", "S1"}});
  AddLine("2001", 66);
  AddLoan("L1", 3);
  SetConceptVariable("1220", "Daca:ModuAXE", "a");
  Add<Axt>({{"AUXILIO", "T"}});
  // The aid stands at 80 of 100 and its line carries 30, so the sum of 110 passes the amount.
  Add<Axe>({{"N_AUXILIO", "X1"},
            {"EMPLEADO", "E1"},
            {"AUXILIO", "T"},
            {"MONTO", 100},
            {"ACUMULADO", 80}});
  Add<Ahe>({{"N_AHORRO", "S1"}, {"EMPLEADO", "E1"}, {"CLASE_AHE", "VOL"}, {"ACUMULADO", 200}});
  Add<Ape>({{"EMPLEADO", "E1"}, {"N_AUSENCIA", "1"}, {"HORAS", 8}});
  Add<Ese>({{"EMPLEADO", "E1"}, {"SERVICIO", "SA"}, {"EMP_SS", "EPS"}, {"VLR_BASE", 900}});
  Add<Empv>({{"EMPLEADO", "E1"}, {"CONVENIO", "V"}});
  SetConceptVariable("1400", "Daca:PasarNVNV", "S");
  Add<Cpv>({{"CONVENIO", "V"},
            {"ANO", "2026"},
            {"MES", "12"},
            {"PERIODO", "01"},
            {"F_INI", "2026-12-01"},
            {"F_FIN", "2026-12-31"}});

  // Needs the rule that the line of concept 2001 created above. Account 2370 is not among those of
  // AddBooks, hence its own rows below.
  Execute(
      Sql("UPDATE CCU SET CUENTA = '2370', IND_TERCERO = 'S', NIT = '900'"
          " WHERE CONCEPTO = '2001' AND TIPO = 'C'"));
  Add<Puc>({{"CUENTA", "2370"}});
  Add<Cue>({{"COMPANIA", "01"}, {"CUENTA", "2370"}});
  Add<Pucr>({{"CUENTA", "2370"}, {"INDMODULO", "Contabilidad"}});
  Add<Pucr>({{"CUENTA", "2370"}, {"INDMODULO", "CXP"}});
  Add<Ipf>({{"COMPANIA", "01"}, {"IMPUTACION", "2370"}, {"DB_CR", "CR"}, {"POLCONTABLE", "P"}});
}

// Goes to the real driver, so the statement neither uses up a fault that is waiting nor appears
// among the statements sent.
void Leaver::Prepare(std::string_view statement) {
  if (statement.empty()) return;
  Reply reply;
  const Status status = faults.real().Run({statement}, reply);
  EXPECT_TRUE(status.ok()) << statement << ": " << status.detail();
}

bool Leaver::Settle() { return CloseSettlement(session, 1); }

}  // namespace kevo

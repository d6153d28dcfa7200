/*
 * Turns a settlement line into MCN rows, one for each CCU rule of its concept that yields an
 * account. CONTABILIZA_LQD checks that the settlement is posted and the line counts, then passes
 * the rules in order to ApplyRule, which finds the structure value, derives the account from it,
 * fills the row and has it written. The first rule without an account ends the line, and the rows
 * written before it stay. Rows of a positive value also go into summed_, which gathers over the
 * calls and is read through MCPTXT once the lines are done.
 */
#include "settlement/ledger/accounting_lines.h"

#include "platform/support/period_texts.h"

namespace kevo {
namespace {

using Codes = OrganisationCodes;

// The upper date of a settlement's period, which a settlement never sets: it stays no date.
constexpr Date kUpperDate;

// A code that the line lacks is the employee's.
void PlaceLine(const Lqd& line, const Emp& employee, Mcn& row) {
  const auto either = [](const auto& own, const auto& other) { return own.empty() ? other : own; };
  Codes codes = line.codes();
  // Pointers to members let one loop apply the same fallback to each code. If the line has no DPTO
  // and the employee has 10, the row gets 10; a CCOSTO of 200 on the line stays. A code left out
  // of this list would stay blank whenever the line lacks it.
  for (const auto code :
       {&Codes::UBICACION, &Codes::DPTO, &Codes::AREA, &Codes::GRUPO, &Codes::SUBGRUPO,
        &Codes::OFICIO, &Codes::DIVISION, &Codes::SUBDIVISION, &Codes::CLASE_EMP,
        &Codes::REL_LABORAL, &Codes::REL_SINDICAL, &Codes::PROYECTO, &Codes::SECCION,
        &Codes::SUC_CIA, &Codes::CCOSTO, &Codes::NIVEL}) {
    codes.*code = either(line.*code, employee.*code);
  }
  codes.CDG_CCF = either(line.CDG_CCF, employee.CDG_CCF);
  PlaceInOrganisation(row, codes);
  row.TIPO_NOM = either(line.TIPO_NOM, employee.TIPO_NOM);
  row.CLASE_NOM = either(line.CLASE_NOM, employee.CLASE_NOM);
}

// The codes that a rule takes from the settlement: the line's, but for two of the header's.
Codes SettledCodes(const Lqd& line, const Lqe& header) {
  // Unlike PlaceLine, this does not fall back on the employee: a code that the line lacks stays
  // blank for the rule.
  Codes codes = line.codes();
  codes.OFICIO = header.OFICIO;
  codes.CLASE_EMP = header.CLASE_EMP;
  return codes;
}

void CopyAmounts(const Lqd& line, Mcn& row) {
  row.VALOR = line.VALOR;
  row.HORAS = line.HORAS;
  row.MONEDA = line.MONEDA;
  row.TASA = line.TASA;
  row.BASE = line.BASE;
  row.FACTOR = line.FACTOR;
}

void CopyHeader(const Lqe& header, Mcn& row) {
  // The accounting date supplies each part of the period: 15 March 2024 gives year 2024, month 3,
  // and day 15 in both DIA and PERIODO_N.
  const Date date = header.F_CONTABLE;
  row.F_TRANS = date;
  row.ANO = row.ANO_N = YearText(date);
  row.MES = row.MES_N = MonthText(date);
  row.PERIODO_N = row.DIA = DayText(date);
  row.DOCUMENTO = row.N_CHEQUE = header.N_CHEQUE;
  row.BANCO_G = header.BANCO;
  row.SUCURSAL_G = header.SUC_BCO;
  row.CTA_BCO_G = header.CTA_BCO;
  row.DESCRIPCION = "Liquidaciones Definitivas";
  row.TIPO_PPR = "D";
}

}  // namespace

void SettlementAccountingLines::CONTABILIZA_LQD(const Lqd& line) {
  settlement_.Trace(" CONTABILIZA LQD ", settings_.accounted, " Fisp:NativaMCH ",
                    settings_.native_ledger);
  if (!settlement_.posted() || !IsAccounted(line)) return;
  const Sql rules = RulesOf(line);
  settlement_.Trace(" filtro del CCU ", rules);
  // Declared outside the loop because the rules of one line share it. The next line starts with a
  // fresh one.
  StructureValues values;
  for (const Ccu& rule : settlement_.Select<Ccu>(rules)) {
    settlement_.progress().Yield();
    // Of three rules whose second has no account, the first is written and the third is not tried.
    // The order of the query thus decides which rows exist.
    if (!ApplyRule(rule, line, values)) return;
  }
}

// A concept's mark says whether its payments in kind are left out, or are all that is accounted.
bool SettlementAccountingLines::IsAccounted(const Lqd& line) {
  const Text<4>& in_kind = settings_.in_kind_accounting;
  const bool marked = SameWord(in_kind, "S") || SameWord(in_kind, "B");
  // The concept's mark is looked up only if the setting is S or B; otherwise it counts as blank.
  const Text<4> mark = marked ? settlement_.VARCPTGEN(line.CONCEPTO, "Ldf:Especie") : "";
  if (mark.empty()) return line.ESTADO != "2";
  // A mark of B admits ESTADO 2 alone and any other mark ESTADO 1 alone. This is narrower than the
  // case without a mark, which admits whatever is not 2, such as a blank ESTADO.
  return line.ESTADO == (SameWord(mark, "B") ? "2" : "1");
}

Sql SettlementAccountingLines::RulesOf(const Lqd& line) const {
  // Rules are narrowed to the configured voucher type only while that type is also the one that
  // NewLine writes. When the rule supplies the type, rules of different types may apply to one
  // line.
  const bool of_one_type = SameWord(settings_.rules_of_voucher_type, "S") &&
                           !SameWord(settings_.voucher_type_of_rule, "S");
  // The last two placeholders stand together, so an empty piece leaves the concept as the last
  // condition. The optional piece therefore brings its own leading AND.
  return Sql(
      "SELECT * FROM CCU WHERE CCU.TP_FTE = ? AND CCU.IDF_PRV = ? AND CCU.CONCEPTO = ??"
      " ORDER BY CCU.CONCEPTO,CCU.IDF_PRV,CCU.CNSCCU",
      "L", "L", line.CONCEPTO,
      of_one_type ? Sql(" AND CCU.COMPROBANTE = ?", settings_.voucher_type) : Sql());
}

bool SettlementAccountingLines::ApplyRule(const Ccu& rule, const Lqd& line,
                                          StructureValues& values) {
  const Lqe& header = settlement_.header();
  const Emp& employee = settlement_.employee();
  settlement_.Trace(" Mirando ccu:concepto ", rule.CONCEPTO, " ccu:cuenta ", rule.CUENTA,
                    " CCU:IDF_PRV ", rule.IDF_PRV);
  settlement_.Trace(" ESTADO ", header.ESTADO, " FECHA LIQUIDACION ", header.F_LIQUIDACION,
                    " FECHA DESDE ", header.F_CONTABLE, " FECHA HASTA ", kUpperDate);
  const RuleStructure structure(rule, RuleStructure::Contract::kPosted);
  // Comes first because the value is used twice: to find the account, and to complete the row once
  // it is built.
  const Text<20> value = structure.StructureValueByName(
      {employee, employee.TIPO_NOM, employee.CLASE_NOM},
      {SettledCodes(line, header), header.TIPO_NOM, header.CLASE_NOM}, values);
  const Text<20> account = SubstituteAccount(rule, value);
  if (account.empty()) return false;

  Mcn row = NewLine(rule, line, account);
  // Runs on the finished row, as PlaceLine would otherwise overwrite the codes that it sets. The
  // equivalent is looked up after it, from the CCOSTO that the row ends up with.
  structure.REEMPLAZAEST(row, value);
  if (rule.IND_EQV != 0) row.CCO_EQV = settlement_.books().Equivalent(row.CCOSTO);
  WriteAccountingMovement(row);
  return true;
}

Text<20> SettlementAccountingLines::SubstituteAccount(const Ccu& rule,
                                                      std::string_view structure_value) {
  const Text<20> asked = rule.CUENTA;
  settlement_.Trace("INI - PAR_SUST, CONCEPTO  ", rule.CONCEPTO, " CUENTA ", asked, " CCOSTO ",
                    structure_value, " loc:fuente LQD");
  Text<20> account = link_.O_VERCPSRT(
      {rule.CONCEPTO, asked, structure_value, settlement_.integral_salary(), "LQE"});
  settlement_.Trace(" DESPUES DE O_VERCpsRT, CUENTA  ", account);
  return account;
}

Mcn SettlementAccountingLines::NewLine(const Ccu& rule, const Lqd& line, std::string_view account) {
  Mcn row = LineOfRule(rule);
  // Replaces the type that came with the rule, unless the setting says that the rule's own is to
  // stay.
  if (!SameWord(settings_.voucher_type_of_rule, "S")) row.COMPROBANTE = settings_.voucher_type;
  row.COD_CONTABLE = account;
  row.CNSPUC = settlement_.books().Account(account).CNSPUC;
  row.COMPANIA = settlement_.glo().CIAUSR;
  row.IDSEDE = settlement_.glo().IDSEDE;
  row.EMPLEADO = settlement_.employee().EMPLEADO;
  row.CPTORET = settlement_.VARCPTGEN(line.CONCEPTO, "Fisp:CPTORET");
  CopyHeader(settlement_.header(), row);
  // Must follow CopyHeader, which puts the day into PERIODO_N. With M, a date of 15 March ends
  // with month 3 there instead of 15.
  if (SameWord(settings_.period_label, "M")) row.PERIODO_N = row.MES;
  CopyAmounts(line, row);
  PlaceLine(line, settlement_.employee(), row);
  // Left to the end, so that the row it receives already has its account, employee, amounts and
  // codes.
  third_parties_.ResolveSettlementThirdParty(rule, row);
  return row;
}

void SettlementAccountingLines::WriteAccountingMovement(Mcn& row) {
  settlement_.Trace("CUENTA ", row.COD_CONTABLE, " empleado ", row.EMPLEADO, " ccu:concepto ",
                    row.CONCEPTO, " mcn:tipo ", row.TIPO, " mcn:valor ", row.VALOR);
  settlement_.db().Insert(row).Unreported();
  settlement_.Trace("CREO EL MCN MCN:CNSMCN ", row.CNSMCN, " empleado ", row.UBICACION,
                    " CONCEPTO ", row.CONCEPTO, " CUENTA ", row.COD_CONTABLE, " mcn:tipo ",
                    row.TIPO, " mcn:valor ", row.VALOR);
  settlement_.Trace(" SE CREO COMPROBANTE PARA ", row.COD_CONTABLE, " MCN:CNSMCN ", row.CNSMCN,
                    " MCN:VALOR ", row.VALOR);
  // A row of zero or negative value is kept in MCN but left out of the sums from which the
  // vouchers are made.
  if (row.VALOR > 0) summed_.AccumulateVoucherLine(row);
}

}  // namespace kevo

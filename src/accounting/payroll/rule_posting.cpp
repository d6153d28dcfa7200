/*
 * Turns the settled movements of one concept into accounting lines by one rule.
 * PostConceptMovements prepares a row with the columns common to the rule, then for each movement
 * FillLine sets the employee, account, amounts and third party, and WriteAccountingMovement
 * inserts the row and accumulates it. A movement that yields no line is skipped, while a failed
 * insert ends the posting. The presence of `financial_` switches the details that differ in the
 * financial-reporting run. Movements, employees and structure values are kept between calls, so
 * one object should serve a whole pass.
 */
#include "accounting/payroll/rule_posting.h"

#include "accounting/payroll/run_keys.h"
#include "platform/support/period_texts.h"

namespace kevo {
namespace {

// Works for employees and movements alike, so that the rule's structure can draw its value from
// either.
template <typename Row>
StructureSource StructureOf(const Row& row) {
  return {row.codes(), row.TIPO_NOM, row.CLASE_NOM};
}

}  // namespace

const Table& PostedMovement::table() {
  // Movements are read with these columns only, so another MLQ column that the posting comes to
  // use has to be added to the list.
  static const Table kNarrowed = Mlq::table().Narrowed(
      {"EMPLEADO",    "CONCEPTO",    "VALOR",    "HORAS",     "BASE",      "FACTOR",
       "FORMA_PAGO",  "NROCONTRATO", "TIPO_NOM", "CLASE_NOM", "AREA",      "CCOSTO",
       "DPTO",        "GRUPO",       "SUBGRUPO", "SECCION",   "UBICACION", "NIVEL",
       "DIVISION",    "SUBDIVISION", "PROYECTO", "OFICIO",    "SUC_CIA",   "REL_SINDICAL",
       "REL_LABORAL", "CLASE_EMP",   "TP_CONTR"});
  return kNarrowed;
}

RulePosting::RulePosting(AccountingRun& run, PassLines& lines,
                         const std::optional<FinancialLines>& financial)
    : run_(run), session_(run.session()), lines_(lines), financial_(financial) {}

bool RulePosting::PostConceptMovements(const Ccu& rule) {
  const RuleStructure structure(rule);
  // One row serves all the movements: each of them sets every column that is not common.
  Mcn line = CommonColumns(rule);
  for (const Mlq& movement : MovementsOf(rule.CONCEPTO)) {
    run_.progress().Yield();
    // False here means that the employee is not found or no account applies; the other movements
    // are still posted.
    if (!FillLine(line, rule, structure, movement)) continue;
    if (!WriteAccountingMovement(line, rule)) return false;
  }
  return true;
}

bool RulePosting::FillLine(Mcn& line, const Ccu& rule, const RuleStructure& structure,
                           const Mlq& movement) {
  const Result<Emp>& employee = employees_.Fetch(movement.EMPLEADO);
  if (!employee) return false;
  const Text<20> value = structure.StructureValueByName(StructureOf(*employee),
                                                        StructureOf(movement), structure_values_);
  line.COD_CONTABLE = AccountFor(rule, movement, value);
  if (line.COD_CONTABLE.empty()) return false;
  // The order matters: the columns are first filled from the employee and the movement, and
  // REEMPLAZAEST then puts the structure value over them. The other way round, the filling could
  // undo the replacement.
  FillFromMovement(line, *employee, movement);
  ResolveThirdParty(line, rule, *employee);

  const auto trace_structure = [&](std::string_view moment) {
    run_.Trace(moment, " REEMPLAZAEST EMPLEADO ", line.EMPLEADO, " MCN:UBICACION ", line.UBICACION,
               " EMP:UBICACION ", employee->UBICACION, " MLQ:UBICACION ", movement.UBICACION,
               " CCU:ESTRUCTURA ", rule.ESTRUCTURA, " VALOR ", value);
  };
  trace_structure(" ANTES DE");
  structure.REEMPLAZAEST(line, value);
  trace_structure(" DESPUES DE");
  return true;
}

const Selection<PostedMovement>& RulePosting::MovementsOf(const Text<4>& concept_code) {
  // Rules arrive ordered by concept, so three rules of one concept read MLQ once. The reference
  // returned holds until a call with another concept replaces the selection.
  if (movements_ && selected_concept_ == concept_code) return *movements_;
  const Sql settled("SELECT * ? AND MLQ.CONCEPTO = ? ORDER BY MLQ.APELLIDO,MLQ.EMPLEADO,MLQ.CNSMLQ",
                    SettledMovements(run_.period()), concept_code);
  selected_concept_ = concept_code;
  movements_.reset();
  return movements_.emplace(
      run_.Select<PostedMovement>(settled, CopiesAndStops("{error} MLQ {detail} {statement}")));
}

Mcn RulePosting::CommonColumns(const Ccu& rule) {
  const Globals& glo = session_.glo;
  Mcn line = LineOfRule(rule);
  line.COMPANIA = glo.CIAUSR;
  line.DOCUMENTO = PayrollName(glo);
  line.DOCTO_REF = PayrollReference(glo);
  line.F_TRANS = session_.cpr.F_INI;
  line.DIA = Concat(session_.cpr.F_FIN.day());
  line.TIPO_PPR = "N";
  line.CPTORET = variables_.VARCPTGEN(rule.CONCEPTO, "Fisp:CPTORET");
  if (!financial_) return line;

  line.DESCRIPCION = FinancialKey(session_);
  line.USUARIO = glo.USUARIO;
  // The clock is read once, so the creation and modification times of a new line are equal.
  const Instant now = session_.clock.Now();
  line.FCH_CREA_DATE = line.FCH_MDF_DATE = now.date;
  line.FCH_CREA_TIME = line.FCH_MDF_TIME = now.time;
  run_.Log(" ENTRA A BUSCAR MOVIMIENTO LIQUIDADO DEL CONCEPTO ", rule.CONCEPTO, " NOMINA ",
           PayrollName(glo), " PERIODO ", PeriodName(glo), " especie ", " loc:contaespecie ",
           " LOC:CPTORET ", line.CPTORET);
  return line;
}

// Empty when the movement is not posted.
Text<30> RulePosting::AccountFor(const Ccu& rule, const Mlq& movement,
                                 std::string_view structure_value) {
  // The alternative account needs both the rule's CUENTA_ALT and a filled CON_PER_10 in the
  // payroll period. It is then used as it stands, without the structure value.
  const bool alternative = !rule.CUENTA_ALT.empty() && !session_.cpr.CON_PER_10.empty();
  Text<30> account =
      alternative
          ? rule.CUENTA_ALT
          : ledger_.O_VERCPSRT({movement.CONCEPTO, rule.CUENTA, structure_value, false, "MLQ"});
  // ZZZZ anywhere in the account sets it apart: the financial run logs it and the standard run
  // calls Stop. It is not turned into an empty account, so this test does not make FillLine skip
  // the movement.
  if (account.str().find("ZZZZ") != std::string::npos) {
    financial_ ? run_.Log("Cuenta ZZZZ - ", account) : session_.Stop(account);
  }
  return account;
}

void RulePosting::FillFromMovement(Mcn& line, const Emp& employee, const Mlq& movement) {
  const Globals& glo = session_.glo;
  // The employee's place comes first, so that the cost centre set below, and in the financial run
  // the department too, are the movement's own.
  PlaceInOrganisation(line, employee.codes());
  line.TIPO_NOM = glo.TIPO_NOM;
  line.CLASE_NOM = glo.CLASE_NOM;
  line.EMPLEADO = employee.EMPLEADO;
  line.BANCO_G = employee.BANCO;
  line.SUCURSAL_G = employee.SUC_BCO;
  line.CTA_BCO_G = employee.CTA_BCO;
  line.CCOSTO = movement.CCOSTO;
  line.VALOR = movement.VALOR;
  line.HORAS = movement.HORAS;
  line.BASE = movement.BASE;
  line.FACTOR = movement.FACTOR;
  line.FORMAPAGO = movement.FORMA_PAGO;
  // Returning here keeps the run's key that CommonColumns put in DESCRIPCION; the standard text
  // below would overwrite it.
  if (financial_) return FillForFinancialReporting(line, employee, movement);
  line.DESCRIPCION = Concat("NOMINA ", PayrollName(employee), " ", PeriodName(glo));
}

void RulePosting::FillForFinancialReporting(Mcn& line, const Emp& employee, const Mlq& movement) {
  if (financial_->company_is_division) line.COMPANIA = employee.DIVISION;
  // 1234.567 becomes 1234.57 when the run keeps cents and 1235 when it does not. This happens
  // before the insert, so MCN and the totals hold the same rounded value.
  line.VALOR = Decimal(movement.VALOR).Round(financial_->in_cents ? 2 : 0).ToDouble();
  line.DPTO = movement.DPTO;
  line.SUCURSAL = movement.SUC_CIA;
  line.NROCONTRATO = movement.NROCONTRATO;
}

void RulePosting::ResolveThirdParty(Mcn& line, const Ccu& rule, const Emp& employee) {
  // "N" leaves the third party as it is and "E" takes the employee; any other value looks it up by
  // the rule's NIT, with the service added in the financial run.
  if (rule.IND_TERCERO == "N") return;
  if (rule.IND_TERCERO == "E") return EmployeeAsThirdParty(line, employee, employees_);
  line.IDTERCERO = line.NIT =
      ledger_.O_BUSCARTERCERO(rule.NIT, financial_ ? financial_->service.str() : "");
}

bool RulePosting::WriteAccountingMovement(Mcn& line, const Ccu& rule) {
  // The row is shared by the movements of one rule, so this test comes out the same for each of
  // them and no equivalent is left over from another rule.
  if (rule.IND_EQV != 0) line.CCO_EQV = run_.books().Equivalent(line.CCOSTO);
  if (!lines_.AddAccountingMovement(line)) return false;
  run_.Trace(" SE CREO COMPROBANTE PARA ", line.COD_CONTABLE);
  // The line is in MCN by now whatever its value; this decides only whether it enters the balance
  // and the voucher sums. A line of -50 is stored but not counted, unless the financial run counts
  // non-positive values.
  if (line.VALOR > 0 || (financial_ && financial_->counts_non_positive)) {
    lines_.AccumulateVoucherLine(line);
  }
  return true;
}

}  // namespace kevo

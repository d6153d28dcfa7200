/*
 * Fills one ACU row from a settled line and inserts it, and deletes the rows that the same process
 * stored earlier for the employee and period. AccumulateLiquidationLine builds the row in stages
 * on one object: the line's values, the session's, contract and affiliation, then the adjustments
 * by concept class, which read and replace what the first stages stored. The process code written
 * into the row is also the filter of the removal, so both use the same constant. A failed insert
 * is logged and does not stop the caller.
 */
#include "settlement/balances/accumulation.h"

namespace kevo {
namespace {

constexpr std::string_view kProcess = "DACA";

void CopyLine(const SettlementLine& settled, Acu& row) {
  const Lqd& line = settled.row;
  row.codes() = line.codes();
  row.detail() = line.detail();
  row.EMPLEADO = line.EMPLEADO;
  row.CONCEPTO = line.CONCEPTO;
  // The three columns start equal. ApplyConceptClass may replace HORAS later, while CANTIDAD and
  // HORAS_CVT keep the line's hours.
  row.CANTIDAD = row.HORAS = row.HORAS_CVT = line.HORAS;
  row.VALOR = settled.amount().ToDouble();
  row.VALOR_CVT = line.VALOR;
  row.BASE = line.BASE;
  // FACTOR stands in for the hourly value when MONTO_1 is zero or negative and FACTOR is positive:
  // with MONTO_1 0 and FACTOR 1.5 the row gets 1.5, with MONTO_1 200 it gets the line's
  // VALOR_HORA.
  row.VALOR_HORA = line.MONTO_1 <= 0 && line.FACTOR > 0 ? line.FACTOR : line.VALOR_HORA;
  row.N_PRESTAMO = line.N_PRESTAMO;
  row.ESTADO = line.ESTADO;
  row.CNSHSL = line.CNSHSL;
  row.COD_REF = line.COD_REF;
  row.TIPO_C = settled.concept_row.TIPO;
  row.CNS_FACES = settled.concept_row.CNS_FACES;
}

void CopyContext(const Session& session, Acu& row) {
  row.period() = session.cpr.period();
  row.FECHA_PERIODO = session.lqe.F_RETIRO;
  row.TIPO_NOM2 = session.emp.TIPO_NOM2;
  row.CLASE_NOM2 = session.emp.CLASE_NOM2;
  row.MARCA_EMP = session.emp.MARCA_EMP;
  row.HRS_DIA = session.tnm.HRS_DIA;
  row.USUARIO = session.glo.USUARIO;
  row.PROCESO = kProcess;
}

// Needs a row that CopyLine and CopyContext have filled, since it reads HRS_DIA and overwrites
// HORAS and VALOR_HORA. For LDF01 with 15 days, 8 hours a day and a factor of 1, HORAS becomes 120
// and DIAS_EQ 15. A class that is not named here leaves the row as it was.
void ApplyConceptClass(const Text<8>& concept_class, double days, Decimal hour_factor, Acu& row) {
  if (concept_class == "LDF02") row.VALOR_HORA = days;
  // LDF02 leaves here too, so it changes VALOR_HORA but neither HORAS nor DIAS_EQ.
  if (concept_class != "LDF01" && concept_class != "LDF03" && concept_class != "LDF04") return;
  row.HORAS = (Decimal(days) * row.HRS_DIA * hour_factor).ToDouble();
  row.DIAS_EQ = days;
}

// The affiliation for occupational risks. When no such service is marked, the last one stands in.
Ese FindSocialSecurityAffiliation(Settlement& settlement) {
  Text<2> code;
  const Sql services(" SELECT * FROM SER WHERE SER.TIPO = ? ORDER BY SER.SERVICIO", "R");
  for (const Ser& service : settlement.Select<Ser>(services)) {
    // Stored before the test, so that the code survives either way out of the loop: of services
    // 01, 02 and 03 with 02 marked it ends as 02, with none marked as 03.
    code = service.SERVICIO;
    if (service.INDICADOR == "R") break;
  }
  return *settlement.db().Fetch<Ese>(settlement.employee().EMPLEADO, code);
}

Text<20> LookUpFacesCode(Settlement& settlement, const Cpt& concept_row) {
  const Result<Faces> faces = settlement.db().Fetch<Faces>(concept_row.CNS_FACES);
  // A concept without a matching FACES row gets an empty code, and the line is still accumulated.
  if (!faces) return {};
  settlement.Trace(" CPT:CNS_FACES Para el Concepto ", concept_row.CONCEPTO, "  CPT:CNS_FACES ",
                   faces->CNS_FACES, " FACES:TIPO ", faces->TIPO, " FACES:CODIGO ", faces->CODIGO);
  return faces->CODIGO;
}

std::string Describe(const Acu& row, double hours) {
  return Concat(" CONCEPTO ", row.CONCEPTO, " PERIODO ", row.ANO, row.MES, row.PERIODO, " VALOR ",
                row.VALOR, " HORAS ", hours, " empleado ", row.EMPLEADO);
}

std::string HoursAndMinutes(int time) { return FormatTime(time).substr(0, 5); }

void TraceSpan(Settlement& settlement, const Acu& row) {
  if (!settlement.tracing()) return;
  settlement.Log(" 1. GRABA ACU ACUMULA CONCEPTO ", row.CONCEPTO, " VALOR ", row.VALOR, " HORAS ",
                 row.HORAS, " empleado ", row.EMPLEADO);
  for (const char* table : {" LQD", " ACU"}) {
    settlement.Log(" 1.", table, ":FECHA_INICIO_DATE ", row.FECHA_INICIO_DATE, table,
                   ":FECHA_INICIO_TIME ", HoursAndMinutes(row.FECHA_INICIO_TIME), table,
                   ":FECHA_FINAL_DATE ", row.FECHA_FINAL_DATE, " LQD:FECHA_FINAL_TIME ",
                   HoursAndMinutes(row.FECHA_FINAL_TIME));
  }
}

void Insert(Settlement& settlement, const Lqd& line, Acu& row) {
  const Status added = settlement.db().Insert(row);
  // The success trace shows the row's hours, which the concept class may have recomputed; the
  // error below shows the line's own.
  if (added.ok()) return settlement.Trace(" ***GRABA ACU", Describe(row, row.HORAS));
  settlement.Log(" ERROR ADD ACU EMPLEDO ", row.EMPLEADO, Describe(row, line.HORAS), " ERROR ",
                 added.text(), " ERRORFILE() ", added.table(), " ERRORCODE() ", added.code());
}

}  // namespace

void RemoveEarlierAccumulation(Settlement& settlement) {
  const Globals& glo = settlement.glo();
  const Sql removal(
      " DELETE FROM ACU WHERE ACU.ANO = ? AND ACU.MES = ? AND ACU.PERIODO = ? AND ACU.EMPLEADO = ?"
      " AND ACU.PROCESO = ?",
      glo.ANO, glo.MES, glo.PRD, settlement.employee().EMPLEADO, kProcess);
  settlement.Trace(" DESACUMULAR ACU ", removal);
  settlement.Execute(removal);
}

void AccumulateLiquidationLine(Settlement& settlement, const SettlementLine& line,
                               Decimal hour_factor) {
  Acu row;
  CopyLine(line, row);
  CopyContext(settlement.session(), row);
  settlement.Trace(" ACUMULA", Describe(row, row.HORAS));
  row.NROCONTRATO = settlement.contract();
  row.SAL_INTEGRAL = settlement.integral_salary() ? 1 : 0;
  row.SUCURSAL_SS = FindSocialSecurityAffiliation(settlement).SUCURSAL;
  // Traced before ApplyConceptClass, so the HORAS shown are still those of the line.
  TraceSpan(settlement, row);
  row.CODIGO_FACES = LookUpFacesCode(settlement, line.concept_row);
  // Comes last before the insert, because an earlier call would find no HRS_DIA and CopyLine would
  // overwrite its results.
  ApplyConceptClass(settlement.glo().TAB_C.CLASE_LIQ, line.row.DIAS, hour_factor, row);
  Insert(settlement, line.row, row);
}

}  // namespace kevo

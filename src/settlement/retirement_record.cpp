/*
 * Writes one Emr row from the employee and the settlement header, then marks the employee's Empv
 * rows as ended on the retirement date. The row goes in first, and if that insert fails the
 * agreements are left untouched. Both steps are skipped for a re-liquidation.
 */
#include "settlement/retirement_record.h"

#include "platform/support/payroll.h"
#include "processes/social_security/novelty_rows.h"

namespace kevo {
namespace {

// Fills only what can be copied from the two rows. The caller adds the cost centre's name, the
// salary and the contract, which have to be looked up.
Emr RetirementOf(const Emp& employee, const Lqe& header) {
  Emr retirement;
  retirement.codes() = employee.codes();
  retirement.EMPLEADO = employee.EMPLEADO;
  retirement.F_ANTIGUEDAD = employee.F_ANTIGUEDAD;
  retirement.TIPO_NOM = employee.TIPO_NOM;
  retirement.CLASE_NOM = employee.CLASE_NOM;
  retirement.TIPO_NOM2 = employee.TIPO_NOM2;
  retirement.CLASE_NOM2 = employee.CLASE_NOM2;
  retirement.IDEMPLEADOOR = employee.IDEMPLEADOOR;
  retirement.COD_REF = employee.COD_REF;
  retirement.COD_REF2 = employee.COD_REF2;
  retirement.F_RETIRO = header.F_RETIRO;
  retirement.CAUSA_RET = header.CAUSA_RET;
  retirement.CNS_LQE = header.CNS;
  return retirement;
}

void CloseAgreements(Settlement& settlement) {
  const Date retired = settlement.header().F_RETIRO;
  const bool by_contract = SameWord(settlement.settings().by_contract, "S");
  const Sql agreements("Select * FROM EMPV WHERE EMPV.EMPLEADO = ? ORDER BY EMPV.EMPLEADO",
                       settlement.employee().EMPLEADO);
  settlement.Trace(" FILTRADO EMPV ", agreements);
  for (const Empv& agreement : settlement.Select<Empv>(agreements)) {
    // A row that already has a state is left alone. When settling by contract, so is one that
    // takes effect after the retirement: with a retirement on 2026-06-30, a start on 2026-07-01 is
    // skipped and one on 2026-06-30 is closed.
    if (!agreement.ESTADO.empty() || (by_contract && agreement.F_VIGENCIA > retired)) continue;
    // Update takes the row as read and the row as it is to be, so the change is made on a copy.
    Empv closed = agreement;
    closed.ESTADO = "R";
    closed.F_FIN = retired;
    settlement.db().Update(agreement, closed).Unreported();
  }
}

}  // namespace

void CreateRetirementRow(Settlement& settlement) {
  if (IsResettlement(settlement.header())) return;
  Database& db = settlement.db();
  const Globals& glo = settlement.glo();
  const Emp& employee = settlement.employee();
  Emr retirement = RetirementOf(employee, settlement.header());
  retirement.NOMBRE_CCOSTO = O_TRAEDST_DTX(db, glo.CIAUSR, employee.CCOSTO, "Ccosto");
  retirement.SALARIO = O_CNSHSL(db, employee)->SALARIO;
  retirement.NROCONTRATO = settlement.contract();
  if (db.Insert(retirement).failed()) return;
  CloseAgreements(settlement);
  settlement.Trace(glo.ANO, " MES ", glo.MES, " PERIODO ", glo.PRD, " crea EMR  empleado ",
                   employee.EMPLEADO);
}

}  // namespace kevo

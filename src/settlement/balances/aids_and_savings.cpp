#include "settlement/balances/aids_and_savings.h"

#include <algorithm>

namespace kevo {
namespace {

void PayAid(Settlement& settlement, const Axe& aid, Decimal payment) {
  Axe paid = aid;
  paid.ACUMULADO = std::min<Decimal>(aid.ACUMULADO + payment, aid.MONTO).ToDouble();
  const Status written = settlement.db().Update(aid, paid);
  settlement.Trace(" MODIFICA AXE, AXE:ACUMULADO ", paid.ACUMULADO, " AXE:MONTO", paid.MONTO,
                   " PagAcm$ ", payment, " ERROR ", written.text(), " ", written.code());
}

// Sets `paid` to `owed` on the employee's rows of Row that still owe. That comparison is made in
// SQL, where a value that is no number sorts past every amount and would leave the row open
// without a word; so the rows that it may take are read first, and such a row fails the
// settlement. A row paid in full is left out whatever else it holds.
template <typename Row>
void CloseBalances(Settlement& settlement, SqlText<0> owed, SqlText<0> paid) {
  const Identifier table = Identifier::From(Row::table().name).value();
  const Text<20>& employee = settlement.employee().EMPLEADO;
  const Sql owes("? > ?", Sql(owed), Sql(paid));
  const Sql owing("SELECT * FROM ? WHERE ?.EMPLEADO = ? AND (? OR ? OR ?)", table, table, employee,
                  owes, NoAmount(owed), NoAmount(paid));
  if (settlement.Select<Row>(owing).failed()) return;
  const Sql update("UPDATE ? SET ? = ? WHERE ?.EMPLEADO = ? AND ?", table, Sql(paid), Sql(owed),
                   table, employee, owes);
  settlement.Trace(" UPDATE ", Row::table().name, " ", update);
  settlement.Execute(update);
}

}  // namespace

void UpdateAidFromLiquidation(Settlement& settlement, const SettlementLine& line) {
  const Result<Axe> aid = settlement.db().Fetch<Axe>(line.row.N_PRESTAMO);
  if (!aid || !settlement.db().Fetch<Axt>(aid->AUXILIO)) return;
  settlement.Trace(" AXE:MONTO ", aid->MONTO);
  if (aid->MONTO <= 0) return;
  settlement.Trace(" EMPLEADO ", aid->EMPLEADO, " AUXILIO ", aid->AUXILIO, " MONTO ", aid->MONTO,
                   " ACUMULADO ", aid->ACUMULADO, " LQD:VALOR ", line.amount());
  settlement.Trace(" PagAcm$ ", line.amount());
  if (line.amount() > 0) PayAid(settlement, *aid, line.amount());
}

void SettleSavings(Settlement& settlement, const SettlementLine& line) {
  const Result<Ahe> saving = settlement.db().Fetch<Ahe>(line.row.N_PRESTAMO);
  if (!saving || saving->CLASE_AHE != settlement.session().vsy.CLASE_AHE) return;
  Ahe restarted = *saving;
  restarted.F_INICIO = settlement.header().F_RETIRO + 1;
  restarted.ACUMULADO = 0;
  settlement.db().Update(*saving, restarted).Unreported();
}

void SettleEmployeeBalances(Settlement& settlement) {
  if (settlement.regime_change()) return;
  if (settlement.settings().closes_loans == "S") {
    CloseBalances<Msp>(settlement, "MSP.MONTO_T", "MSP.ACUM_PAG");
  }
  if (SameWord(settlement.settings().closes_aids, "S")) {
    CloseBalances<Axe>(settlement, "AXE.MONTO", "AXE.ACUMULADO");
  }
}

}  // namespace kevo

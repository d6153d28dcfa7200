/*
 * Splits the settlement's accumulation period into the session's year, month and period and finds
 * its calendar row. For a settlement that is to be accounted, it then checks the company's
 * accounting period of that month. The order matters, because the second fetch uses the year and
 * month that the first step leaves in the session globals. The second step runs only while the
 * settlement is clean, and the keys are built last, so they stay blank unless both periods passed.
 */
#include "settlement/periods.h"

#include "platform/support/period_texts.h"

namespace kevo {
namespace {

// The reference joins the day of the accounting date to glo.STRING, or to the employee when that
// is empty: day 15 and employee E1 give "15-E1".
SettlementKeys KeysOf(const Lqe& header, const Globals& glo, const Cpc& accounting,
                      std::string_view voucher_type) {
  const std::string periods = Concat(accounting.ANO, accounting.MES, PeriodName(glo));
  const std::string reference = Concat(
      header.F_CONTABLE.day(), "-", glo.STRING.empty() ? header.EMPLEADO.str() : glo.STRING.str());
  SettlementKeys keys;
  keys.TABLA = "LQE";
  keys.CNSTABLA = Concat("DACA", periods, voucher_type, reference);
  keys.DETALLEFCT = Concat(glo.CIAUSR, periods, reference);
  // Built from TABLA and CNSTABLA, so both must be set before it.
  keys.DETALLEMCP = Concat("DACA", keys.TABLA, keys.CNSTABLA);
  return keys;
}

// The period is cut by position: "20261201" gives year 2026, month 12 and period 01, each global
// keeping only its own width.
void EnterAccumulationPeriod(Settlement& settlement) {
  Session& session = settlement.session();
  Globals& glo = session.glo;
  const Text<8>& period = session.lqe.PER_PRO_ACUM;
  glo.ANO = period;
  glo.MES = After(period, 4);
  glo.PRD = After(period, 6);
  settlement.Trace(" INICIA DACA ------------- ", glo.ANO, " MES ", glo.MES, " PERIODO ", glo.PRD,
                   " EMPLEADO ", session.lqe.EMPLEADO);

  const Result<Cpr> calendar =
      session.db.Fetch<Cpr>(session.emp.TIPO_NOM, session.emp.CLASE_NOM, glo.ANO, glo.MES, glo.PRD);
  session.cpr = *calendar;
  if (!calendar) return settlement.Refuse("Periodo de Acumulacion No encontrado");
  // UndatedPeriod returns the fault as text, and an empty text means that the dates will do.
  if (const std::string undated = UndatedPeriod(*calendar); !undated.empty()) {
    settlement.Refuse(undated);
  }
}

void RefuseClosedPeriod(Settlement& settlement, const Cpc& period) {
  const std::string text = Concat("Periodo contable ", period.ANO, period.MES, " cerrado ");
  settlement.session().Inform(text, "Revise");
  settlement.Refuse(text, "- Revise");
}

void RefuseAccountingDate(Settlement& settlement) {
  const std::string text =
      "Peridodo de Acumulacion no corresponde a Fecha contable de la liquidacion";
  settlement.session().Inform(text + " ", "Revise");
  settlement.Refuse(text, ". Periodo Acumulacion ", settlement.header().PER_PRO_ACUM,
                    " fecha contable ", settlement.header().F_CONTABLE);
}

void EnterAccountingPeriod(Settlement& settlement) {
  const Globals& glo = settlement.glo();
  const Date date = settlement.header().F_CONTABLE;
  const Result<Cpc> period = settlement.db().Fetch<Cpc>(glo.CIAUSR, glo.ANO, glo.MES);
  settlement.session().cpc = *period;
  if (!period) return settlement.Refuse("Periodo contable No encontrado");
  if (period->CERRADO == 1) return RefuseClosedPeriod(settlement, *period);
  // Both end dates belong to the period: if it ends on 2026-12-31, that day passes and 2027-01-01
  // is refused.
  if (date < period->FECHAINI || date > period->FECHAFIN) return RefuseAccountingDate(settlement);
  settlement.keys = KeysOf(settlement.header(), glo, *period, settlement.settings().voucher_type);
}

}  // namespace

void EnterPeriods(Settlement& settlement) {
  EnterAccumulationPeriod(settlement);
  if (settlement.clean() && settlement.to_be_accounted()) EnterAccountingPeriod(settlement);
}

}  // namespace kevo

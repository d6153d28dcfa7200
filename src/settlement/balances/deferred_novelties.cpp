/*
 * Copies a settled line into an NVNV row for a period of the employee's agreement.
 * PassDeferredNovelties looks for an agreement, then for the concept's setting, then for a period,
 * and ends without writing as soon as one of them is lacking. A failed insert is logged and goes
 * no further.
 */
#include "settlement/balances/deferred_novelties.h"

#include <optional>

namespace kevo {
namespace {

StampPattern DateAndPlainTime(Date day) { return {day.Compact(), 1}; }

Nvnv NoveltyOf(const SettlementLine& line, const Empv& agreement, const Cpv& period) {
  Nvnv novelty;
  novelty.codes() = agreement.codes();
  novelty.CONVENIO = agreement.CONVENIO;
  novelty.EMPLEADO = agreement.EMPLEADO;
  novelty.ANO = period.ANO;
  novelty.MES = period.MES;
  novelty.PERIODO = period.PERIODO;
  // Both dates are the first day of the period found, whatever days the line covers.
  novelty.F_INI = novelty.F_FIN = period.F_INI;
  novelty.CONCEPTO = line.row.CONCEPTO;
  novelty.HORAS = line.row.HORAS;
  novelty.VALOR = line.amount().ToDouble();
  novelty.ESTADO = "2";
  return novelty;
}

// A period that only touches the settlement's does not overlap it.
std::optional<Cpv> FindOverlappingPeriod(Settlement& settlement, const Empv& agreement) {
  const Cpr& settled = settlement.session().cpr;
  const Sql calendar(
      "Select * from CPV WHERE CPV.CONVENIO = ? ORDER BY CPV.ANO,CPV.MES,CPV.PERIODO",
      agreement.CONVENIO);
  for (const Cpv& period : settlement.Select<Cpv>(calendar)) {
    // Ends the search early, which relies on the calendar's order by year, month and period also
    // being the order of the start dates.
    if (period.F_INI > settled.F_FIN) break;
    // Both comparisons are strict. For a settlement from the 10th to the 20th, a period from the
    // 1st to the 10th is passed over and one from the 11th to the 25th is taken.
    if (period.F_FIN > settled.F_INI && period.F_INI < settled.F_FIN) return period;
  }
  return std::nullopt;
}

}  // namespace

void PassDeferredNovelties(Settlement& settlement, const SettlementLine& line) {
  const Sql in_force("Select * from EMPV WHERE EMPV.EMPLEADO = ? AND ? ORDER BY EMPV.F_INI,EMPV.ID",
                     settlement.header().EMPLEADO, IsBlank("EMPV.ESTADO"));
  // If several agreements have a blank ESTADO, the one with the earliest F_INI counts, then the
  // lowest ID.
  const Result<Empv> agreement = settlement.Select<Empv>(in_force).First();
  if (!agreement) return;
  const Text<4> passes = settlement.VARCPTGEN(line.row.CONCEPTO, "Daca:PasarNVNV");
  if (passes.empty() || SameWord(passes, "N")) return;
  const std::optional<Cpv> period = FindOverlappingPeriod(settlement, *agreement);
  if (!period) return;

  Nvnv novelty = NoveltyOf(line, *agreement, *period);
  const Status added = settlement.session().stamps.Insert(novelty, "CNSNVNV", DateAndPlainTime);
  settlement.LogFailedWrite(added, " NVNV ");
}

}  // namespace kevo

/*
 * Closes final settlements that accumulate in the period being closed, and reopens them when the
 * closing is reversed. For an employee, each settlement passes from state "1" to "2", then its
 * retirement goes to social security and, if it pays last year's severance, the consolidated
 * severance gets the configured fund code. CloseRegimeChangeLiquidations changes only the state,
 * with no report or fund code. Both reversals work from the journal entries written here, so the
 * fields noted in the maps and those read back must stay in step.
 */
#include "processes/vacations/period_settlements.h"

#include "platform/support/period_texts.h"
#include "processes/common/journal_map.h"
#include "processes/severance/severance_journal.h"

namespace kevo {
namespace {

constexpr std::string_view kSettled = "1";
constexpr std::string_view kClosed = "2";
// In ESTADO of a fund code's entry: the severance closing of this same period added the row.
constexpr std::string_view kAddedThisPeriod = "A";

// An employee with an empty ESTADO is matched with settlements of earlier contracts: if
// F_ANTIGUEDAD is 1 July, one that retired on 30 June qualifies and one of 31 July does not. With
// any other state the retirement dates must be equal.
bool IsOfEndedWork(const Lqe& settlement, const Emp& employee) {
  if (employee.ESTADO.empty()) return settlement.F_RETIRO <= employee.F_ANTIGUEDAD;
  return settlement.F_RETIRO == employee.F_RETIRO;
}

// A closed settlement is settled again, whatever its state was.
const JournalMap<Lqe> kSettlement{
    PeriodSettlements::kSettlementTag,
    Notes(&Lqe::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Lqe::NROCONTRATO, &Pcid::NROCONTRATO),
    Notes(&Lqe::F_RETIRO, &Pcid::F1),
    Notes(&Lqe::ESTADO, &Pcid::ESTADO),
    Notes(&Lqe::CNS, &Pcid::CNSDEMODULO),
};

// Beside the code that the row was given.
const JournalMap<Ces> kFund{
    PeriodSettlements::kFundTag,
    Notes(&Ces::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Ces::NROCONTRATO, &Pcid::NROCONTRATO),
    Notes(&Ces::F_LIQ, &Pcid::F1),
    Saves(&Ces::FNCFONDO, &Pcid::CLASEMODULO),
};

// The entry holds both codes, the old one in CLASEMODULO through the map and the new one in
// CNSDEMODULO; ReverseFundCode compares them.
Pcid EntryFor(const Ces& severance, const Ces& marked) {
  Pcid about;
  about.CNSDEMODULO = marked.FNCFONDO;
  return kFund.EntryFor(severance, std::move(about));
}

}  // namespace

// The initializer of `novelty_` reads `register_` and `settings_`, so it must stay declared after
// them in the class. Only the consolidation date is kept from `severance`, which need not outlive
// the call.
PeriodSettlements::PeriodSettlements(VacationProcess& process, Pss social_security,
                                     const Pce& severance)
    : process_(process),
      db_(process.db()),
      register_(process.run_register()),
      settings_(process.settings()),
      consolidation_(severance.F_CONSOLIDACION),
      novelty_(process, NoveltyOptions::OfPeriodClosing(register_),
               {settings_.MnjAlias, settings_.LiquidaCont}, std::move(social_security)) {}

void PeriodSettlements::ACTUALIECELQE(const Emp& employee) {
  if (employee.ESTADO.empty() && !SameWord(settings_.LiquidaCont, "S")) return;
  const Sql settled("SELECT * FROM LQE WHERE LQE.EMPLEADO = ? AND LQE.ESTADO = ? ORDER BY LQE.CNS",
                    employee.EMPLEADO, kSettled);
  for (const Lqe& settlement : process_.Select<Lqe>(settled)) {
    process_.progress().Yield();
    if (!IsOfEndedWork(settlement, employee) || !AccumulatesNow(settlement)) continue;
    // The order matters: a resettlement is closed like the others but goes no further, and a
    // settlement that could not be closed is neither reported nor marked.
    if (!Close(settlement) || IsResettlement(settlement)) continue;
    novelty_.SEG_SOC(employee, settlement);
    ACTUALICECES(settlement);
  }
}

void PeriodSettlements::CloseRegimeChangeLiquidations() {
  const Text<4> retires = process_.VARCPTGEN(process_.session().vsy.CPTO_PARM, "Lqe:AplicaRet");
  if (!SameWord(retires, "N")) return;
  const Sql settled("SELECT * FROM LQE WHERE LQE.ESTADO = ? ORDER BY LQE.CNS", kSettled);
  for (const Lqe& settlement : process_.Select<Lqe>(settled)) {
    process_.progress().Yield();
    // Settlements that ACTUALIECELQE closed earlier in the run are in state "2" by now, so the
    // query no longer finds them.
    if (AccumulatesNow(settlement)) Close(settlement);
  }
}

bool PeriodSettlements::AccumulatesNow(const Lqe& settlement) const {
  return settlement.PER_PRO_ACUM == PeriodName(process_.period());
}

bool PeriodSettlements::Close(const Lqe& settlement) {
  Lqe closed = settlement;
  closed.ESTADO = kClosed;
  return register_.Change(kSettlement.EntryFor(settlement), settlement, closed).ok();
}

void PeriodSettlements::ACTUALICECES(const Lqe& settlement) {
  if (!PaysLastYearsSeverance(settlement)) return;
  const Result<Ces> severance = db_.Fetch<Ces>(settlement.EMPLEADO, consolidation_);
  if (!severance) return;
  Ces marked = *severance;
  marked.FNCFONDO = settings_.FNCFONDO;
  // Looks in the journal of the severance closing for this period, to learn whether that run added
  // this very row. The answer is kept in the entry, because on reversal the row may already be
  // gone and its absence must then not be reported.
  const Result<bool> added = db_.Exists<Pcid>(
      Sql("SELECT * FROM PCID WHERE ? AND PCID.CIERREDE = ? AND PCID.EMPLEADO = ? AND PCID.F1 = ?",
          RowsOfRun("CCESA", process_.period()), kNewSeveranceTag, severance->EMPLEADO,
          severance->F_LIQ));
  process_.StopOnFailure(added.status(), kShowsErrorCode);
  if (added.failed()) return;
  Pcid entry = EntryFor(*severance, marked);
  if (*added) entry.ESTADO = kAddedThisPeriod;
  register_.Change(std::move(entry), *severance, marked).Unreported();
}

bool PeriodSettlements::PaysLastYearsSeverance(const Lqe& settlement) {
  const Sql lines(
      "SELECT * FROM LQD WHERE LQD.EMPLEADO = ? AND LQD.CNS_LQE = ?"
      " AND LQD.CONCEPTO IN (SELECT CAD.CONCEPTO FROM CAD WHERE CAD.AGRUPACION = ?)",
      settlement.EMPLEADO, settlement.CNS, settings_.Agrup_Ces_Ant);
  for (const Lqd& line : process_.Select<Lqd>(lines)) {
    // The query ties lines to the settlement by employee and CNS; the retirement date must agree
    // as well, and lines in state "2" do not count. One matching line is enough.
    if (line.F_RETIRO == settlement.F_RETIRO && line.ESTADO != "2") return true;
  }
  return false;
}

void PeriodSettlements::ReverseLiquidationState(const Pcid& entry) {
  const Sql key("LQE.EMPLEADO = ? AND LQE.CNS = ?", entry.EMPLEADO, ToInt(entry.CNSDEMODULO));
  const Selection<Lqe> found = process_.Select<Lqe>(Sql("SELECT * FROM LQE WHERE ?", key));
  // Only a search that worked and found nothing is reported as missed; a failed one is not taken
  // for a missing settlement.
  if (found.empty() && !found.failed()) return register_.Missed(entry, Concat(key));
  for (const Lqe& settlement : found) {
    process_.progress().Yield();
    // A settlement whose retirement date differs from the noted one, or that is no longer closed,
    // is left as it stands.
    if (settlement.F_RETIRO != entry.F1 || settlement.ESTADO != kClosed) continue;
    Lqe reopened = settlement;
    reopened.ESTADO = kSettled;
    db_.Update(settlement, reopened).Unreported();
  }
}

// The severance closing is reversed first. If it had added the row, that is gone; if it had set the
// same code already, it has given back the earlier one, which must stay.
void PeriodSettlements::ReverseFundCode(const Pcid& entry) {
  if (entry.CLASEMODULO == entry.CNSDEMODULO) return;
  const Result<Ces> severance = db_.Fetch<Ces>(entry.EMPLEADO, entry.F1);
  if (severance.failed()) return;
  if (!severance) {
    if (entry.ESTADO == kAddedThisPeriod) return;
    return register_.Missed(
        entry, Concat(Sql("CES.EMPLEADO = ? AND CES.F_LIQ = ?", entry.EMPLEADO, entry.F1)));
  }
  register_.Restore(entry, *severance, kFund.Restored(*severance, entry)).Unreported();
}

}  // namespace kevo

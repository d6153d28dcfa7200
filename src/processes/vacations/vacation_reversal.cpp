#include "processes/vacations/vacation_reversal.h"

#include <algorithm>

#include "processes/vacations/vacation_journal.h"
#include "processes/vacations/vacation_lookups.h"

namespace kevo {
namespace {

bool HasAnyTag(const Pcid& entry, std::initializer_list<std::string_view> tags) {
  return std::ranges::any_of(tags, [&](std::string_view tag) { return HasTag(entry, tag); });
}

// Rows whose year or number is NULL escape the unique index, and only their row number parts them.
Result<Vac> JournalledVacation(Database& db, const Pcid& entry) {
  const Result<Vac> row = db.Fetch<Vac>(ToInt(entry.CNSDEMODULO));
  const bool same =
      row && row->EMPLEADO == entry.EMPLEADO && row->ANO == entry.ANOVAC && row->CNS == entry.CNS;
  return same || row.failed() ? row : FindVacation(db, entry.EMPLEADO, entry.ANOVAC, entry.CNS);
}

// A row's entries must be undone in order, for an older one may take away the dates by which a
// newer one knows the row. So after a failure the rest wait for the next reversal.
void ReverseVacation(VacationProcess& process, const Pcid& entry) {
  if (!process.clean()) return;
  const Result<Vac> vacation = JournalledVacation(process.db(), entry);
  process.StopOnFailure(vacation.status(), CopiesAndStops("{error} REVERSE VAC {detail}"));
  if (vacation.failed()) return;
  // A row that the run created and that is gone already went in a reversal now run again, which
  // may have taken it after giving back its later changes.
  if (!vacation) {
    if (HasTag(entry, kCreationTag)) return;
    const Sql key("EMPLEADO = ? AND ANOVAC = ? AND CNS = ?", entry.EMPLEADO, entry.ANOVAC,
                  entry.CNS);
    return process.run_register().Missed(entry, Concat("VAC ", key),
                                         Sql("PCID.CIERREDE = ? AND ?", kCreationTag, key));
  }
  if (HasTag(entry, kCreationTag)) return process.db().Delete(*vacation).Unreported();
  if (const std::optional<Vac> restored = Restored(*vacation, entry)) {
    process.run_register().Restore(entry, *vacation, *restored).Unreported();
  }
}

void ReverseVacationHistory(VacationProcess& process, const Pcid& entry) {
  const Result<Hva> history =
      FindVacationHistory(process.db(), entry.EMPLEADO, entry.ANOVAC, entry.CNS, entry.F1);
  process.StopOnFailure(history.status(), CopiesAndStops("{error} REVERSE HVA {detail}"));
  if (history.failed()) return;
  // Likewise for a history that it added.
  if (!history) {
    if (HasTag(entry, kAddHistoryTag)) return;
    const Sql key("EMPLEADO = ? AND ANOVAC = ? AND CNS = ? AND F1 ?", entry.EMPLEADO, entry.ANOVAC,
                  entry.CNS, entry.F1.empty() ? Sql("IS NULL") : Sql("= ?", entry.F1));
    return process.run_register().Missed(entry, Concat("HVA ", key),
                                         Sql("PCID.CIERREDE = ? AND ?", kAddHistoryTag, key));
  }
  if (HasTag(entry, kAddHistoryTag)) return process.db().Delete(*history).Unreported();
  process.run_register().Restore(entry, *history, Restored(*history, entry)).Unreported();
}

}  // namespace

void ReverseVacationClosing(VacationProcess& process, FirstLiquidation& first_liquidation,
                            PeriodSettlements& settlements) {
  RunRegister& run_register = process.run_register();
  AffiliationJournal affiliations(process, run_register);
  const auto restore = [&](const Pcid& entry) {
    if (HasTag(entry, FirstLiquidation::kTag)) {
      first_liquidation.Reverse(entry);
    } else if (HasTag(entry, PeriodSettlements::kSettlementTag)) {
      settlements.ReverseLiquidationState(entry);
    } else if (HasTag(entry, PeriodSettlements::kFundTag)) {
      settlements.ReverseFundCode(entry);
    } else if (HasTag(entry, AffiliationJournal::kTag)) {
      affiliations.ReverseAffiliation(entry);
    } else if (HasAnyTag(entry, {kAddHistoryTag, kPutHistoryTag})) {
      ReverseVacationHistory(process, entry);
    } else if (HasAnyTag(entry, {kMoneyTag, kDaysTag, kSuspensionTag, kTotalsTag, kCreationTag})) {
      ReverseVacation(process, entry);
    } else {
      return false;
    }
    return true;
  };
  process.Trace(" --INICIA REVERSAR--");
  const bool had_run = run_register.Replay({.restore = restore,
                                            .shows_count = false,
                                            .skips_empty_run = true,
                                            .trace_select = " --INICIA REVERSAR PARA ESTE FITRO "});
  if (had_run) process.StopOnFailure(run_register.Forget(), kShowsErrorCode);
}

}  // namespace kevo

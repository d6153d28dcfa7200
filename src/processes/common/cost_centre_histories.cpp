/*
 * Turns posted amounts into additions to the two history tables, by period and by calendar month.
 * PostCostCentreHistories only sums in memory; Write then shares each cost centre's sums out by
 * the grouping, and adds each result first to the period's HCC row and then to HCM. Postings made
 * after the last Write are lost with the object. Both tables go through AddToHistory, which copes
 * with other closings that write the same rows.
 */
#include "processes/common/cost_centre_histories.h"

#include <utility>

#include "processes/common/cost_centre_shares.h"

namespace kevo {
namespace {

void operator+=(Posting& total, const Posting& more) {
  total.quantity += more.quantity;
  total.hours += more.hours;
  total.value += more.value;
}

Posting operator-(const Posting& a, const Posting& b) {
  return {a.quantity - b.quantity, a.hours - b.hours, a.value - b.value};
}

// A quantity of 200 with part 25 of whole 100 becomes 50. An amount for which Prorate yields
// nothing counts as 0.
Posting PartOf(const Posting& posting, Decimal part, Decimal whole) {
  const auto scaled = [&](Decimal amount) { return Prorate(amount, part, whole).value_or(0); };
  return {scaled(posting.quantity), scaled(posting.hours), scaled(posting.value)};
}

// The month's number, padded in the way that the calendar pads its own.
std::string SpellMonth(Date date, std::string_view calendar_month) {
  // The month is part of HCM's key, so another spelling would miss the stored row and start a
  // second one. If the calendar holds " 3", July becomes " 7" and December "12".
  if (calendar_month.starts_with(' ')) return Concat(date.month() < 10 ? " " : "", date.month());
  return Digits(date.month(), calendar_month.size());
}

Result<Hcc> FetchLike(Database& db, const Hcc& row) {
  return db.Fetch<Hcc>(row.ANO, row.MES, row.PERIODO, row.CCOSTO, row.CONCEPTO);
}

Result<Hcm> FetchLike(Database& db, const Hcm& row) {
  return db.Fetch<Hcm>(row.ANO, row.MES, row.CCOSTO, row.CONCEPTO);
}

// Adds to the stored row, or to `blank` when there is none. All payrolls share the histories, so a
// row that another closing has written meanwhile is read again.
template <typename History>
Status AddToHistory(Database& db, Result<History> stored, const History& blank,
                    const Posting& posting) {
  constexpr int kMostAttempts = 1000;
  // Say the row holds 100 and the posting adds 20, while another closing raises the row to 130.
  // The update to 120 is refused, the row is read again and 150 is written, so neither addition is
  // lost.
  for (int attempt = 0; attempt < kMostAttempts; ++attempt, stored = FetchLike(db, blank)) {
    // A failed read must not pass for an absent row, which would be inserted from `blank`.
    if (stored.failed()) return stored.status();
    History row = stored ? *stored : blank;
    AddTo(row.CANTIDAD, posting.quantity);
    AddTo(row.HORAS, posting.hours);
    AddTo(row.VALOR, posting.value);
    const Result<bool> added = stored ? db.UpdateIfUnchanged(*stored, row) : db.InsertIfAbsent(row);
    if (added.failed() || *added) return added.status();
  }
  return db.Count(Status::Error(Concat("No se pudo acumular en ", History::table().name)));
}

}  // namespace

void CostCentreHistories::PostCostCentreHistories(std::string_view cost_centre,
                                                  std::string_view concept_code,
                                                  const Posting& posting) {
  posted_[cost_centre][concept_code] += posting;
}

void CostCentreHistories::Write() {
  // The postings are taken out of posted_ before any row is written, so a second Write cannot add
  // them again, nor does it retry a row that failed.
  for (const auto& [cost_centre, by_concept] : Distribute(std::exchange(posted_, {}))) {
    for (const auto& [concept_code, posting] : by_concept) {
      if (procedure_.db().lost()) return;  // Each row would fail as well, and bury the reason.
      AddPeriodCostCentreHistory(cost_centre, concept_code, posting);
      SplitMonthlyCostCentreHistory(cost_centre, concept_code, posting);
    }
  }
}

CostCentreHistories::ByCostCentre CostCentreHistories::Distribute(const ByCostCentre& posted) {
  ByCostCentre distributed;
  for (const auto& [home, by_concept] : posted) {
    for (const auto& share : DistributeByCostCentreGrouping(procedure_, options_.grouping, home)) {
      for (const auto& [concept_code, posting] : by_concept) {
        // Several homes may share into one cost centre, so their parts are summed here. A value of
        // 200 at home with shares of 60 and 40 gives 120 and 80.
        distributed[share.cost_centre][concept_code] += PartOf(posting, share.percentage, 100);
      }
    }
  }
  return distributed;
}

void CostCentreHistories::AddPeriodCostCentreHistory(std::string_view cost_centre,
                                                     std::string_view concept_code,
                                                     const Posting& posting) {
  const Cpr& period = procedure_.session().cpr;
  Hcc blank;
  blank.ANO = period.ANO;
  blank.MES = period.MES;
  blank.PERIODO = period.PERIODO;
  blank.CCOSTO = cost_centre;
  blank.CONCEPTO = concept_code;
  blank.F_INI = period.F_INI;
  blank.F_FIN = period.F_FIN;

  Database& db = procedure_.db();
  Report(AddToHistory(db, FetchLike(db, blank), blank, posting), Hcc::table());
}

// The first month takes the remainder, so that the two always add up to the whole.
void CostCentreHistories::SplitMonthlyCostCentreHistory(std::string_view cost_centre,
                                                        std::string_view concept_code,
                                                        const Posting& posting) {
  const Cpr& period = procedure_.session().cpr;
  const auto& split = options_.month_split;
  // With 10 days of 30, a value of 300 puts 100 in the month of F_FIN and leaves 200 for that of
  // F_INI.
  const Posting last = split ? PartOf(posting, split->days, split->of) : posting;
  AddMonthlyCostCentreHistory(period.F_FIN, cost_centre, concept_code, last);
  if (split) AddMonthlyCostCentreHistory(period.F_INI, cost_centre, concept_code, posting - last);
}

void CostCentreHistories::AddMonthlyCostCentreHistory(Date month, std::string_view cost_centre,
                                                      std::string_view concept_code,
                                                      const Posting& posting) {
  Hcm blank;
  blank.ANO = Concat(month.year());
  blank.MES = SpellMonth(month, procedure_.session().cpr.MES);
  blank.CCOSTO = cost_centre;
  blank.CONCEPTO = concept_code;

  Database& db = procedure_.db();
  const auto stored = FetchLike(db, blank);
  // A failed read skips the journal, since it cannot tell a new row from a stored one;
  // AddToHistory then returns that same failure to be reported.
  if (options_.journal_month && !stored.failed()) {
    const Status journalled = options_.journal_month(stored ? *stored : blank, !stored);
    if (journalled.failed()) return Report(journalled, Hcm::table());
  }
  Report(AddToHistory(db, stored, blank, posting), Hcm::table());
}

void CostCentreHistories::Report(const Status& status, const Table& history) {
  if (!status.failed()) return;
  options_.report ? options_.report(status, history) : procedure_.CheckSqlResult(status, {});
}

}  // namespace kevo

#include "processes/accumulation/histories_left.h"

#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "processes/accumulation/history_backup.h"
#include "processes/accumulation/history_entries.h"

namespace kevo {
namespace {

constexpr std::string_view kLeftTag = "ACUFIN";
constexpr std::string_view kDropped = "Cacum - Se pierde lo agregado después del cierre a ";

struct Amounts {
  Decimal quantity;
  Decimal hours;
  Decimal value;

  bool operator==(const Amounts&) const = default;
  void operator+=(const Amounts& more) {
    quantity += more.quantity;
    hours += more.hours;
    value += more.value;
  }
  Amounts operator-(const Amounts& less) const {
    return {quantity - less.quantity, hours - less.hours, value - less.value};
  }
};

std::string Describe(const Amounts& amounts) {
  return Concat("CANTIDAD ", amounts.quantity, " HORAS ", amounts.hours, " VALOR ", amounts.value);
}

template <typename History>
Amounts AmountsOf(const History& row) {
  return {Decimal(row.CANTIDAD), Decimal(row.HORAS), Decimal(row.VALOR)};
}

std::string Named(const Hcc& row) {
  return Concat("HCC ", row.ANO, " ", row.MES, " ", row.PERIODO, " CCOSTO ", row.CCOSTO,
                " CONCEPTO ", row.CONCEPTO);
}

std::string Named(const Hcm& row) {
  return Concat("HCM ", row.ANO, " ", row.MES, " CCOSTO ", row.CCOSTO, " CONCEPTO ", row.CONCEPTO);
}

// By the row's name, which tells apart the rows of the month and those of another.
using AmountsByKey = std::map<std::string, Amounts>;

template <typename History, typename Rows>
bool NoteRows(Process& process, const JournalMap<History>& map, const Rows& rows) {
  for (const History& row : rows) {
    process.progress().Yield();
    if (process.run_register().AddPcidRow(map.EntryFor(row)).failed()) return false;
  }
  return true;
}

template <typename History>
AmountsByKey RowsLeft(const Selection<Pcid>& entries, const JournalMap<History>& map) {
  AmountsByKey left;
  for (const Pcid& entry : entries) {
    if (!map.Tags(entry)) continue;
    const History row = map.Rebuilt(entry);
    left[Named(row)] = AmountsOf(row);
  }
  return left;
}

template <typename Rows>
void ReportDropped(Process& process, const Rows& rows, const AmountsByKey& left) {
  using History = std::remove_cvref_t<decltype(*rows.begin())>;
  Amounts total;
  int changed = 0;
  for (const History& row : rows) {
    const auto found = left.find(Named(row));
    const Amounts added = AmountsOf(row) - (found == left.end() ? Amounts{} : found->second);
    if (added == Amounts{}) continue;
    ++changed;
    total += added;
    process.Log(kDropped, Named(row), ": ", Describe(added));
  }
  if (changed > 0) {
    process.Log(kDropped, History::table().name, ", ", changed, " filas: ", Describe(total));
  }
}

// In the order of their keys, so that the entries come out alike on every engine.
Selection<Hcc> PeriodRows(Process& process) {
  return process.Select<Hcc>(Sql("SELECT * FROM HCC WHERE ? ORDER BY HCC.CCOSTO, HCC.CONCEPTO",
                                 PeriodHistoriesOf(process.period())));
}

// Likewise the month's, and then, as they are now, those of the other month of a period that spans
// two that the run journalled as it wrote to them, since its reversal puts them back as well.
std::vector<Hcm> MonthRows(Process& process, const Selection<Pcid>& entries) {
  std::vector<Hcm> rows =
      process
          .Select<Hcm>(Sql("SELECT * FROM HCM WHERE ? ORDER BY HCM.CCOSTO, HCM.CONCEPTO",
                           MonthlyHistoriesOf(process.period())))
          .ToVector();
  std::map<std::string, Hcm> others;
  for (const Pcid& entry : entries) {
    if (!IsOtherMonthEntry(entry, process.period())) continue;
    const Hcm key = kMonthlyHistory.Rebuilt(entry);
    const Result<Hcm> row =
        process
            .Select<Hcm>(Sql("SELECT * FROM HCM WHERE HCM.ANO = ? AND HCM.MES = ? AND"
                             " HCM.CCOSTO = ? AND HCM.CONCEPTO = ?",
                             key.ANO, key.MES, key.CCOSTO, key.CONCEPTO))
            .First();
    if (row) others.emplace(Named(*row), *row);
  }
  for (auto& [name, row] : others) rows.push_back(std::move(row));
  return rows;
}

Selection<Pcid> RunEntries(Process& process) {
  return process.Select<Pcid>(Sql("SELECT * FROM PCID WHERE ?",
                                  RowsOfRun(process.session().pci.PROCESO, process.period())));
}

bool IsRowLeft(const Pcid& entry) {
  return kPeriodHistoryLeft.Tags(entry) || kMonthlyHistoryLeft.Tags(entry);
}

}  // namespace

// The entry that counts them comes last, so that it is there only if all of them are.
void NoteHistoriesLeft(Process& process) {
  if (!process.clean()) return;
  const Selection<Hcc> by_period = PeriodRows(process);
  const std::vector<Hcm> by_month = MonthRows(process, RunEntries(process));
  Pcid heading = Tagged(kLeftTag);
  heading.CANTIDAD = static_cast<double>(by_period.size() + by_month.size());
  if (process.clean() && NoteRows(process, kPeriodHistoryLeft, by_period) &&
      NoteRows(process, kMonthlyHistoryLeft, by_month)) {
    process.run_register().AddPcidRow(heading).Unreported();
  }
}

// A journal of a run that failed before it got there, or of an earlier version, cannot tell.
void ReportHistoriesDropped(Process& process, const Selection<Pcid>& entries) {
  const std::string_view what = "HCC y HCM como los dejó el cierre";
  if (const std::string flaw = HeadingFlaw(entries, kLeftTag, IsRowLeft, what); !flaw.empty()) {
    return process.Log("Cacum - No se sabe qué se pierde de lo agregado a HCC y HCM después del ",
                       "cierre: ", flaw);
  }
  ReportDropped(process, PeriodRows(process), RowsLeft(entries, kPeriodHistoryLeft));
  ReportDropped(process, MonthRows(process, entries), RowsLeft(entries, kMonthlyHistoryLeft));
}

bool IsHistoryLeftEntry(const Pcid& entry) { return HasTag(entry, kLeftTag) || IsRowLeft(entry); }

}  // namespace kevo

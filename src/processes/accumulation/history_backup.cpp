#include "processes/accumulation/history_backup.h"

#include "processes/accumulation/history_entries.h"

namespace kevo {
namespace {

constexpr std::string_view kBackupTag = "ACU";
constexpr std::string_view kNewRow = "N";  // In ESTADO: the run added the row.

Pcid EntryFor(const Hcc& row) { return kPeriodHistory.EntryFor(row); }
Pcid EntryFor(const Hcm& row) { return kMonthlyHistory.EntryFor(row); }

template <typename History>
Selection<History> SelectHistory(Process& process, SqlText<0> table, const Sql& covered) {
  const Sql rows("FROM ? WHERE ?", Sql(table), covered);
  if (process.Scalar(Sql("SELECT ? ?", process.run_register().count(), rows)) == 0) return {{}, {}};
  return process.Select<History>(Sql("SELECT * ?", rows));
}

template <typename History>
bool BackupHistory(Process& process, const Selection<History>& rows) {
  process.progress().Show("Inicia Backup para Reversion ", History::table().name);
  for (const History& row : rows) {
    process.progress().Yield();
    if (process.run_register().AddPcidRow(EntryFor(row), row).failed()) return false;
  }
  return true;
}

Status RestorePeriodHistory(Process& process, const Pcid& entry) {
  return process.run_register().PutBack(entry, kPeriodHistory.Rebuilt(entry));
}

Status RestoreMonthlyHistory(Process& process, const Pcid& entry) {
  const Hcm row = kMonthlyHistory.Rebuilt(entry);
  if (entry.ESTADO == kNewRow) return process.db().DeleteIfPresent(row).status();
  return process.run_register().PutBack(entry, row);
}

}  // namespace

Sql PeriodHistoriesOf(const PayrollPeriod& period) {
  return Sql("HCC.ANO = ? AND HCC.MES = ? AND HCC.PERIODO = ?", period.ANO, period.MES,
             period.PERIODO);
}

Sql MonthlyHistoriesOf(const PayrollPeriod& period) {
  return Sql("HCM.ANO = ? AND HCM.MES = ?", period.ANO, period.MES);
}

// The first entry says how many follow, so that a backup cut short is never taken for a whole one.
bool BackupPeriodAccumulations(Process& process) {
  process.progress().Show("Inicia Backup para Reversion ACU");
  const auto by_period = SelectHistory<Hcc>(process, "HCC", PeriodHistoriesOf(process.period()));
  const auto by_month = SelectHistory<Hcm>(process, "HCM", MonthlyHistoriesOf(process.period()));
  Pcid heading = Tagged(kBackupTag);
  heading.CANTIDAD = static_cast<double>(by_period.size() + by_month.size());
  return process.clean() && process.run_register().AddPcidRow(heading).ok() &&
         BackupHistory(process, by_period) && BackupHistory(process, by_month);
}

// The heading counts the rows of the period and of the month; a row of another month that the run
// journalled as it wrote it comes besides.
std::string BackupFlaw(Process& process, const Selection<Pcid>& entries) {
  const auto saved = [&](const Pcid& entry) {
    return kPeriodHistory.Tags(entry) ||
           (kMonthlyHistory.Tags(entry) && !IsOtherMonthEntry(entry, process.period()));
  };
  return HeadingFlaw(entries, kBackupTag, saved, "la copia de HCC y HCM");
}

Status BackupOtherMonth(Process& process, const Hcm& row, bool is_new) {
  if (row.ANO == process.period().ANO && row.MES == process.period().MES) return {};
  Pcid entry = EntryFor(row);
  if (is_new) entry.ESTADO = kNewRow;
  return process.run_register().AddPcidRow(entry, row);
}

bool IsOtherMonthEntry(const Pcid& entry, const PayrollPeriod& period) {
  return kMonthlyHistory.Tags(entry) && (entry.CATANO != period.ANO || entry.HCMMES != period.MES);
}

bool IsBackupEntry(const Pcid& entry) {
  return HasTag(entry, kBackupTag) || kPeriodHistory.Tags(entry) || kMonthlyHistory.Tags(entry);
}

void RestoreHistory(Process& process, const Pcid& entry) {
  if (kPeriodHistory.Tags(entry)) {
    ReportHistoryWrite(process.session(), RestorePeriodHistory(process, entry), "hcC");
  } else if (kMonthlyHistory.Tags(entry)) {
    ReportHistoryWrite(process.session(), RestoreMonthlyHistory(process, entry), "hcM");
  }
}

void ReportHistoryWrite(Session& session, const Status& written, std::string_view label) {
  if (!written.failed()) return;
  if (session.interactive()) return session.Stop(written.text());
  session.Log("error en ", label, " ", written.text());
}

}  // namespace kevo

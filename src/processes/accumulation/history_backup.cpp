#include "processes/accumulation/history_backup.h"

namespace kevo {
namespace {

constexpr std::string_view kBackupTag = "ACU";
constexpr std::string_view kPeriodTag = "HCC";
constexpr std::string_view kMonthTag = "HCM";
constexpr std::string_view kNewRow = "N";  // In ESTADO: the run added the row.

template <typename From, typename To>
void CopyTotals(const From& from, To& to) {
  to.CCOSTO = from.CCOSTO;
  to.CONCEPTO = from.CONCEPTO;
  to.CANTIDAD = from.CANTIDAD;
  to.HORAS = from.HORAS;
  to.VALOR = from.VALOR;
}

Pcid EntryFor(const Hcc& row) {
  Pcid entry = Tagged(kPeriodTag);
  CopyTotals(row, entry);
  entry.F1 = row.F_INI;
  entry.F2 = row.F_FIN;
  return entry;
}

Pcid EntryFor(const Hcm& row) {
  Pcid entry = Tagged(kMonthTag);
  CopyTotals(row, entry);
  entry.CATANO = row.ANO;
  entry.HCMMES = row.MES;
  return entry;
}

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
  Hcc row;
  CopyTotals(entry, row);
  row.ANO = entry.ANO;
  row.MES = entry.MES;
  row.PERIODO = entry.PERIODO;
  row.F_INI = entry.F1;
  row.F_FIN = entry.F2;
  return process.run_register().PutBack(entry, row);
}

Status RestoreMonthlyHistory(Process& process, const Pcid& entry) {
  Hcm row;
  CopyTotals(entry, row);
  row.ANO = entry.CATANO;
  row.MES = entry.HCMMES;
  if (entry.ESTADO == kNewRow) return process.db().Delete(row);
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

bool HasWholeBackup(Process& process) {
  const Sql entries("FROM PCID WHERE ?",
                    RowsOfRun(process.session().pci.PROCESO, process.period()));
  const Result<Pcid> heading =
      process.Select<Pcid>(Sql("SELECT * ? AND PCID.CIERREDE = ?", entries, kBackupTag)).First();
  const Sql saved("SELECT ? ? AND PCID.CIERREDE IN (?,?)", process.run_register().count(), entries,
                  kPeriodTag, kMonthTag);
  return heading && process.Scalar(saved) >= heading->CANTIDAD;
}

Status BackupOtherMonth(Process& process, const Hcm& row, bool is_new) {
  if (row.ANO == process.period().ANO && row.MES == process.period().MES) return {};
  Pcid entry = EntryFor(row);
  if (is_new) entry.ESTADO = kNewRow;
  return process.run_register().AddPcidRow(entry, row);
}

void RestoreHistory(Process& process, const Pcid& entry) {
  if (HasTag(entry, kPeriodTag)) {
    ReportHistoryWrite(process.session(), RestorePeriodHistory(process, entry), "hcC");
  } else if (HasTag(entry, kMonthTag)) {
    ReportHistoryWrite(process.session(), RestoreMonthlyHistory(process, entry), "hcM");
  }
}

void ReportHistoryWrite(Session& session, const Status& written, std::string_view label) {
  if (!written.failed()) return;
  if (session.interactive()) return session.Stop(written.text());
  session.Log("error en ", label, " ", written.text());
}

}  // namespace kevo

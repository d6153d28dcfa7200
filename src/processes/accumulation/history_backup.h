#pragma once

// The cost-centre histories are shared by all payrolls and hold only totals. So a run saves the
// period's and the payroll month's rows whole, and its reversal deletes them and puts those back.

#include <string>
#include <string_view>

#include "processes/common/process.h"

namespace kevo {

// The conditions on the rows that a backup covers.
Sql PeriodHistoriesOf(const PayrollPeriod& period);
Sql MonthlyHistoriesOf(const PayrollPeriod& period);

// Writes the "ACU" entry and the backup. Unless it is whole, nothing may be accumulated.
[[nodiscard]] bool BackupPeriodAccumulations(Process& process);
// Whether the run of `entries` got that far: empty if its backup is whole, or else what is amiss.
std::string BackupFlaw(Process& process, const Selection<Pcid>& entries);

// Journals a row of HCM that is about to be written, unless the backup covers it.
Status BackupOtherMonth(Process& process, const Hcm& row, bool is_new);
// Whether `entry` is such a one, of a month other than that of `period`.
bool IsOtherMonthEntry(const Pcid& entry, const PayrollPeriod& period);

// Whether `entry` is the backup's heading or a row of either history.
bool IsBackupEntry(const Pcid& entry);
// Undoes `entry` if it is of either history.
void RestoreHistory(Process& process, const Pcid& entry);

// After a failure, stops, or under the web host logs that it happened in `label`.
void ReportHistoryWrite(Session& session, const Status& written, std::string_view label);

}  // namespace kevo

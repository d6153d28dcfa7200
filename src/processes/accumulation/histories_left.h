#pragma once

// A reversal puts the period's and the month's cost-centre histories back as the run found them,
// and so drops what another closing or a settlement has added to them since. That stays, since
// the histories hold only totals, but it is never dropped without a word: the run also journals
// the rows as it leaves them, and the reversal logs where they differ now.

#include "processes/common/process.h"

namespace kevo {

// Journals each row of HCC of the period and of HCM of the month, and of another month that the run
// wrote to, and then an entry that counts them. A run that has failed journals nothing more.
void NoteHistoriesLeft(Process& process);

// Logs each row that differs from what the run of `entries` left, by how much, and the totals.
void ReportHistoriesDropped(Process& process, const Selection<Pcid>& entries);

// Whether `entry` is one of those journalled by NoteHistoriesLeft, from which nothing is given
// back.
bool IsHistoryLeftEntry(const Pcid& entry);

}  // namespace kevo

#pragma once

// What closing control asks of the process table and of the run register.

#include <string_view>

#include "frame/session.h"

namespace kevo {

inline bool IsActive(const Pci& process) { return process.ESTADO != 1; }

// The rows of PCI in the order in which they run; `where` is " WHERE ..." or empty.
Sql ProcessesInOrder(const Sql& where = {});

// Those rows. A table that cannot be read is named in the run log, which may be all that explains
// a closing that never ran.
Selection<Pci> SelectProcesses(Session& session, const Sql& where = {});

QueuedProcess QueueEntryFor(const Pci& process);

// The statement that finds a run-register row of `process` for the session's period.
Sql RunOfProcess(const Session& session, std::string_view process);

// Whether there is such a row. A failure is reported here.
Result<bool> ProcessRan(Session& session, std::string_view process);

// Whether `process` may run for the session's period: as a reversal, when the current process row
// asks for one, or else for the first time. A second run is a failure, logged; so is a check that
// could not be made.
bool MayRun(Session& session, std::string_view process);

// A stop message or, under the web host, a log line, when a statement on `table` failed.
void ReportFailedRead(Session& session, const Status& status, std::string_view table);

}  // namespace kevo

#pragma once

// A process that failed or was killed halfway leaves run-register rows just as a finished one does,
// and a later closing would pass over it as done. So the driver keeps a mark of its own in the run
// register from the start of a process, or of its reversal, to its clean end, and no period is
// closed over such a mark.

#include <set>
#include <string_view>

#include "frame/session.h"

namespace kevo {

// The PROCESO of the marks, which name their process in CNSDEMODULO.
inline constexpr std::string_view kUnfinishedMark = "KEVO";

Status MarkUnfinished(Session& session, std::string_view process);
Status ClearUnfinished(Session& session, std::string_view process);

// The processes that an earlier run left half done in the session's period.
std::set<Text<12>> UnfinishedProcesses(Session& session);

}  // namespace kevo

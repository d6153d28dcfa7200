#pragma once

#include <string_view>

#include "frame/session.h"

namespace kevo {

// Reads the system variable that says whether a closing empties the table EXV.
Text<20> ReadBorrarExv(Database& db);

// Verifies the run list against the run register. A normal closing in which every process left its
// rows closes the period; a reversal must have left none. Whatever failed is reported in the run
// log. True only if all of it went well and the database has counted no failure beyond
// `failures_before`.
bool FinishClosing(Session& session, std::string_view borrarexv, int failures_before);

}  // namespace kevo

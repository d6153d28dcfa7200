#pragma once

// The small windows that the application's other libraries provide. A window opened `view_only`
// shows its rows but lets none be chosen.

#include <optional>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/runtime/screen.h"

namespace kevo {

// The payroll that the user chooses; nothing when the user cancels or may only look.
std::optional<Nom> SLCNOM(Database& db, Screen& screen, bool view_only);
// The period of `payroll` that the user chooses, likewise.
std::optional<Cpr> SLCCPR(Database& db, Screen& screen, const PayrollPeriod& payroll,
                          bool view_only);
// The accounting period of `company` that the user chooses, likewise.
std::optional<Cpc> BRWCPC(Database& db, Screen& screen, std::string_view company, bool view_only);

// The process table, where a process is marked inactive or for reversal. It opens only to a user
// with the right to it, and for viewing only to one who has none of the four rights there. Without
// rights of its own it is part of the window that opens it, and opens `view_only` when that did.
void BRWPCI(Database& db, Screen& screen, Framework zul, bool view_only);

}  // namespace kevo

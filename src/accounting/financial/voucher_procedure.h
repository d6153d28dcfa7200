#pragma once

#include <string_view>

#include "platform/data/database.h"
#include "platform/runtime/clock.h"

namespace kevo {

// The procedure's name, which is also the tag of the run-register row that any voucher procedure
// leaves on finishing; and the process of that row.
inline constexpr std::string_view kVoucherProcedure = "PROC_CONTAB_MCN";
inline constexpr std::string_view kCompletionProcess = "CCNIIF";

// Lets `db` answer to PROC_CONTAB_MCN, which makes one voucher of the accounting lines of a
// financial-reporting run, the payables of those whose account asks for them, and the completion
// row: all or nothing. Its arguments are the company; the payroll's type, class, year, month and
// period; the accounting year and month; the user; the voucher type; the run's key; the lines'
// DOCTO_REF; "1" for a division; and the division or company whose chart is used.
//
// `clock` must last as long as `db` is used.
void RegisterVoucherProcedure(Database& db, const Clock& clock);

}  // namespace kevo

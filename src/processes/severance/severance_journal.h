#pragma once

// The journal entries of the severance closing, and how each is undone.

#include "processes/common/process.h"

namespace kevo {

// Before a pending row is marked paid.
Pcid EntryForPaid(const Ces& row);
// Before a row receives a retirement payment.
Pcid EntryForPayment(const Ces& row);
// Before a retirement payment gets a row of its own.
Pcid EntryForNew(const Ces& row);
// The tag of that entry.
inline constexpr std::string_view kNewSeveranceTag = "ADDCES";

// False for an entry of none of the three tags.
bool RestoreSeverance(Process& process, const Pcid& entry);

}  // namespace kevo

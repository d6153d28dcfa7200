#pragma once

// The journal entries of the savings closing, each a whole image of the saving, and their undoing.

#include "processes/common/process.h"

namespace kevo {

Pcid EntryForChanged(const Ahe& saving);
Pcid EntryForDeleted(const Ahe& saving);

void RestoreSavings(Process& process, const Pcid& entry);

}  // namespace kevo

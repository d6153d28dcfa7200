#pragma once

// The journal entries of the savings closing, each a whole image of the saving, and their undoing.

#include "processes/common/process.h"

namespace kevo {

Pcid EntryForChanged(const Ahe& saving);
Pcid EntryForDeleted(const Ahe& saving);

// False for an entry of neither tag.
bool RestoreSavings(Process& process, const Pcid& entry);

}  // namespace kevo

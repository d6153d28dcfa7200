#pragma once

#include "processes/common/process.h"

namespace kevo {

// The entry that undoes each change. The first two take the row as inserted, with its number.
Pcid AccumulationEntry(const Acu& row);
Pcid MovementEntry(const Mlq& row);
Pcid StateEntry(const Nvn& novelty, const Aje& adjustment);

// False for an entry of none of the tags.
bool UndoAdjustmentEntry(Process& process, const Pcid& entry);

}  // namespace kevo

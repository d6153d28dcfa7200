#pragma once

// A pending item made from a movement, and its way into the journal and back.

#include "platform/data/tables.h"

namespace kevo {

// The item that carries `movement` on from the period it could not be applied in.
Nvp ItemFrom(const Mlq& movement, int number);

// An entry that keeps every column of `item`.
Pcid EntryKeeping(std::string_view tag, const Nvp& item);
Nvp ItemKeptIn(const Pcid& entry);

}  // namespace kevo

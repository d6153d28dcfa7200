#pragma once

// A pending item made from a movement, and its way into the journal and back.

#include "processes/common/journal_map.h"

namespace kevo {

// The item that carries `movement` on from the period it could not be applied in.
Nvp ItemFrom(const Mlq& movement, int number);

// The entries that keep every column of an item: one that the run created, and one that it looked
// at, removing it if this period applied it.
extern const JournalMap<Nvp> kCreatedItem;
extern const JournalMap<Nvp> kReviewedItem;

}  // namespace kevo

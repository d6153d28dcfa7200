#pragma once

// SQLite rolls back every table or none. A transaction over some tables only is therefore kept as
// an undo log: temporary triggers save each row as it was when the transaction first touched it.

#include <string>

#include "platform/data/table.h"

namespace kevo {

// The statements that start logging `table`, put its rows back, and drop its log.
std::string StartUndoLog(const Table& table);
std::string ApplyUndoLog(const Table& table);
std::string DropUndoLog(const Table& table);

}  // namespace kevo

#pragma once

#include <string>
#include <vector>

#include "platform/data/table.h"

namespace kevo {

// An engine's words for a column: everything after its name, the default included.
using ColumnDefinition = std::string (*)(const Column& column);

// The CREATE TABLE of `table`, followed by a CREATE INDEX for each of its indexes.
std::vector<std::string> CreateStatements(const Table& table, ColumnDefinition definition);

}  // namespace kevo

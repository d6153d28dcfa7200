#pragma once

#include <string>

#include "bench/measure.h"

namespace kevo {

// What it costs SQLite alone to write the rows that `closed` has and `open` lacks into a copy of
// `open`: one transaction of INSERT OR REPLACE ... SELECT, with the same indexes and durability.
Cost MeasureFloor(const std::string& open, const std::string& closed);

}  // namespace kevo

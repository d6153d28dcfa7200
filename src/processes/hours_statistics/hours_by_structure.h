#pragma once

#include <string_view>

#include "processes/common/process.h"

namespace kevo {

// Adds a row to HHE for each unit of each kind of structure that the company uses: the sums of the
// month's movements under the concepts of `grouping`, and how many employees had any.
void InsertHoursByStructure(Process& process, std::string_view grouping);

}  // namespace kevo

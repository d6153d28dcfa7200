#pragma once

#include <string_view>

#include "processes/common/process.h"

namespace kevo {

// In an ordinary period, deletes the rows of `grouping` that name an employee of the payroll.
void DeleteOgrGrouping(Process& process, std::string_view grouping);

// Undoes `entry` if it deleted such a row, unless the row has been entered again since. False for
// an entry of another tag.
bool RestoreGroupingRow(Process& process, const Pcid& entry);

}  // namespace kevo

#pragma once

#include <filesystem>
#include <memory>

#include "platform/data/driver.h"

namespace kevo {

enum class IfMissing { kFail, kCreate };

// Opens a SQLite file, or a private database in memory for ":memory:". Opening alone changes
// nothing in a file that exists.
//
// A group is one transaction of the engine, so a killed program leaves it whole or not begun. If
// the engine drops it, on a full disk for instance, every statement fails until the group ends.
Result<std::unique_ptr<Driver>> OpenSqlite(const std::filesystem::path& file, IfMissing if_missing);

}  // namespace kevo

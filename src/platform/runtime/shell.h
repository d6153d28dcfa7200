#pragma once

#include <filesystem>

#include "platform/runtime/screen.h"

namespace kevo {

// Opens `file` with its associated program, and tells the user why when the shell refuses.
void OpenWithShell(Screen& screen, const std::filesystem::path& file);

}  // namespace kevo

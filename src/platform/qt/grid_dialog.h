#pragma once

#include <QWidget>

#include "platform/runtime/screen.h"

namespace kevo {

// As Screen::Choose and Screen::Edit.
std::optional<std::size_t> ChooseRow(const Grid& grid, QWidget* owner);
bool EditRows(Grid& grid, QWidget* owner);

}  // namespace kevo

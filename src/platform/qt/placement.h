#pragma once

// A window's position and size, kept in the section of the preferences that has its object name.

#include <QWidget>

#include "platform/runtime/preferences.h"

namespace kevo {

// A place that is not wholly on one of today's monitors is ignored. A maximized window keeps the
// place that it had before.
void RestorePlacement(QWidget& window, const Preferences& preferences);
void SavePlacement(const QWidget& window, Preferences& preferences);

}  // namespace kevo

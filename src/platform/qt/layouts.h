#pragma once

#include "platform/qt/window_view.h"

namespace kevo {

// Gives `view` the controls of its window, which it knows by name.
void LayOut(WindowView& view);

}  // namespace kevo

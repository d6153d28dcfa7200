#pragma once

#include <QWidget>

#include "platform/runtime/screen.h"

namespace kevo {

// Closing the box stands for its last button, which is the one that declines.
Button ShowMessage(const Message& message, QWidget* owner);

// True when the user chooses to go on instead of ending the application.
bool ShowStopMessage(std::string_view text, QWidget* owner);

}  // namespace kevo

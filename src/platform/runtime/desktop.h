#pragma once

// The windows live in a library of their own, which a host loads only when it has a user to show
// them to. This is all that the two know of each other.

#include <functional>
#include <string_view>

#include "platform/runtime/preferences.h"
#include "platform/runtime/screen.h"

namespace kevo {

struct DesktopHost {
  Preferences& preferences;

  // Each of these ends the process: the first when no display can be reached, the second when the
  // user will not go on after a stop message.
  std::function<void()> without_display;
  std::function<void(std::string_view error)> end_application;
};

}  // namespace kevo

// Connects to the display. The caller owns the screen, and may have one at a time.
extern "C" kevo::Screen* kevo_open_desktop(const kevo::DesktopHost& host);

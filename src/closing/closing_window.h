#pragma once

#include <string_view>

#include "frame/session.h"

namespace kevo {

// The closing window, where the user chooses a period and starts its closing. Under the web host no
// window opens, and `request` holds the choices. The outcome is left in the session.
void LIQ2601(Session& session, std::string_view request);

}  // namespace kevo

#pragma once

#include "frame/session.h"

namespace kevo {

enum class Response { kCompleted, kCancelled };

// The run window, where "Aceptar" runs the run list. Under the web host the list runs at once.
Response WINCIERRE(Session& session);

}  // namespace kevo

#pragma once

#include "frame/session.h"

namespace kevo {

// Takes the period's devolution off each saving and adds its contribution. A saving of a former
// employment that a final settlement has paid out is deleted instead.
void CHORR(Session& session);

}  // namespace kevo

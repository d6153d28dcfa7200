#pragma once

#include "frame/session.h"

namespace kevo {

// Carries the period's settled movements into the accumulated concepts, the cost-centre histories
// and each employee's summary, and opens the automatic loans that their concepts ask for.
void CACUM(Session& session);

}  // namespace kevo

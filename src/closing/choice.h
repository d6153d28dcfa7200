#pragma once

// The choice that a closing works on: payroll, period, accounting period and kind of closing.

#include <string_view>

#include "frame/session.h"

namespace kevo {

// The kind of closing that suits a period of this type.
std::string_view DeriveClosingKind(const Cpr& period);

// Whether the choice names an open period and an accounting period that exists. Makes their rows
// and the payroll's current, and logs the first thing that is wrong.
bool ValidateClosingParameters(Session& session);

// Makes current the accounting period of the context's year and month, or says that it does not
// exist.
Status TakeAccountingPeriod(Session& session);

// The part of the choice that a control of the closing window or the run window shows.
std::string ChoiceShownBy(const Globals& glo, std::string_view control);

}  // namespace kevo

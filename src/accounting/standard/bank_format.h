#pragma once

#include <string_view>

#include "frame/session.h"

namespace kevo {

// Has the bank-format library `name` make the bank's payment file of the transfer vouchers in
// GLO:QTX. The vouchers stand by then, so a library that cannot be called is only reported.
void CallEgressFormat(Session& session, std::string_view name);

}  // namespace kevo

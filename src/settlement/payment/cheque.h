#pragma once

#include <optional>

#include "settlement/payment/payment.h"
#include "settlement/settlement.h"

namespace kevo {

// Draws the next cheque on the account of the employee's form of payment, as a bank movement of the
// form `form_code`. Nothing is drawn for a net of 0 or less, or without that form or account.
std::optional<Mbc> CREAR_MBC(Settlement& settlement, const NetPayment& payment,
                             std::string_view form_code, std::string_view currency);

}  // namespace kevo

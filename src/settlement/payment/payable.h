#pragma once

#include <optional>

#include "settlement/payment/payment.h"
#include "settlement/settlement.h"

namespace kevo {

// Owes the net to the employee, as a payable of one instalment. A net of 0 or less makes none.
std::optional<Fct> CreatePayableDocument(Settlement& settlement, const NetPayment& payment);

// What every payable of a settlement carries, the accounting's too. False, and the settlement is
// refused, when it must name the third party of the cost centre and that has no row.
bool LinkToSettlement(Settlement& settlement, Fct& payable);

// What an instalment holds in CXP_CXC.
inline std::string_view CrossingMark(const Ipf& imputation) {
  return imputation.IND_APLICA == "2" ? "1" : " ";
}

}  // namespace kevo

#pragma once

#include <string>

#include "accounting/payroll/voucher_settings.h"
#include "platform/runtime/text.h"

namespace kevo {

struct StandardSettings : VoucherSettings {
  // Whether the payment mode is one of `letters`.
  bool InMode(std::string_view letters) const {
    const std::string mode = Upper(tpNativa);
    return mode.size() == 1 && letters.find(mode) != std::string_view::npos;
  }

  Text<29> Motor;
  Text<32> StoreSAC;
  Text<4> tpNativa;
  bool by_date = false;  // That of the payroll voucher type, and later that of the cheques.

  // Read when the payments are accounted.
  Text<20> INDICEDTS;
  Text<30> clearing_account;
  Text<20> ChqTercero;
};

}  // namespace kevo

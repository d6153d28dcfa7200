#pragma once

#include <string>
#include <string_view>

#include "platform/data/database.h"

namespace kevo {

// The settings that both variants of the payroll's accounting start from.
struct VoucherSettings {
  // A division has its own, under their names followed by its code.
  void ReadVoucherSettings(Database& db, std::string_view division = "");

  std::string RUTA;  // Of the voucher report.
  Text<20> CbteNomina;
  Text<20> CbteCHQ;
  Text<20> CbteCHQT;
  Text<20> FormatoEG;
};

}  // namespace kevo

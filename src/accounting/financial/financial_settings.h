#pragma once

#include "accounting/payroll/voucher_settings.h"

namespace kevo {

struct FinancialSettings : VoucherSettings {
  void Read(Database& db);
  // Those that a division may have of its own, under their name followed by its code.
  void ReadOfDivision(Database& db, std::string_view division);
  // Those that only a run that posts reads.
  void ReadForPosting(Database& db);

  bool DEBUG = false;
  bool DEBUGEST = false;
  Text<16> LIBRO;
  Text<1> CHQT;
  Text<4> CntMLQNit;
  Text<4> CtolPrdDef;
  Text<4> CBTcia;
  Text<4> GRBCERO;
  Text<4> McnRedondeo;
  Text<29> Motor;
  Text<32> StoreMCP;
};

}  // namespace kevo

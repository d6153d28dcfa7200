/*
 * Loads the report path, voucher types and egress format of the payroll's accounting into one
 * struct, from settings that can differ by division.
 */
#include "accounting/payroll/voucher_settings.h"

#include "platform/runtime/format.h"
#include "platform/support/variables.h"

namespace kevo {

void VoucherSettings::ReadVoucherSettings(Database& db, std::string_view division) {
  // Division "01" reads "Fisp:CbteCHQ01", while an empty division reads the plain name. Every row
  // must go through this, or divisions would share that setting.
  const auto own = [division](std::string_view name) { return Concat(name, division); };
  // clang-format off
  ReadSettings(db, {
      {own("CCNOM:RUTA"),      "RUTA COMPROBANTE CONTABLE",     kAlfanumerica, "COMPROBANTE.TXT", RUTA},
      {own("Fisp:CbteNomina"), "Comprobante Nomina",            kAlfanumerica, "07",    CbteNomina},
      {own("Fisp:CbteCHQ"),    "Comprobante Cheque",            kAlfanumerica, "15",    CbteCHQ},
      {own("Fisp:CbteCHQT"),   "Comprobante transferenci",      kAlfanumerica, "02",    CbteCHQT},
      {own("Fisp:FormatoEG"),  "Formato Egrego transferencias", kAlfanumerica, "ECH37", FormatoEG},
  });
  // clang-format on
}

}  // namespace kevo

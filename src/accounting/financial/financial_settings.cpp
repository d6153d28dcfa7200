#include "accounting/financial/financial_settings.h"

#include "accounting/common/vouchers.h"
#include "platform/support/variables.h"

namespace kevo {

// Some are of no use to this variant, and are read so that they exist for the rest of the
// application.

void FinancialSettings::Read(Database& db) {
  ReadOfDivision(db, "");
  // clang-format off
  ReadSettings(db, {
      {"CCNIF:DEBUG",       "DEBUG CONTABILIZACION NOMINA",      kAlfanumerica, "0", DEBUG},
      {"CCNIF:DEBUGEST",    "DEBUG CONTABILIZACION NOMINA",      kAlfanumerica, "0", DEBUGEST},
      {"CCNIF:CHQT",        "Estados Tranferencia",              kAlfanumerica, "P", CHQT},
      {"Ralo:CntMLQNit",    "Tomar Codigo del Servicio para SS", kAlfanumerica, "",  CntMLQNit},
      {"CCNIF:CtolPrdDef",  "Control de periodos Definitivas",   kAlfanumerica, "N", CtolPrdDef},
      {"CCNIF:CBTcia",      "Maneja Comprobante por compania",   kAlfanumerica, "S", CBTcia},
      {"CCNIF:GRBCERO",     "Grabar valores en Cero",            kAlfanumerica, "N", GRBCERO},
      {"CCNIF:McnRedondeo", "Redondeo en la MCN",                kAlfanumerica, "U", McnRedondeo},
  });
  // clang-format on
}

void FinancialSettings::ReadOfDivision(Database& db, std::string_view division) {
  const auto own = [division](std::string_view name) { return Concat(name, division); };
  std::string unused;
  // clang-format off
  ReadSettings(db, {
      {own("CCNOM:RUTA"),      "RUTA COMPROBANTE CONTABLE",     kAlfanumerica, "COMPROBANTE.TXT", RUTA},
      {own("Fisp:CbteNomina"), "Comprobante Nomina",            kAlfanumerica, "07",    CBTE},
      {own("Fisp:CbteCHQ"),    "Comprobante Cheque",            kAlfanumerica, "15",    unused},
      {own("Fisp:CbteCHQT"),   "Comprobante transferenci",      kAlfanumerica, "02",    CbteCHQT},
      {own("Fisp:FormatoEG"),  "Formato Egrego transferencias", kAlfanumerica, "ECH37", unused},
      {own("CCNIF:LIBRO"),     "Libro Nomina",                  kAlfanumerica, "LN",    LIBRO},
  });
  // clang-format on
}

void FinancialSettings::ReadForPosting(Database& db) {
  std::string unused;
  PostsByDate(db, CBTE);
  // clang-format off
  ReadSettings(db, {
      {"Fisp:Motor",     "Motor de Base de datos Utilizado", kAlfanumerica, "MSSQL",           Motor},
      {"Daca:TpNativa",  "Tipo de Nativa - B Genera Mbc ",   kAlfanumerica, "",                unused},
      {"CCNIF:StoreMCP", "Store Crear MCP",                  kAlfanumerica, "PROC_CONTAB_MCN", StoreMCP},
  });
  // clang-format on
}

}  // namespace kevo

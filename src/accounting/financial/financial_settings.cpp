/*
 * Reads the settings of a financial closing in steps, by when they are needed: Read at the start,
 * ReadOfDivision again once a division is known, and ReadForPosting just before posting. That
 * order matters, since ReadForPosting builds a setting name from CbteNomina, which must have its
 * value by then.
 */
#include "accounting/financial/financial_settings.h"

#include "accounting/common/vouchers.h"
#include "platform/support/variables.h"
#include "processes/common/shared_settings.h"

namespace kevo {

void FinancialSettings::Read(Database& db) {
  // The empty division gives the general names; a later call for a division overwrites the same
  // fields.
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
  ReadVoucherSettings(db, division);
  // Division NORTE reads CCNIF:LIBRONORTE; without such a setting it gets "LN", not the general
  // book.
  LIBRO = LEERVSV(db, Concat("CCNIF:LIBRO", division), "Libro Nomina", kAlfanumerica, "LN");
}

// Two are of no use to this variant, and are read so that they exist for the application.
void FinancialSettings::ReadForPosting(Database& db) {
  PostsByDate(db, CbteNomina);
  std::string unused;
  ReadSettings(db,
               {AccountingEngineSetting("MSSQL", Motor),
                PaymentModeSetting(unused),
                {"CCNIF:StoreMCP", "Store Crear MCP", kAlfanumerica, "PROC_CONTAB_MCN", StoreMCP}});
}

}  // namespace kevo

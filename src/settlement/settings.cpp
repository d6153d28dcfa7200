/*
 * Reads the system variables that steer a settlement into one SettlementSettings, and the name of
 * the voucher report into the session globals. Each table entry gives a variable's name,
 * description, kind and default, and the field that receives its value. Reading can also write,
 * since variables that are missing are created; that is why the payroll lock is taken before a
 * settlement is constructed.
 */
#include "settlement/settings.h"

#include "accounting/common/vouchers.h"
#include "platform/support/variables.h"
#include "processes/common/shared_settings.h"

namespace kevo {
namespace {

// The application expects to find these, although nothing here depends on them.
void DeclareUnused(Database& db, const Globals& glo) {
  // Both settings need a place for their value, and one string serves for the two because it is
  // never read.
  std::string unused;
  ReadSettings(db, {CountryCurrencySetting(unused), AccountingEngineSetting("", unused)});
  DeclareDatePicture(db, glo);
}

// clang-format off
void ReadGeneral(Database& db, SettlementSettings& s) {
  // The two numeric settings are read as text, because their fields are integers and the table
  // fills strings.
  std::string native_ledger;
  std::string bank_menu;
  ReadSettings(db, {
      {"Fisp:NativaMCH",    "Nativa",                                            kNumerica,     "",       native_ledger},
      {"DACA:DEBUG",        "Visualizar Daca",                                   kNumerica,     "0",      s.debug},
      AliasSetting(s.alias_handling),
      {"DACA:Actces",       "Actualizar el CES",                                 kAlfanumerica, "S",      s.updates_severance},
      {"DACA:ActAPE",       "Actualizar el APE",                                 kAlfanumerica, "S",      s.updates_absences},
      {"Daca:TpNativa",     "Tipo de Nativa - G Genera Mbc - Otro - Genera FCT", kAlfanumerica, "",       s.document_kind},
      {"DACA:CANC_MSP_AXE", "Cancela Prestamos y Auxilio",                       kAlfanumerica, "N",      s.closes_aids},
      {"DACA:CierraMSP",    "Cierra Prestamos",                                  kAlfanumerica, "N",      s.closes_loans},
      {"DACA:SOLOCONT",     "SOLO CONTABILIZA",                                  kAlfanumerica, "N",      s.accounting_only},
      ThirdPartyIndexSetting(s.structure_index),
      {"SYS:MENU",          "Menu Nuevo Bancos",                                 kAlfanumerica, "0",      bank_menu},
      {"DACA:AutoNeg",      "Autorizar liquidaciones negativas o en cero ",      kAlfanumerica, "N",      s.allows_no_lines},
      SettlesContractsSetting(s.by_contract),
      {"LQE:CREARCHQT",     "Crear CHQT sin Financiero",                         kAlfanumerica, "N",      s.transfers_without_ledger},
  });
  // Converted only once the table has filled the strings. With 0 here posted() is false, so even a
  // settlement that is to be accounted ends with state "2" and an open transaction.
  s.native_ledger = ToByte(native_ledger);
  s.bank_menu = ToByte(bank_menu);
}

// The globals are not const because the report's path is stored in them. The closing recreates its
// report at that path as soon as it runs, so the settings must have been read by then.
void ReadAccounting(Database& db, SettlementSettings& s, Globals& glo) {
  ReadSettings(db, {
      {"Fisp:ContaEspecielqd", "Contabilizar en Defintivas Conceptos en Especie /S/B", kAlfanumerica, "",  s.in_kind_accounting},
      {"Fisp:UsarMultCbtelqd", "Usar Multiples Comprobantes",                          kAlfanumerica, "N", s.rules_of_voucher_type},
      {"Ralo:CbteCCULQE",      "Remplazar el comprobate Indicado por el del CCU",      kAlfanumerica, "N", s.voucher_type_of_rule},
      {"Cmpbte:Def",           "Comprobante",                                          kAlfanumerica, "",  s.voucher_type},
      {"Fisp:FechaPRD",        "Poner el dia de la fecha Hasta en Periodo_n",          kAlfanumerica, "N", s.period_label},
      {"Fisp:BuscarPro",       "Buscar Tercero en Pucr S/N",                           kAlfanumerica, "N", s.third_party_from_relations},
      {"DACA:CONTABILIZA",     "Contabiliza definitva",                                kAlfanumerica, "N", s.accounted},
      {"CCNOM:RUTA",           "RUTA COMPROBANTE CONTABLE",    kAlfanumerica, ".\\DATOS\\COMPROBANTE.TXT", glo.OUPUT},
  });
  // Depends on the voucher type, so it has to follow the table that reads it; earlier, the type
  // would still be blank.
  s.posts_by_date = PostsByDate(db, s.voucher_type);
}
// clang-format on

std::string ReadConceptGrouping(Database& db) {
  const Text<20> control =
      LEERVSV(db, "liq:CtrolRet", "Control de Retirados sin LQE", kAlfanumerica, "X");
  if (!SameWord(control, "X")) return "";
  return LEERVSV(db, "Lqe:AgrSalenAplz",
                 "Agrupacion de conceptos para pasar cuando esten aplazados", kAlfanumerica, "");
}

}  // namespace

// The result is not yet final: the Settlement that receives it sets `accounted` to "N" for a
// regime change or a desertion.
SettlementSettings ReadSettlementSettings(Session& session) {
  Database& db = session.db;
  SettlementSettings settings;
  ReadGeneral(db, settings);
  ReadAccounting(db, settings, session.glo);
  settings.concept_grouping = ReadConceptGrouping(db);
  DeclareUnused(db, session.glo);
  return settings;
}

}  // namespace kevo

#pragma once

// The settings that several procedures read. Each gives its row of a ReadSettings table.

#include "platform/data/globals.h"
#include "platform/support/variables.h"

namespace kevo {

inline Setting AliasSetting(SettingTarget target) {
  return {"liq:MnjAlias", "Manejo de Alias", kAlfanumerica, "", target};
}

inline Setting SettlesContractsSetting(SettingTarget target) {
  return {"Liq:LiquidaCont", "Liquida Contrato", kAlfanumerica, "N", target};
}

inline Setting SeveranceFundSetting(SettingTarget target) {
  return {"CES:FNCFONDO", "Fondo para pagos Parciales", kAlfanumerica, "XX", target};
}

inline Setting CountryCurrencySetting(SettingTarget target) {
  return {"Fisp:MonedaPais", "Codigo de la Moneda del Pais", kAlfanumerica, "", target};
}

inline Setting PaymentModeSetting(SettingTarget target) {
  return {"Daca:TpNativa", "Tipo de Nativa - B Genera Mbc ", kAlfanumerica, "", target};
}

inline Setting ThirdPartyIndexSetting(SettingTarget target) {
  return {"Fisp:ChqIndiceDts", "Indice para buscar el tercero del CHQ/CHQT ", kAlfanumerica,
          "Ccosto", target};
}

inline Setting ClosingEngineSetting(SettingTarget target) {
  return {"Cacum:Motor", "Motor de Base de datos Utilizado", kAlfanumerica, "MSSQL", target};
}

// Whichever procedure reads it first gives it its default.
inline Setting AccountingEngineSetting(std::string_view default_value, SettingTarget target) {
  return {"Fisp:Motor", "Motor de Base de datos Utilizado", kAlfanumerica, default_value, target};
}

// Dates reach the driver as dates, so the picture is read only to keep the variable defined.
inline void DeclareDatePicture(Database& db, const Globals& glo) {
  if (!glo.FORMATFECHA.empty()) return;
  LEERVSV(db, "Sys:FormatFecha", "Formato Fecha Mssql=@D12 Oracle=@D10", kAlfanumerica, "@D12");
}

}  // namespace kevo

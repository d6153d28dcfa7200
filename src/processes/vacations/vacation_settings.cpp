/*
 * Fills the closing's settings from the system variables. Each written-out entry gives a
 * variable's name, description, kind, default and the field that receives it, while a few shared
 * settings come from helpers. The session's date picture is declared on the way out, so the call
 * also prepares the session.
 */
#include "processes/vacations/vacation_settings.h"

#include "platform/support/variables.h"
#include "processes/common/shared_settings.h"

namespace kevo {

VacationSettings ReadVacationSettings(Session& session) {
  // The defaults decide behaviour in the rules. An empty VacAtrasadas leaves pending a vacation
  // whose leave fell before the period, and BlanIndPer "S" unties booked rows. With
  // CNSEXTRALEGALES at 8, a row with INDIAD set and CNS 3 adds up its days in row 8.
  VacationSettings s;
  // clang-format off
  ReadSettings(session.db, {
      AliasSetting(s.MnjAlias),
      {"CESTA:DEBUG", "Debug para CESTA", kNumerica, "0", s.debug},
      {"CESTA:VacAtrasadas", "Manejo de Vacaciones Atrasadas ", kAlfanumerica, "", s.VacAtrasadas},
      SeveranceFundSetting(s.FNCFONDO),
      {"Vesk:Agrup_Ces_Ant", "Agrupacion Cesantias año anterior",
       kAlfanumerica, "", s.Agrup_Ces_Ant},
      {"CESTA:BlanIndPer", "Blanquear el Vac:IndPer ", kAlfanumerica, "S", s.BlanIndPer},
      ClosingEngineSetting(s.Motor),
      {"CESTA:VerTipoPrd", "Verificar el tipo de Periodo para cambiar estado ",
       kAlfanumerica, "", s.VerTipoPrd},
      {"CESTA:ValidarPL", "Validar primera liquidacion", kAlfanumerica, "S", s.ValidarPL},
      {"Vand:ManjCambioReg", "Manejo de Liquidaciones por Cambio de Regimen",
       kAlfanumerica, "N", s.ManjCambioReg},
      SettlesContractsSetting(s.LiquidaCont),
      {"CESTA:ACT_RET", "Actualizar retencion", kAlfanumerica, "N", s.ACT_RET},
      {"CESTA:CPTO_RET", "Concepto Retención Actualizar", kAlfanumerica, "", s.CPTO_RET},
      {"CESTA:MoveIndPliq", "Tipos de Cierre de Nomina que mueven Ind_p_liq  P,V",
       kAlfanumerica, "", s.MoveIndPliq},
      {"CESTA:CPTO_VAC_EXT", "Concepto Vac Extralegal", kAlfanumerica, "", s.CPTO_VAC_EXT},
      {"VAC:CNSEXTRALEGALES", "Consecutivo Vac Extralegales", kNumerica, "8", s.CNSEXTRALEGALES},
      {"VAC:DIA31C", "Manejo dia 31 1-Nose cuenta y no se paga 3-Se cuenta y NOse paga",
       kAlfanumerica, "", s.DIA31C},
  });
  // clang-format on

  DeclareDatePicture(session.db, session.glo);
  return s;
}

}  // namespace kevo

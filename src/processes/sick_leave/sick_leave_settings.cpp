/*
 * Reads the sick leave settings in one call that gives each its name, description, kind, default
 * and the field to fill.
 */
#include "processes/sick_leave/sick_leave_settings.h"

#include "platform/runtime/format.h"
#include "platform/support/period_texts.h"
#include "platform/support/variables.h"

namespace kevo {

SickLeaveSettings ReadSickLeaveSettings(Database& db, const PayrollPeriod& payroll) {
  // This one name carries the payroll, so each payroll can have its own value, while the other
  // settings are shared by them all.
  const std::string of_payroll = Concat("CINCA:CIER_VREP", PayrollName(payroll));
  SickLeaveSettings settings;
  // The defaults "N" and "0" leave the options switched off. For acum_pag that matters most, since
  // any word other than "N" switches it on.
  ReadSettings(
      db,
      {{"Inc:IneAcumPag", "Verificar Incapacidades con Acumulado Pagado", kAlfanumerica, "N",
        settings.acum_pag},
       {"CINCA:CIERRARET", "Cierra Incapacidades cuando se Retira", kAlfanumerica, "N",
        settings.cierra_ret},
       {"CINCA:DEBUG", "Debug para CINCA", kNumerica, "0", settings.debug},
       {"CINCA:Especie", "Cierra Incapacidades Toma especie", kAlfanumerica, "N", settings.especie},
       {"CINCA:ACUMPAG", "Actualizar valor Acu en las incapacidades", kAlfanumerica, "N",
        settings.valor_acu},
       {"CINCA:AGRUP_CPTS", "Conceptos que se hacen parte del modulo de Incapacidades",
        kAlfanumerica, "", settings.grouping},
       {of_payroll, "Cierre Valores Rep", kAlfanumerica, "N", settings.cier_vrep},
       {"Liq:AnticipaAus", "Anticipa Ausencia", kAlfanumerica, "N", settings.anticipa_aus}});
  return settings;
}

}  // namespace kevo

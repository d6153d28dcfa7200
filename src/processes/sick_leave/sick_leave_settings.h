/*
 * Keeps the settings as they were read and turns their words into yes-or-no answers for the
 * closing.
 */
#pragma once

#include "platform/data/database.h"

namespace kevo {

struct SickLeaveSettings {
  // Any word but "N" means yes here, whereas the options below need an "S".
  bool checks_hours() const { return !SameWord(acum_pag, "N"); }
  bool closes_on_retirement() const { return SameWord(cierra_ret, "S"); }
  bool counts_every_state() const { return SameWord(especie, "S"); }
  bool records_value() const { return SameWord(valor_acu, "S"); }
  // Compared exactly, not through SameWord like the others.
  bool closes_reported_values() const { return cier_vrep == "S"; }
  bool closes_before_vacations() const { return SameWord(anticipa_aus, "S"); }

  std::string acum_pag;
  std::string cierra_ret;
  bool debug = false;
  std::string especie;
  std::string valor_acu;
  Text<20> grouping;  // Of further concepts that pay sick leaves.
  std::string cier_vrep;
  std::string anticipa_aus;
};

SickLeaveSettings ReadSickLeaveSettings(Database& db, const PayrollPeriod& payroll);

}  // namespace kevo

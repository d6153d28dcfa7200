#pragma once

#include "processes/vacations/extralegal_vacations.h"

namespace kevo {

// The first closing that pays an employee marks it so, may fix the withholding percentage, and
// grants the first extralegal vacation.
class FirstLiquidation {
 public:
  static constexpr std::string_view kTag = "EMP";

  FirstLiquidation(VacationProcess& process, ExtralegalVacations& extralegal)
      : process_(process),
        db_(process.db()),
        settings_(process.settings()),
        extralegal_(extralegal) {}

  // For an employee who has not been paid before.
  void Consider(const Emp& employee);
  void Reverse(const Pcid& entry);

 private:
  bool CountsInThisClosing(const Emp& employee) const;
  // Whether the employee has settled movements in the period, unless the settings skip the check.
  bool VALIDAMLQ_(const Emp& employee);
  bool UpdateWithholdingPercent(Emp& employee);
  Sql MovementsOf(const Emp& employee) const;

  VacationProcess& process_;
  Database& db_;
  const VacationSettings& settings_;
  ExtralegalVacations& extralegal_;
};

}  // namespace kevo

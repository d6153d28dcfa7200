#pragma once

#include "platform/data/tables.h"

namespace kevo {

// Whether the employee has had a first liquidation.
inline bool PaidBefore(const Emp& employee) { return ToInt(employee.Ind_P_Liq) != 0; }

// Whether the employee has never been paid and is hired only after the period ends.
inline bool JoinsAfter(const Emp& employee, const Cpr& period) {
  return !PaidBefore(employee) && employee.F_ANTIGUEDAD > period.F_FIN;
}

inline bool HasIntegralSalary(const Emp& employee, const Vsy& parameters) {
  return employee.REL_LABORAL == parameters.Rel_salin;
}

}  // namespace kevo

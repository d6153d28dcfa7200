#pragma once

// How payrolls, periods and the parts of a date are spelled in keys and columns.

#include <string>
#include <string_view>

#include "platform/data/globals.h"
#include "platform/runtime/format.h"

namespace kevo {

// The type and class of the payroll that `row` belongs to, as they stand: "QM".
template <typename Row>
std::string PayrollName(const Row& row) {
  return Concat(row.TIPO_NOM, row.CLASE_NOM);
}

// The year, month and number, as they stand: "20261201".
inline std::string PeriodName(const PayrollPeriod& period) {
  return Concat(period.ANO, period.MES, period.PERIODO);
}
inline std::string PeriodName(const Globals& glo) { return Concat(glo.ANO, glo.MES, glo.PRD); }

// What is wrong with a calendar period's dates: which it lacks, or that it ends before it starts.
// Empty when nothing is.
inline std::string_view FaultOfDates(const Cpr& period) {
  if (period.F_INI.empty()) {
    return period.F_FIN.empty() ? "SIN FECHA INICIAL F_INI NI FECHA FINAL F_FIN"
                                : "SIN FECHA INICIAL F_INI";
  }
  if (period.F_FIN.empty()) return "SIN FECHA FINAL F_FIN";
  return period.F_FIN < period.F_INI ? "CON FECHA FINAL F_FIN ANTERIOR A FECHA INICIAL F_INI" : "";
}

// Why the period cannot be closed, nor a settlement accumulated in it, as the run log says it;
// empty when its dates are sound. Its amounts are posted by the months of those dates, and would go
// to a year 0 or to months that it does not span.
inline std::string UndatedPeriod(const Cpr& period) {
  const std::string_view fault = FaultOfDates(period);
  if (fault.empty()) return {};
  return Concat(" PERIODO ", fault, " NOMINA ", PayrollName(period), " PERIODO ",
                PeriodName(period));
}

// With leading zeros.
inline std::string YearText(Date date) { return Digits(date.year(), 4); }
inline std::string MonthText(Date date) { return Digits(date.month(), 2); }
inline std::string DayText(Date date) { return Digits(date.day(), 2); }

}  // namespace kevo

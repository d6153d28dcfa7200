#pragma once

// How payrolls, periods and the parts of a date are spelled in keys and columns.

#include <string>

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

// With leading zeros.
inline std::string YearText(Date date) { return Digits(date.year(), 4); }
inline std::string MonthText(Date date) { return Digits(date.month(), 2); }
inline std::string DayText(Date date) { return Digits(date.day(), 2); }

}  // namespace kevo

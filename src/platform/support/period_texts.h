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

// What is wrong with the dates of a period from `first` to `last`, whose columns are named as
// given: which it lacks, or that it ends before it starts. Empty when nothing is.
inline std::string FaultOfDates(Date first, Date last, std::string_view first_column,
                                std::string_view last_column) {
  if (first.empty()) {
    return last.empty()
               ? Concat("SIN FECHA INICIAL ", first_column, " NI FECHA FINAL ", last_column)
               : Concat("SIN FECHA INICIAL ", first_column);
  }
  if (last.empty()) return Concat("SIN FECHA FINAL ", last_column);
  return last < first
             ? Concat("CON FECHA FINAL ", last_column, " ANTERIOR A FECHA INICIAL ", first_column)
             : "";
}
inline std::string FaultOfDates(const Cpr& period) {
  return FaultOfDates(period.F_INI, period.F_FIN, "F_INI", "F_FIN");
}

// Why the period cannot be closed, nor a settlement accumulated in it, as the run log says it;
// empty when its dates are sound. Its amounts are posted by the months of those dates, and would go
// to a year 0 or to months that it does not span.
inline std::string UndatedPeriod(const Cpr& period) {
  const std::string fault = FaultOfDates(period);
  if (fault.empty()) return {};
  return Concat(" PERIODO ", fault, " NOMINA ", PayrollName(period), " PERIODO ",
                PeriodName(period));
}

// Why nothing may be posted to the accounting period, as the run log says it; empty when its dates
// are sound. Its payables are dated at its end, which would be no day or a day of another month.
// Nothing is dated at its start, which it may lack where it has an end.
inline std::string UndatedPeriod(const Cpc& period) {
  const Date first = period.FECHAINI.empty() ? period.FECHAFIN : period.FECHAINI;
  const std::string fault = FaultOfDates(first, period.FECHAFIN, "FECHAINI", "FECHAFIN");
  if (fault.empty()) return {};
  return Concat(" PERIODO CONTABLE ", fault, " ANO ", period.ANO, " MES ", period.MES, " COMPAÑIA ",
                period.COMPANIA);
}

// Why a closed period can be neither closed again nor reversed, as the run log says it.
inline std::string ClosedPeriod(const Globals& glo) {
  return Concat(" PERIODO CERRADO NOMINA ", glo.TIPO_NOM, glo.CLASE_NOM, " PERIODO ",
                PeriodName(glo));
}

// With leading zeros.
inline std::string YearText(Date date) { return Digits(date.year(), 4); }
inline std::string MonthText(Date date) { return Digits(date.month(), 2); }
inline std::string DayText(Date date) { return Digits(date.day(), 2); }

}  // namespace kevo

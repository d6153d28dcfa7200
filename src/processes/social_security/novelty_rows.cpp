/*
 * Works out what a retirement reports: whether a settlement counts, on which date, and with which
 * rows. RetirementRow makes the row of the retirement itself, and FurtherPeriodRows derives the
 * later ones from it, each from the one before. Nothing is written here; the caller inserts the
 * rows.
 */
#include "processes/social_security/novelty_rows.h"

#include <algorithm>

#include "platform/runtime/format.h"
#include "platform/support/payroll.h"
#include "platform/support/period_texts.h"

namespace kevo {
namespace {

constexpr int kDaysPerMonth = 30;

Date FirstOfMonth(Date date, int months_later = 0) {
  return Date(date.year(), date.month() + months_later, 1);
}

Nvs PeriodRow(Nvs previous, Date month, double base) {
  Nvs row = std::move(previous);
  row.ANO = YearText(month);
  row.MES = MonthText(month);
  // A month of 31 days gives 30 days and F_INI on the 30th. A February of 28 gives 28 and the
  // 28th.
  row.DIAS = std::min(kDaysPerMonth, O_LASTDAY(month));
  row.F_INI = month + (row.DIAS - 1);
  // Must come before the new base is set, as it keeps the base of the row before.
  row.VLR_BASE_ANT = row.VLR_BASE;
  row.VLR_BASE = base;
  return row;
}

}  // namespace

bool IsMarkedUnaffecting(const Lqe& settlement) {
  for (const std::string_view mark : {"0", "A", "N", "T"}) {
    if (SameWord(settlement.INDAFECTSS, mark)) return true;
  }
  return false;
}

bool AffectsSocialSecurity(const Lqe& settlement, const Emp& employee, bool settles_contracts) {
  if (IsMarkedUnaffecting(settlement) || IsResettlement(settlement)) return false;
  // When contracts are settled on their own, seniority from 1 May against a contract of 1 February
  // means a later hiring, and the affiliations stay.
  return !settles_contracts || employee.F_ANTIGUEDAD <= settlement.F_CONTRATO;
}

Date ReportedRetirementDate(const Lqe& settlement) {
  const Date automatic = settlement.FCH_RETAUTO_DATE;
  // The automatic date goes first when there is one.
  const Date date = automatic.empty() ? settlement.F_RETIRO : automatic;
  return date.day() > kDaysPerMonth ? date - 1 : date;
}

Nvs RetirementRow(const Retirement& retirement, const Ese& affiliation, std::string_view user) {
  Nvs row;
  row.ANO = retirement.calendar.ANO;
  row.MES = retirement.calendar.MES;
  row.CNSCAT = retirement.calendar.CNSCAT;
  row.TIPO_CAT = retirement.calendar.TIPO_CAT;
  row.COD_NOVEDAD = retirement.parameters.NOVED_RET;
  row.F_INI = retirement.date;
  // Both ends count: from the 1st to the 15th is 15 days.
  row.DIAS = retirement.date - retirement.first_day + 1;
  row.USUARIO = user;

  row.EMPLEADO = affiliation.EMPLEADO;
  row.EMP_SS = affiliation.EMP_SS;
  row.SUCURSAL = affiliation.SUCURSAL;
  row.SERVICIO = affiliation.SERVICIO;
  row.COD_AFIL = affiliation.COD_AFIL;
  row.NRO_AFIL = affiliation.NRO_AFIL;
  row.DOCTO_IDENT = affiliation.DOCTO_IDENT;
  row.VLR_BASE = row.VLR_BASE_ANT = affiliation.VLR_BASE;

  row.codes() = retirement.employee.codes();
  row.TIPO_NOM = retirement.employee.TIPO_NOM;
  row.CLASE_NOM = retirement.employee.CLASE_NOM;
  row.NROCONTRATO = retirement.employee.NROCONTRATO;
  return row;
}

std::vector<Nvs> FurtherPeriodRows(const Retirement& retirement, const Ese& affiliation,
                                   Nvs retirement_row, double ceiling) {
  if (affiliation.NPRDMAS.empty()) return {};
  const Decimal periods = Decimal::Parse(affiliation.NPRDMAS);
  const double base = affiliation.VLR_BASE;
  // A ceiling of 0 means no limit.
  const double capped = ceiling > 0 ? std::min(base, ceiling) : base;
  retirement_row.COD_NOVEDAD = retirement.parameters.NOVED_PRD;

  Date month = FirstOfMonth(retirement.calendar.F_INI);
  // Say NPRDMAS is 3, the period begins in March, the base is 5000 and the ceiling 4000. The rows
  // for March, April and May get bases of 5000, 4000 and 4000, and earlier bases of 5000, 5000 and
  // 4000.
  std::vector<Nvs> rows = {PeriodRow(std::move(retirement_row), month, base)};
  while (rows.size() < periods && !(month = FirstOfMonth(month, 1)).empty()) {
    // PeriodRow works on its own copy of the last row, so the vector may grow without harm.
    rows.push_back(PeriodRow(rows.back(), month, capped));
  }
  return rows;
}

}  // namespace kevo

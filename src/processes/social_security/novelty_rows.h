#pragma once

// What a retirement reports to social security, as pure functions.

#include <vector>

#include "platform/data/tables.h"

namespace kevo {

inline bool IsResettlement(const Lqe& settlement) {
  return settlement.INDRELIQ == "1" || settlement.INDRELIQ == "2";
}

// Whether its indicator says that social security is to be left alone.
bool IsMarkedUnaffecting(const Lqe& settlement);

// Whether the settlement ends the employee's affiliations. A re-settlement does not, nor does the
// settlement of an earlier contract of someone hired again.
bool AffectsSocialSecurity(const Lqe& settlement, const Emp& employee, bool settles_contracts);

// Social-security months have 30 days, so the 31st is reported as the 30th.
Date ReportedRetirementDate(const Lqe& settlement);

struct Retirement {
  const Emp& employee;
  const Pss& parameters;
  const Cat& calendar;  // The period that holds `date`.
  Date first_day;       // From which the days worked are counted.
  Date date;
};

Nvs RetirementRow(const Retirement& retirement, const Ese& affiliation, std::string_view user);

// The rows of the further periods that the affiliation asks for, from the month of the retirement
// on. All but the first are held to `ceiling` when that is above 0.
std::vector<Nvs> FurtherPeriodRows(const Retirement& retirement, const Ese& affiliation,
                                   Nvs retirement_row, double ceiling);

}  // namespace kevo

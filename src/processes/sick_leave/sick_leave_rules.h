#pragma once

// What decides a sick leave's state, apart from its movements.

#include <set>

#include "processes/common/procedure.h"

namespace kevo {

// Whether the leave is over by the end of the period. Payroll months have 30 days, so a period that
// ends on the 30th also takes in the 31st.
bool EndsWithin(const Ine& leave, const Cpr& period);

// The hours that a leave pays from its first day to its last.
struct FullHours {
  Decimal hours;
  // False for an employee without payroll type or salary, whose hours are only an estimate.
  bool certain = false;
};
FullHours FullHoursOf(Session& session, const Ine& leave, const Emp& employee);

// The concepts that pay sick leaves, in capitals: those of every leave type and those of
// `grouping`, unless that is empty.
std::set<Text<4>> BuildIncapacityConcepts(Procedure& procedure, std::string_view grouping);

}  // namespace kevo

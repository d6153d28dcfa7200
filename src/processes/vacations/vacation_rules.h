#pragma once

// How a vacation row moves through a closing and how its days are counted, as pure functions.

#include <optional>
#include <span>

#include "processes/vacations/vacation_settings.h"

namespace kevo {

// The states of a vacation row, besides none.
inline constexpr std::string_view kPending = "1";
inline constexpr std::string_view kOnLeave = "2";
inline constexpr std::string_view kReturned = "3";

// Whether the row has a movement or, once returned, days still due.
bool HasSomethingToBook(const Vac& vacation);

// The CNS of the row, of the same employee and year, in which this row's days add up.
int DaySlot(const Vac& vacation, const VacationSettings& settings);

// The row with its pending payment in money booked.
Vac AfterPayment(Vac vacation, const VacationSettings& settings);

// The row after its change of state in `period`; nothing when it stays as it is.
std::optional<Vac> VAC_RE(const Vac& vacation, const Cpr& period, const VacationSettings& settings);

// What the calendar takes off a vacation: whole days, and the hours of partial ones.
struct TimeOff {
  int days = 0;
  Decimal hours;
};

// From the day of leaving to the day before the return. `calendar` holds the rows of those days.
TimeOff NonWorkingTime(const Vac& vacation, std::span<const Dnh> calendar,
                       const VacationSettings& settings);

// What one closing has booked into a slot.
struct SlotDays {
  Decimal total() const { return paid + taken + suspended; }
  // Days paid or suspended, with none taken, leave no vacation to come back from.
  bool closes_row() const { return paid + suspended > 0 && taken <= 0; }

  Decimal paid;
  Decimal taken;
  Decimal suspended;
};

// The row that owns a slot, with the slot's days added.
Vac AfterTotals(Vac owner, const SlotDays& days);

}  // namespace kevo

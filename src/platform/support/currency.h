#pragma once

#include <string_view>

#include "platform/data/database.h"

namespace kevo {

// Rounds by a concept's rounding code: to units for "", "S", "N" and "U", to tens for "D", hundreds
// for "C", thousands for "M" and cents for "T". Any other code leaves the amount as it is.
Decimal RoundByCode(Decimal amount, std::string_view code);

// `amount` in the currency `to`, rounded by `rounding_code` unless that is empty. The rate is the
// one in force on `date`, or the latest without a date; a rate of the opposite direction serves as
// well. A missing rate is a failure.
Result<Decimal> O_MULTIPLEMND(Database& db, Decimal amount, std::string_view from,
                              std::string_view to, std::string_view rounding_code, Date date = {});

}  // namespace kevo

#pragma once

#include "platform/data/database.h"

namespace kevo {

Result<Vac> FindVacation(Database& db, std::string_view employee, int year, int cns);

// The history of a slot's movement that began on `first`, which may be no date.
Result<Hva> FindVacationHistory(Database& db, std::string_view employee, int year, int slot,
                                Date first);

}  // namespace kevo

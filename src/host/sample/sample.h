#pragma once

#include "platform/data/database.h"

namespace kevo {

// Fills empty tables with company 01 and its payroll Q/M, whose period 2026 12 01 is settled and
// ready to close. The same number of employees always gives the same rows. All or nothing.
Status WriteSampleCompany(Database& db, int employees);

}  // namespace kevo

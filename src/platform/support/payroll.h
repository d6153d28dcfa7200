#pragma once

// Payroll arithmetic and lookups that the application's modules share.

#include <string_view>
#include <vector>

#include "platform/data/database.h"

namespace kevo {

// The items of a grouping text such as "(A,B,,C)", in order, empty ones included.
std::vector<Text<255>> O_BUSCAGR(std::string_view grouping);

// The number of the last day of the date's month.
int O_LASTDAY(Date date);

// The salary row that the employee names, or else the employee's latest.
Result<Hsl> O_CNSHSL(Database& db, const Emp& employee);

// The factor of `factor_code` in FAC; 1 when it has none.
Decimal O_FACTOR(Database& db, std::string_view factor_code);
// The factor of a pair of codes in FHS, for the employee or else for everyone; 1 when neither has
// one.
Decimal O_FCTHSL(Database& db, std::string_view employee, std::string_view code_b,
                 std::string_view code_a);

// What the period paid the employee under the concepts of `grouping`.
Decimal O_BASELQ(Database& db, const PayrollPeriod& period, std::string_view grouping,
                 std::string_view employee);

// A field of a code in a general table; empty when it has none.
std::string VERTGE(Database& db, std::string_view table, std::string_view code,
                   std::string_view field);

// The name of a value of an analysis index: from DTS, or else from the company's own DTX.
std::string O_TRAEDST_DTX(Database& db, std::string_view company, std::string_view value,
                          std::string_view index);

// Writes the transfer that pays `net`, in whole units, for a settlement, in place of an earlier
// one. It belongs to no payroll period, whose payments must add up without it. Nothing is owed on a
// net of 0 or less.
Status O_GENCHQT(Database& db, const Lqe& settlement, const Fpf& form_of_payment, Decimal net);

}  // namespace kevo

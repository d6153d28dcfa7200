#pragma once

// What must hold for every closing process. Each takes a company that is ready to close.

#include "tests/support/test_company.h"

namespace kevo {

// Closing changes something, reversing gives back every table, and closing again gives the first
// result. The company is left closed.
void ExpectExactUndo(TestCompany& company, const Processes& processes);

// Fails the Nth operation of the closing and of the reversal, for every N, once and from then on.
// No run may be satisfactory unless its tables equal a clean run's; otherwise the period stays
// open, a reversal gives back every table, and a new closing gives the clean result.
void ExpectSafeUnderFaults(TestCompany& company, const Processes& processes);

// No statement that has been sent `times` times or more scans a table.
void ExpectNoRepeatedScans(TestCompany& company, int times);

}  // namespace kevo

#pragma once

// What must hold for every closing process. Each takes a company that is ready to close.

#include <functional>

#include "tests/support/test_company.h"

namespace kevo {

// The process table is written by the test itself, and lines that outlast a run keep their numbers.
inline const Ignored kUndone = kKeptByReversal + Ignored{"PCI"};
inline const Ignored kRepeated = kStamps + Ignored{"PCI", "VSV", "MCN.CNSMCN", "HHE.ID"};

// The operations to fail, so that a long run can be shared among several tests.
struct FaultPoints {
  int first = 1;
  int step = 1;
};

// Runs `attempt` from `start` with each operation failing in turn, in each of `persistences`, and
// then `check` with its outcome.
void ForEveryFault(TestCompany& company, const Snapshot& start, FaultPoints points,
                   const std::function<bool()>& attempt,
                   const std::function<void(bool satisfactory)>& check,
                   std::initializer_list<FaultyDriver::Persistence> persistences = {
                       FaultyDriver::kOnce, FaultyDriver::kFromThenOn});

// Closing changes something, reversing gives back every table, and closing again gives the first
// result. The company is left closed.
void ExpectExactUndo(TestCompany& company, const Processes& processes);

// Fails the Nth operation of the closing and of the reversal, for every N, once and from then on.
// No run may be satisfactory unless its tables equal a clean run's; otherwise the period stays
// open, a reversal gives back every table, and a new closing gives the clean result.
void ExpectSafeUnderFaults(TestCompany& company, const Processes& processes,
                           FaultPoints points = {});

// No statement that has been sent `times` times or more scans a table.
void ExpectNoRepeatedScans(TestCompany& company, int times);

}  // namespace kevo

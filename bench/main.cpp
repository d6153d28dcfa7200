// Measures the closing of the sample company. It works in the current folder; see bench/run.

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "bench/floor.h"
#include "bench/scenarios.h"
#include "platform/runtime/decimal.h"

namespace kevo {
namespace {

constexpr int kClosedPeriods = 12;

// The closing of a fresh copy of `file`, which is left as "closed.db".
Cost CloseCopyOf(const std::string& file, const Closing& closing) {
  // Overwriting lets the same name serve each repetition, and it means that a closed.db still
  // needed must be used or renamed before the next call.
  std::filesystem::copy_file(file, "closed.db", std::filesystem::copy_options::overwrite_existing);
  return Measure([&] { Close("closed.db", closing); });
}

// A busy machine only ever adds time, so the best of three is the steadiest figure.
Cost BestClosingOf(const std::string& file, const Closing& closing) {
  // Compares by seconds alone, so the peak memory returned is that of the fastest run and not the
  // lowest of the three. Each run starts from a new copy, so none meets a period that an earlier
  // one closed.
  return std::ranges::min(
      {CloseCopyOf(file, closing), CloseCopyOf(file, closing), CloseCopyOf(file, closing)}, {},
      &Cost::seconds);
}

void PrintRatio(const char* what, double ratio, double goal) {
  std::printf("  %-48s %5.2f  (goal: at most %g)\n", what, ratio, goal);
}

void PrintCost(const char* what, const Cost& cost, int employees) {
  std::printf("%-34s %7.3f s  %6.0f employees a second  peak %4.0f MB\n", what, cost.seconds,
              employees / cost.seconds, cost.peak_megabytes);
}

// Reads closed.db as the latest closing of open.db left it, so it has to run before any other
// comparison overwrites that file.
void CompareWithFloor(const Cost& closing) {
  const Cost floor = MeasureFloor("open.db", "closed.db");
  std::printf("%-34s %7.3f s\n", "Floor", floor.seconds);
  PrintRatio("closing / floor", closing.seconds / floor.seconds, 4);
}

void CompareWithSmallerCompany(const Cost& closing, int employees) {
  // At least one employee, since the count is a divisor below: 10,000 gives 1,000, and 5 gives 1
  // instead of 0.
  const int tenth = std::max(employees / 10, 1);
  Measure([&] { CreateSample("small.db", tenth); });
  const Cost small = BestClosingOf("small.db", {});
  PrintCost("A tenth of the employees", small, tenth);
  // With 12 s for 10,000 employees and 1 s for 1,000, the ratio is 0.0012 / 0.001 = 1.2, within
  // the goal.
  PrintRatio("time per employee, all / a tenth",
             closing.seconds / employees / (small.seconds / tenth), 1.3);
}

// CCNOM cannot be reversed, so this closing has the other accounting variant.
void CompareReversalWithItsClosing(int employees) {
  const Cost closing = BestClosingOf("open.db", {.accounting = "CCNIF"});
  Measure([] { ReopenPeriods("closed.db"); });
  // The reversal starts from a closed file, and CloseCopyOf writes to closed.db, so its source
  // needs another name.
  std::filesystem::rename("closed.db", "reopened.db");
  const Cost reversal = BestClosingOf("reopened.db", {.accounting = "CCNIF", .reverse = true});
  PrintCost("Closing with CCNIF", closing, employees);
  PrintCost("Its reversal", reversal, employees);
  PrintRatio("reversal / closing", reversal.seconds / closing.seconds, 1);
}

// Closes periods 0 to 11 in open.db itself, settling each following period before its turn, and
// then measures period 12 on copies. Because open.db is changed for good, this comparison comes
// last.
void CompareWithLongHistory(const Cost& closing, int employees) {
  for (int period = 0; period < kClosedPeriods; ++period) {
    Measure([&] { Close("open.db", {.period = period}); });
    Measure([&] { SettlePeriod("open.db", period + 1); });
  }
  const Cost later = BestClosingOf("open.db", {.period = kClosedPeriods});
  PrintCost("After twelve closed periods", later, employees);
  PrintRatio("thirteenth closing / first", later.seconds / closing.seconds, 1.3);
}

void RunBenchmark(int employees) {
  std::printf("The sample company with %d employees\n", employees);
  Measure([&] { CreateSample("open.db", employees); });
  // Run only for the times it prints; its cost is dropped, so the printing does not weigh on the
  // figures compared below.
  CloseCopyOf("open.db", {.print_processes = true});
  const Cost closing = BestClosingOf("open.db", {});
  PrintCost("Closing", closing, employees);
  CompareWithFloor(closing);
  CompareWithSmallerCompany(closing, employees);
  CompareReversalWithItsClosing(employees);
  CompareWithLongHistory(closing, employees);
}

}  // namespace
}  // namespace kevo

int main(int argc, char** argv) {
  const int employees = argc > 1 ? kevo::ToInt(argv[1]) : 10'000;
  // Stops a count of zero or less before it is used as a divisor.
  kevo::Require(employees > 0, "usage: bench/run [EMPLOYEES]");
  kevo::RunBenchmark(employees);
}

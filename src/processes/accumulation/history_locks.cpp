#include "processes/accumulation/history_locks.h"

#include <set>
#include <utility>

namespace kevo {
namespace {

using Month = std::pair<int, int>;

// In order, so that two runs that share more than one month never wait for each other.
std::set<Month> MonthsOfRun(const PayrollPeriod& period, const Cpr& calendar) {
  std::set<Month> months = {{ToInt(period.ANO), ToInt(period.MES)}};
  for (const Date date : {calendar.F_INI, calendar.F_FIN}) {
    if (!date.empty()) months.emplace(date.year(), date.month());
  }
  return months;
}

}  // namespace

HeldLock LockMonthlyHistories(Driver& driver, int year, int month, HeldLock::Wait wait) {
  return {driver, Concat("KEVO/HCC-HCM/", Digits(year, 4), "/", Digits(month, 2)), wait};
}

std::optional<std::vector<HeldLock>> LockHistoriesOfRun(Process& process) {
  std::vector<HeldLock> locks;
  for (const auto& [year, month] : MonthsOfRun(process.period(), process.session().cpr)) {
    const HeldLock& lock = locks.emplace_back(
        LockMonthlyHistories(process.db().driver(), year, month, HeldLock::kWait));
    const Result<bool>& held = lock.held();
    if (*held) continue;
    process.session().Fail("Cacum - Otro cierre sigue usando HCC y HCM del mes ", Digits(year, 4),
                           Digits(month, 2), ", Proceso No continuado",
                           held.failed() ? " " + held.status().Describe() : "");
    return std::nullopt;
  }
  return locks;
}

}  // namespace kevo

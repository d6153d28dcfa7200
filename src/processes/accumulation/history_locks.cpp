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

std::string NameOfMonth(int year, int month) {
  return Concat("KEVO/HCC-HCM/", Digits(year, 4), "/", Digits(month, 2));
}

void ReportLongWait(Procedure& procedure, std::string_view label, const Month& month,
                    const Result<bool>& held) {
  procedure.session().Fail(label, " - Otro cierre sigue usando HCC y HCM del mes ",
                           Digits(month.first, 4), Digits(month.second, 2),
                           ", Proceso No continuado",
                           held.failed() ? " " + held.status().Describe() : "");
}

}  // namespace

HeldLock LockMonthlyHistories(Driver& driver, int year, int month, HeldLock::Wait wait) {
  return {driver, NameOfMonth(year, month), wait};
}

std::optional<std::vector<HeldLock>> LockHistoriesOfRun(Process& process) {
  std::vector<HeldLock> locks;
  for (const Month& month : MonthsOfRun(process.period(), process.session().cpr)) {
    const HeldLock& lock = locks.emplace_back(
        LockMonthlyHistories(process.db().driver(), month.first, month.second, HeldLock::kWait));
    if (*lock.held()) continue;
    ReportLongWait(process, "Cacum", month, lock.held());
    return std::nullopt;
  }
  return locks;
}

void LockHistoriesOfSettlement(Procedure& settlement) {
  const Cpr& calendar = settlement.session().cpr;
  for (const Month& month : MonthsOfRun(calendar.period(), calendar)) {
    const Result<bool> held =
        LockInTransaction(settlement.db().driver(), NameOfMonth(month.first, month.second));
    if (*held) continue;
    return ReportLongWait(settlement, "Daca", month, held);
  }
}

}  // namespace kevo

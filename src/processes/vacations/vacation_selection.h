#pragma once

#include <map>
#include <optional>
#include <vector>

#include "processes/vacations/vacation_process.h"

namespace kevo {

// The vacation rows that this period concerns. All are chosen before any is moved.
class VacationSelection {
 public:
  explicit VacationSelection(VacationProcess& process) : process_(process), db_(process.db()) {}

  // For a closing of personnel on vacation: what is pending of each active employee paid before.
  void POR_VAC();
  void ReviewEmployeeVacations(const Emp& employee);

  // The row numbers, in the order chosen.
  const std::vector<int>& chosen() const { return qvac_; }

 private:
  // Chooses the row when it is payable now and has something to book.
  void SIGE_VAC(const Vac& vacation);
  bool IsPayableNow(const Vac& vacation);
  // The first day of the pay period that the row is tied to; nothing when the calendar lacks it.
  std::optional<Date> Leer_periodo_VAC(const Vac& vacation);
  std::map<std::string, Date> ReadPeriodStarts();

  VacationProcess& process_;
  Database& db_;
  std::vector<int> qvac_;
  std::optional<std::map<std::string, Date>> period_starts_;  // By year, month and period, joined.
};

}  // namespace kevo

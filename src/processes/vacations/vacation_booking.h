#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "processes/vacations/extralegal_vacations.h"
#include "processes/vacations/vacation_rules.h"

namespace kevo {

// Books vacation rows: a payment in money, a change of state and a suspension, each with its line
// of history. Their days are gathered by slot, and reach the rows that own the slots at the end.
class VacationBooking {
 public:
  VacationBooking(VacationProcess& process, ExtralegalVacations& extralegal)
      : process_(process),
        db_(process.db()),
        register_(process.run_register()),
        settings_(process.settings()),
        extralegal_(extralegal) {}

  // Books each chosen row, by its number, and then the day totals of every slot.
  void ACTULIZARVAC(const std::vector<int>& row_numbers);

 private:
  struct Movement {
    std::string_view kind;
    Date first;
    Date last;
    Decimal days;
  };
  using Slot = std::tuple<std::string, int, int>;  // Employee, year and the owning row's CNS.

  // Books one row's payment in money, days taken and suspension, and what is extralegal about it.
  void ACTUALIZErnormal(const Emp& employee, Vac vacation);
  // Each leaves in `vacation` the row as it is now stored, and is false after a failure.
  bool BookMoney(Vac& vacation);
  bool BookDays(const Emp& employee, Vac& vacation);
  bool BookSuspension(Vac& vacation);
  bool Book(Pcid entry, Vac& vacation, Vac booked, const Movement& movement);

  // The working days between leaving and returning; nothing after a failure or for a half-dated
  // row.
  std::optional<Decimal> DIAS_REAL(const Emp& employee, const Vac& vacation);
  Selection<Dnh> NonWorkingDays(const Emp& employee, const Vac& vacation);
  // The day totals of the slot that `vacation` adds up in, begun at nothing.
  SlotDays& CREADIAS_(const Vac& vacation);
  void SaveVacationHistory(const Vac& vacation, const Movement& movement);
  void AddTotals(const Slot& slot, const SlotDays& days);

  VacationProcess& process_;
  Database& db_;
  RunRegister& register_;
  const VacationSettings& settings_;
  ExtralegalVacations& extralegal_;
  std::map<Slot, SlotDays> qvacdias_;
  Decimal last_booked_days_;  // Of the run's latest movement, whichever row it was of.
};

}  // namespace kevo

#pragma once

#include <string_view>
#include <vector>

#include "platform/data/database.h"
#include "platform/runtime/format.h"

namespace kevo {

// The sample company while it is being written. Each part of the business adds its own rows to it.
// No write is examined on the way: after a failed one the transaction around them does not commit.
class SampleCompany {
 public:
  enum Kind { kEarning, kDeduction };
  static constexpr std::string_view kCompany = "01";
  static constexpr int kCostCentres = 12;

  // Writes the payroll, its calendars and its employees.
  SampleCompany(Database& db, int employees);

  // The payroll pays twice a month: half 1 is from the 1st to the 15th, and half 2 the rest.
  // `month` is its first day.
  static Cpr HalfMonth(Date month, int half);
  static Cpc AccountingPeriodOf(const Cpr& period);

  Database& db() { return db_; }
  const Cpr& period() const { return period_; }
  const std::vector<Emp>& employees() const { return employees_; }

  // Every `step`th employee, starting with the one at position `first`.
  std::vector<Emp> Every(std::size_t step, std::size_t first = 0) const;

  // An amount with cents from `least` up to `most`: the next of a fixed sequence.
  double Amount(int least, int most);

  // Returns the row as stored, with its row number.
  template <typename Row>
  Row Add(Row row) {
    db_.Insert(row).Unreported();
    return row;
  }

  void AddProcess(std::string_view name, std::string_view description, int priority,
                  bool active = true);
  Cpt AddEarning(std::string_view code, std::string_view description) {
    return Add(Concept(code, description, kEarning));
  }
  Cpt AddDeduction(std::string_view code, std::string_view description) {
    return Add(Concept(code, description, kDeduction));
  }
  // Adds the employee with a salary from the day of hiring.
  Emp Hire(Emp employee);
  void SetVariable(std::string_view name, std::string_view value);
  void SetConceptVariable(std::string_view code, std::string_view name, std::string_view value);

  // These two only prepare a row, which the caller completes and adds.
  static Cpt Concept(std::string_view code, std::string_view description, Kind kind);
  // A settled movement of the open period, which pays the loan or other row `pays`, if any.
  Mlq Movement(const Emp& employee, const Cpt& concept_row, double value, double hours = 0,
               std::string_view pays = "") const;

 private:
  void AddPayroll();
  void AddCalendars();
  void AddEmployee(int number);

  Database& db_;
  Cpr period_;
  std::vector<Emp> employees_;
  std::uint64_t sequence_ = 1;
};

}  // namespace kevo

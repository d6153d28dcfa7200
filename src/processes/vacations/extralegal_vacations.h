#pragma once

#include "processes/vacations/vacation_process.h"

namespace kevo {

// The vacation days that a company grants each year beyond the legal ones. Without a concept that
// pays them, none of this does anything.
class ExtralegalVacations {
 public:
  explicit ExtralegalVacations(VacationProcess& process)
      : process_(process),
        db_(process.db()),
        register_(process.run_register()),
        concept_(process.settings().CPTO_VAC_EXT) {}

  // Books the days that the period's movements pay.
  void GRAB_VAC_EXT();

  // Grants the vacation of the employee's anniversary in `year`, unless its row exists.
  void CREA_VAC_EXT(const Emp& employee, int year);

  // Grants next year's when `vacation` is extralegal, and used up with `booked_days` more.
  void VALIDA_VAC_EXT(const Emp& employee, const Vac& vacation, Decimal booked_days);

 private:
  void BookPayment(const Mlq& movement);
  template <typename Row, typename Key>
  Result<Row> FetchOrTrace(const Key& key);
  void AddExtralegalVacation(const Vac& paid, int days);
  // The next CNS of the employee's vacations of that year; nothing after a failure.
  std::optional<int> BUSCAR_CNS(const Vac& paid);
  // Grants the extralegal days that the concept `rules` gives an employee hired in time.
  void EXTRALEGAL_DIAS(const Emp& employee, int year, std::string_view rules);
  // Adds the extralegal row of `anniversary` with `days`, unless the employee has it already.
  void CrearVAC(const Emp& employee, Date anniversary, int days);

  VacationProcess& process_;
  Database& db_;
  RunRegister& register_;
  const Text<4> concept_;
};

}  // namespace kevo

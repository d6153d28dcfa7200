#pragma once

#include <string_view>

#include "processes/common/procedure.h"
#include "processes/common/run_register.h"

namespace kevo {

// What a set of movements adds up to.
struct Paid {
  void Add(const Mlq& movement) {
    value += movement.VALOR;
    hours += movement.HORAS;
  }

  Decimal value;
  Decimal hours;
};

// False for a movement that was not applied, and for one that an adjustment added.
inline bool IsPayment(const Mlq& movement) {
  return movement.ESTADO != "1" && movement.ESTADO != "5";
}

// A closing process: a procedure that closes the session's period, journalling each change, or
// takes that closing back when its process row says so.
class Process : public Procedure {
 public:
  explicit Process(Session& session, Clears clears = Clears::kBoth);

  const PayrollPeriod& period() const { return period_; }
  RunRegister& run_register() { return register_; }
  bool reversing() const { return ToInt(session_.pci.REVERSAR) == 1; }
  // Whether a final settlement is the caller, and only its employee is to be closed.
  bool settling() const { return SameWord(glo_.VARIABLEALFA, "DACA"); }

  // Makes the period's calendar row current. Without one it logs `label` & " - CALENDARIO NO
  // UBICADO" & `remark`, and the process must leave.
  bool FetchCalendar(std::string_view label, std::string_view remark = "");

  // Fetches the employee and, if there is one, counts a step of the progress under that name.
  Result<Emp> VisitEmployee(std::string_view code);

  // The join of `table` with the employees EMP of the payroll.
  Sql OfPayrollEmployees(SqlText<0> table) const;

  // In a period of type "I", " AND" the employee of `table` has movements in it; otherwise empty.
  Sql OnlyThosePaid(SqlText<0> table = "EMP") const;

  // The period's movements of `employee` that pay the loan or other row `number`. More conditions
  // may be added to it.
  Sql MovementsPaying(std::string_view employee, std::string_view number) const;
  // Of those, the ones under `concept_code` that were applied.
  Sql AppliedMovements(std::string_view employee, std::string_view number,
                       std::string_view concept_code) const;

  Paid SumMovements(const Sql& movements);

 protected:
  const PayrollPeriod period_;
  RunRegister register_;
};

}  // namespace kevo

#pragma once

#include "platform/support/variables.h"
#include "processes/common/process.h"
#include "processes/vacations/vacation_settings.h"

namespace kevo {

// For a statement on the period's movements.
inline constexpr StopMessage kCountingMovements =
    CopiesAndStops("{error} CONTAR MLQ {statement} {detail}");

// What the steps of one vacation closing share.
class VacationProcess : public Process {
 public:
  explicit VacationProcess(Session& session);

  const VacationSettings& settings() const { return settings_; }
  const Cpr& closing_period() const { return session_.cpr; }
  // The value of the concept's variable `name`, clipped; empty when the concept has none.
  std::string VARCPTGEN(std::string_view concept_code, std::string_view name) {
    return concept_variables_.VARCPTGEN(concept_code, name);
  }

  // Hours as days of the payroll type. Nothing, and a failed process, when its day has no hours.
  std::optional<Decimal> HoursAsDays(Decimal hours, const Vac& vacation);

  void CheckSqlResult(const Status& status, const Sql& sql) override;

 private:
  const VacationSettings settings_;
  ConceptVariables concept_variables_;
};

}  // namespace kevo

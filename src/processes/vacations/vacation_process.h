#pragma once

#include "platform/support/variables.h"
#include "processes/common/process.h"
#include "processes/vacations/vacation_settings.h"

namespace kevo {

// What the steps of one vacation closing share: its settings and its ways of stopping on a failed
// statement.
class VacationProcess : public Process {
 public:
  explicit VacationProcess(Session& session);

  const VacationSettings& settings() const { return settings_; }
  const Cpr& closing_period() const { return session_.cpr; }
  std::string VARCPTGEN(std::string_view concept_code, std::string_view name) {
    return concept_variables_.VARCPTGEN(concept_code, name);
  }

  // Hours as days of the payroll type. Nothing, and a failed process, when its day has no hours.
  std::optional<Decimal> HoursAsDays(Decimal hours, const Vac& vacation);

  void CheckSqlResult(const Status& status, const Sql& sql) override;
  // The stop message of a failed statement, with `label` between its error text and its detail.
  void StopOnFailure(const Status& status, std::string_view label);
  // The same for a statement on the period's movements, which the message quotes.
  void CheckMovements(const Status& status);

 private:
  const VacationSettings settings_;
  ConceptVariables concept_variables_;
};

}  // namespace kevo

#pragma once

#include <optional>
#include <string_view>

#include "platform/support/variables.h"
#include "processes/common/process.h"

namespace kevo {

// The PROCESO of the rows written here, by which a reversal finds them.
inline constexpr std::string_view kAccumulationProcess = "CACUM";

// Writes the row of ACU for each movement, with its amounts in the country's currency as well. An
// employee's rows are read once for as long as their movements come together.
class AccumulatedConcepts {
 public:
  // A `country_currency` that is empty or "N" switches the conversion off.
  AccumulatedConcepts(Process& process, ConceptVariables& variables,
                      std::string_view country_currency)
      : process_(process),
        variables_(variables),
        country_currency_(country_currency),
        converts_(!country_currency_.empty() && !SameWord(country_currency_, "N")) {}

  void AddAccumulation(const Mlq& movement);

 private:
  void FetchEmployee(const Text<20>& code);
  bool PaidInOtherCurrency(std::string_view employee);
  Status ConvertMovementCurrency(Acu& row);
  Status RoundConvertedAmount(double& amount);
  void Report(const Acu& row, const Status& inserted);

  Process& process_;
  ConceptVariables& variables_;
  const Text<20> country_currency_;
  const bool converts_;

  std::optional<Text<20>> fetched_;
  Result<Emp> employee_;
  Result<Hsl> salary_;
};

}  // namespace kevo

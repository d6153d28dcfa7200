#pragma once

#include "platform/data/row_cache.h"
#include "platform/support/variables.h"
#include "processes/common/process.h"

namespace kevo {

inline constexpr std::string_view kAutomaticLoanTag = "ADDMSP";

// Opens a loan for the value of each movement whose concept is set up for it.
class AutomaticLoans {
 public:
  AutomaticLoans(Process& process, ConceptVariables& variables)
      : process_(process), variables_(variables), classes_(process.db()) {}

  void CreateAutomaticLoan(const Mlq& movement, const ConceptSlots& concept_slots);

 private:
  Result<std::string> NextLoanNumber();
  void SetTerms(Msp& loan, std::string_view concept_code);
  void OpenLoan(const Mlq& movement, const Cmp& loan_class);

  Process& process_;
  ConceptVariables& variables_;
  RowCache<Cmp> classes_;
};

// Undoes `entry` if it opened a loan, whatever has been paid on that loan since. False for an
// entry of another tag.
bool DeleteAutomaticLoan(Process& process, const Pcid& entry);

}  // namespace kevo

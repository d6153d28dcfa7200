#pragma once

#include <string_view>
#include <vector>

#include "platform/data/row_cache.h"
#include "processes/accumulation/accumulated_concepts.h"
#include "processes/accumulation/automatic_loans.h"
#include "processes/common/cost_centre_histories.h"

namespace kevo {

// The TABLA of the summaries that the pass writes.
inline constexpr std::string_view kSummarisedTable = "MLQ";

// The walk over the period's movements, employee by employee. Only their numbers are held; the
// movements themselves are read a few at a time.
class MovementPass {
 public:
  MovementPass(Process& process, std::string_view country_currency, HistoryOptions histories);

  void Run();

 private:
  void CloseMovements(const std::vector<int>& numbers);
  void CloseMovement(const Mlq& movement);
  void Accumulate(const Mlq& movement);
  void StartMovementSummary(const Mlq& first);
  void AddMovementSummary();

  Process& process_;
  RowCache<Cpt> concepts_;
  ConceptVariables variables_;
  AccumulatedConcepts accumulated_;
  CostCentreHistories histories_;
  AutomaticLoans loans_;

  // Of the employee whose movements are going by.
  struct Summary {
    Text<20> employee;
    int first_movement = 0;
    Decimal earnings = 0;
    Decimal deductions = 0;
  } summary_;
};

}  // namespace kevo

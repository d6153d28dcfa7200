#pragma once

#include "frame/session.h"

namespace kevo {

// One of the policies that keep the ledger PCD. All write the same rows from the same input.
struct PcdMember {
  std::string_view name;
  bool probes_register = false;      // Looks for one row of the run instead of counting them.
  bool yields_in_movements = false;  // Movements count towards the screen's turn, as loans do.
  bool traces_marks = false;         // Traces more about the payment mark.
  bool traces_sum_int = false;       // Opens its trace with the setting CPRES:SumInt.
  bool traces_plan = false;          // Traces how each movement meets the instalment plan.
};

// Carries the period's capital, capitalisation, interest, insurance and payment into each loan, and
// deletes the loans that earlier periods paid off.
void RunPcdPolicy(Session& session, const PcdMember& member);

}  // namespace kevo

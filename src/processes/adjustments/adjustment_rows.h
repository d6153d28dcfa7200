#pragma once

#include <optional>

#include "frame/session.h"

namespace kevo {

// What the payroll type makes of an adjustment's salary and hours.
struct HourFigures {
  Decimal hourly_value;
  Decimal days;
};

// Nothing when the payroll type has no days or no hours to divide by.
std::optional<HourFigures> HourFiguresOf(Decimal salary, Decimal hours, const Tnm& payroll_type);

// Everything that an adjustment's rows are made from. A row that is missing is blank.
struct Adjustment {
  const Nvn& novelty;
  const Cpt& concept_row;
  const Faces& reporting_code;
  const Emp& employee;
  HourFigures figures;
};

// It accumulates in the period that the novelty names for that, or else in the novelty's own.
Acu AccumulationOf(const Adjustment& adjustment, const Session& session);

// The movement is in state "5", which the accumulation closing passes over.
Mlq MovementOf(const Adjustment& adjustment, const Session& session);

}  // namespace kevo

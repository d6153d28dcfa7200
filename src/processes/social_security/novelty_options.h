#pragma once

#include "processes/common/run_register.h"

namespace kevo {

// The settings that the calling procedure has read.
struct NoveltySettings {
  Text<1> MnjAlias;     // "N" or "C" switches the alias check on.
  Text<5> LiquidaCont;  // "S": a contract may be settled while its employee goes on working.
};

// Where the period closing and the final settlement differ in reporting a retirement.
struct NoveltyOptions {
  // Whose messages and trace lines are written.
  enum class Wording { kPeriodClosing, kSettlement };

  static NoveltyOptions OfPeriodClosing(RunRegister& journal) {
    return {.journal = &journal,
            .aliases_need_origin = true,
            .aliases_must_be_employees = true,
            .wording = Wording::kPeriodClosing};
  }
  static NoveltyOptions OfSettlement() {
    return {.counts_days_from_hiring = true,
            .in_order_of_entity = true,
            .reports_retired_affiliations = true,
            .wording = Wording::kSettlement};
  }

  bool worded_for_settlement() const { return wording == Wording::kSettlement; }

  RunRegister* journal = nullptr;             // Null when a transaction is what undoes the writes.
  bool counts_days_from_hiring = false;       // For one hired after the calendar period began.
  bool in_order_of_entity = false;            // Otherwise in order of service.
  bool reports_retired_affiliations = false;  // Otherwise one already retired is passed over.
  bool aliases_need_origin = false;           // Without an origin identity there is no alias.
  bool aliases_must_be_employees = false;     // An alias without an employee row is passed over.
  Wording wording;
};

}  // namespace kevo

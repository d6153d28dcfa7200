#pragma once

#include "frame/session.h"

namespace kevo {

// The system variables that hold for a whole settlement.
struct SettlementSettings {
  bool debug = false;
  Text<4> accounting_only;
  Text<5> allows_no_lines;
  Text<20> concept_grouping;  // When set, only the lines of its concepts are settled.

  // Balances.
  Text<20> updates_severance;
  Text<20> updates_absences;
  Text<5> closes_loans;
  Text<20> closes_aids;

  // Retirement.
  Text<1> alias_handling;
  Text<5> by_contract;

  // The payment document.
  int native_ledger = 0;  // Not 0 when the accounting and banking module is in use.
  int bank_menu = 0;
  Text<20> document_kind;
  Text<4> transfers_without_ledger;
  Text<20> structure_index;

  // Accounting.
  Text<2> accounted;
  Text<12> voucher_type;
  Text<4> in_kind_accounting;
  Text<4> rules_of_voucher_type;
  Text<4> voucher_type_of_rule;
  Text<4> period_label;
  Text<20> third_party_from_relations;
  bool posts_by_date = false;
};

// Also leaves the name of the voucher report in GLO:OUPUT.
SettlementSettings ReadSettlementSettings(Session& session);

}  // namespace kevo

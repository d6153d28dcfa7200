#pragma once

#include <optional>

#include "accounting/common/accounting_rule.h"
#include "accounting/payroll/pass_lines.h"
#include "platform/support/ledger_link.h"
#include "platform/support/variables.h"

namespace kevo {

// How the lines of the financial-reporting run differ.
struct FinancialLines {
  Text<20> CBTE;    // Only the rules of this voucher type are read.
  Text<4> service;  // For finding a rule's third party.
  bool company_is_division = false;
  bool in_cents = false;  // Otherwise values are rounded to whole units.
  bool counts_non_positive = false;
};

// A movement of which only what its lines need is read.
struct PostedMovement : Mlq {
  static const Table& table();
};

// Turns the period's settled movements into accounting lines, one rule at a time.
class RulePosting {
 public:
  RulePosting(AccountingRun& run, PassLines& lines, const std::optional<FinancialLines>& financial);

  // False when a line could not be written.
  bool PostConceptMovements(const Ccu& rule);

 private:
  const Selection<PostedMovement>& MovementsOf(const Text<4>& concept_code);
  // False when the movement is not posted.
  bool FillLine(Mcn& line, const Ccu& rule, const RuleStructure& structure, const Mlq& movement);
  Mcn CommonColumns(const Ccu& rule);
  Text<30> AccountFor(const Ccu& rule, const Mlq& movement, std::string_view structure_value);
  void FillFromMovement(Mcn& line, const Emp& employee, const Mlq& movement);
  void FillForFinancialReporting(Mcn& line, const Emp& employee, const Mlq& movement);
  void ResolveThirdParty(Mcn& line, const Ccu& rule, const Emp& employee);
  bool WriteAccountingMovement(Mcn& line, const Ccu& rule);

  AccountingRun& run_;
  Session& session_;
  PassLines& lines_;
  const std::optional<FinancialLines>& financial_;
  RowCache<Emp> employees_{session_.db};
  LedgerLink ledger_{session_.db};
  ConceptVariables variables_{session_.db};
  StructureValues structure_values_;
  // The rules of a concept come one after another, and share its movements.
  Text<4> selected_concept_;
  std::optional<Selection<PostedMovement>> movements_;
};

}  // namespace kevo

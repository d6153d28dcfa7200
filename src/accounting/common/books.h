#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "accounting/common/analysis_indices.h"
#include "platform/data/row_cache.h"
#include "processes/common/procedure.h"

namespace kevo {

struct BooksOptions {
  Text<20> company;
  // Set for financial reporting, whose accounts are those of one book and whose lines are also told
  // apart by level, division and subdivision.
  std::optional<Text<16>> book = std::nullopt;
  bool document_in_key = true;     // Whether lines of two documents stay apart.
  bool cheque_in_capitals = true;  // On a voucher line, like the rest of its key.
  bool extended_trace = false;     // Traces the main steps even when the procedure does not trace.
};

// The chart of accounts that one run posts to. Each account is read once, and every statement goes
// through the procedure, which reports it in its own way.
class Books {
 public:
  Books(Procedure& procedure, BooksOptions options);

  Procedure& procedure() { return procedure_; }
  const BooksOptions& options() const { return options_; }
  bool financial_reporting() const { return options_.book.has_value(); }
  std::span<const AnalysisIndex> indices() const { return AllIndices(financial_reporting()); }

  // Blank when the chart has no such account.
  const Puc& Account(std::string_view account) { return *accounts_.Fetch(account); }
  // The company's own row of the account: that of the book, or else that of any.
  const Result<Cue>& CompanyAccount(std::string_view account);
  // The modules that the account's lines go to, credit notes apart.
  const std::vector<Pucr>& Relations(std::string_view account);

  // Index lists, for FilterIndices.
  const std::string& LoadAccountIndices(std::string_view account);
  const std::string& LoadImputationIndices(std::string_view imputation);

  // The general ledger's name for a cost centre; empty when it has none.
  const Text<20>& Equivalent(std::string_view cost_centre) {
    return cost_centres_.Fetch(cost_centre)->CCO_EQV;
  }

  // Traces under either switch.
  template <typename... Pieces>
  void TraceStep(const Pieces&... pieces) {
    if (procedure_.tracing() || options_.extended_trace) procedure_.Log(pieces...);
  }

 private:
  template <typename Value>
  using ByCode = std::map<std::string, Value, std::less<>>;

  Sql InBook(SqlText<0> table) const;

  Procedure& procedure_;
  const BooksOptions options_;
  RowCache<Puc> accounts_;
  RowCache<Cco> cost_centres_;
  ByCode<Result<Cue>> company_accounts_;
  ByCode<std::vector<Pucr>> relations_;
  ByCode<std::string> account_indices_;
  ByCode<std::string> imputation_indices_;
};

// A relation whose voucher type holds "%" applies to the type after it alone.
bool AppliesTo(const Pucr& relation, std::string_view voucher_type);

}  // namespace kevo

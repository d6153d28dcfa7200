#pragma once

// The dimensions by which the general ledger analyses an amount, and the lists that say which of
// them an account or an imputation carries.

#include <span>
#include <string>
#include <string_view>

#include "platform/data/selection.h"
#include "platform/data/sql.h"
#include "platform/data/tables.h"

namespace kevo {

struct AnalysisIndex {
  // A list is names joined without a separator, so a name inside another counts as listed too: a
  // list of "SubGrupo" keeps the group as well.
  bool ListedIn(std::string_view list) const;

  std::string_view name;
  Text<20> AnalysisIndices::*value;
  // What the findings of a validation call it.
  std::string_view when_missing;
  std::string_view when_extra;
  std::string_view when_unknown;
};

// The twelve indices of the standard books, in their order; with divisions, those two after them.
std::span<const AnalysisIndex> AllIndices(bool with_divisions = false);

// Empties the values that `list` does not name. An empty list keeps none, divisions included.
AnalysisIndices FilterIndices(AnalysisIndices values, std::string_view list,
                              bool with_divisions = false);

// The indices that go by the same meaning as `codes`; no third party.
AnalysisIndices IndicesOf(const OrganisationCodes& codes);

// The rows of IPFR that make up an imputation's list.
Sql IndicesOfImputation(std::string_view company, std::string_view imputation);

// The list that rows of CUI or IPFR make.
template <typename Row>
std::string IndexList(const Selection<Row>& rows) {
  std::string list;
  for (const Row& row : rows) list += Upper(row.INDICE);
  return list;
}

// For traces: " UBICACION x TERCERO y ...".
void AppendTo(std::string& out, const AnalysisIndices& values);

}  // namespace kevo

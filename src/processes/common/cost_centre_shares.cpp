/*
 * Looks up the rows that a grouping holds for a cost centre, then turns them into shares in a
 * single pass that keeps a running total.
 */
#include "processes/common/cost_centre_shares.h"

namespace kevo {
namespace {

std::string_view TargetOf(const Ogr& row) {
  const std::string_view text = row.OFICIO;
  return text.substr(0, text.find('%'));
}

std::vector<CostCentreShare> SharesOf(const std::vector<Ogr>& rows, std::string_view home) {
  std::vector<CostCentreShare> shares;
  Decimal covered;
  for (const Ogr& row : rows) {
    if (row.OFICIO.empty() || !SameWord(row.TIPO, "Q")) continue;
    // Rows of 70, 50 and 10 give shares of 70 and 30 and nothing for the third, whose room is 100
    // - 120 = -20. A single row of 60 leaves 40 for home.
    const Decimal room = 100 - covered;
    covered += row.PORCENTAJE;
    if (covered <= 100) {
      shares.push_back({TargetOf(row), row.PORCENTAJE});
    } else if (room > 0) {
      shares.push_back({TargetOf(row), room});
    }
  }
  if (covered < 100) shares.push_back({home, 100 - covered});
  return shares;
}

std::vector<Ogr> GroupingRows(Procedure& procedure, std::string_view grouping,
                              std::string_view home) {
  if (Clip(grouping).empty()) return {};
  const Result<Agd> member = procedure.db().Fetch<Agd>(grouping, home);
  // A cost centre that is not found in the grouping yields no rows, so SharesOf leaves all 100 at
  // home.
  if (!member) return {};
  const Sql rows("SELECT * FROM OGR WHERE OGR.AGRUPACION = ? AND OGR.DATO = ? ORDER BY OGR.OFICIO",
                 member->AGRUPACION, member->DATO);
  return procedure.Select<Ogr>(rows).ToVector();
}

}  // namespace

std::vector<CostCentreShare> DistributeByCostCentreGrouping(Procedure& procedure,
                                                            std::string_view grouping,
                                                            std::string_view home) {
  return SharesOf(GroupingRows(procedure, grouping, home), home);
}

}  // namespace kevo

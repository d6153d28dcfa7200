#pragma once

#include <string_view>
#include <vector>

#include "processes/common/procedure.h"

namespace kevo {

struct CostCentreShare {
  Text<20> cost_centre;
  Decimal percentage;
};

// How `grouping` shares out what is charged to the cost centre `home`. The percentages add up to
// 100: rows are taken in the order of their targets, what passes 100 is cut, and what they leave
// uncovered stays at home, as everything does without a grouping.
std::vector<CostCentreShare> DistributeByCostCentreGrouping(Procedure& procedure,
                                                            std::string_view grouping,
                                                            std::string_view home);

}  // namespace kevo

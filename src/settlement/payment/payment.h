#pragma once

#include "platform/data/tables.h"
#include "platform/runtime/decimal.h"

namespace kevo {

// What a settlement pays, and what that is charged to.
struct NetPayment {
  Decimal net;
  Ipf imputation;
  AnalysisIndices indices;
};

}  // namespace kevo

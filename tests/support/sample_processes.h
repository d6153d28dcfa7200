#pragma once

#include "closing/process_table.h"
#include "tests/support/test_company.h"

namespace kevo {

// All of the sample's processes, in their order, with one of the two accounting variants.
inline Processes SampleProcesses(Database& db, std::string_view variant) {
  const std::string_view other_variant = variant == "CCNOM" ? "CCNIF" : "CCNOM";
  Processes names;
  for (const Pci& process : db.Select<Pci>(ProcessesInOrder())) {
    if (process.PROCESO != other_variant) names.push_back(process.PROCESO.str());
  }
  return names;
}

}  // namespace kevo

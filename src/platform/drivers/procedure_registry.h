#pragma once

#include <map>
#include <string>

#include "platform/data/driver.h"

namespace kevo {

// The procedures registered with one driver, by case-blind name.
class ProcedureRegistry {
 public:
  void Add(std::string_view name, StoredProcedure procedure);

  // `name` is as CalledProcedure gives it. An unknown one is a failure.
  Status Call(const std::string& name, std::span<const Cell> arguments) const;

 private:
  std::map<std::string, StoredProcedure> procedures_;
};

}  // namespace kevo

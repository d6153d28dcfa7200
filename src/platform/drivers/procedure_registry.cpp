/*
 * Keeps procedures under their upper-case names and runs them with each argument turned into text.
 */
#include "platform/drivers/procedure_registry.h"

#include "platform/runtime/format.h"

namespace kevo {

void ProcedureRegistry::Add(std::string_view name, StoredProcedure procedure) {
  // Adding a name again replaces the earlier procedure.
  procedures_[Upper(name)] = std::move(procedure);
}

Status ProcedureRegistry::Call(const std::string& name, std::span<const Cell> arguments) const {
  // The name is looked up unchanged, so it must already be in upper case.
  const auto found = procedures_.find(name);
  if (found == procedures_.end()) return Status::Error(Concat("No existe el procedimiento ", name));
  std::vector<std::string> texts;
  for (const Cell& argument : arguments) texts.push_back(CellText(argument));
  return found->second(texts);
}

}  // namespace kevo

#pragma once

// What an accounting rule CCU and an employee put into an accounting line MCN.

#include <string_view>

#include "platform/data/row_cache.h"

namespace kevo {

// Where an employee, a movement or a settlement line stands in the organisation.
struct StructureSource {
  const OrganisationCodes& codes;
  std::string_view TIPO_NOM;
  std::string_view CLASE_NOM;
};

// The values of the field that a rule names. A rule that names no known field leaves them as they
// were, so one of these serves a whole pass.
struct StructureValues {
  Text<20> of_employee;
  Text<20> of_movement;
};

struct StructureField;

// The field of the organisation that a rule posts by, and where it takes the value from.
class RuleStructure {
 public:
  enum class Contract { kNotPosted, kPosted };  // Whether "CONTRATOTRABAJO" fills TP_CONTR.

  explicit RuleStructure(const Ccu& rule, Contract contract = Contract::kNotPosted);

  // Refreshes `values` and returns the one that IND_CCO asks for; by default the movement's cost
  // centre.
  Text<20> StructureValueByName(const StructureSource& employee, const StructureSource& movement,
                                StructureValues& values) const;

  // Writes `value` over the column that the rule names.
  void REEMPLAZAEST(Mcn& line, std::string_view value) const;

 private:
  const StructureField* field_ = nullptr;
  bool posted_ = false;
  std::string source_;
  Text<20> particular_;
};

// A new line with the rule's voucher type, concept, side, fiscal code, kind of third party and
// application flag.
Mcn LineOfRule(const Ccu& rule);

// Copies the codes that a line carries: all but the product, the contract type and the company.
void PlaceInOrganisation(Mcn& line, const OrganisationCodes& codes);

// Makes the employee the line's third party, under the linked code if that is an employee too.
void EmployeeAsThirdParty(Mcn& line, const Emp& employee, RowCache<Emp>& employees);

}  // namespace kevo

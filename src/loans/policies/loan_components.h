#pragma once

#include <map>
#include <string>
#include <utility>

#include "processes/common/procedure.h"

namespace kevo {

// A loan's movements of the period, summed by component.
struct ComponentSums {
  Decimal capital;
  Decimal capitalisation;
  Decimal interest;
  Decimal late_interest;  // Pays instalments, but moves no balance of the loan.
  Decimal insurance;
  Decimal payment;  // Of the loan to the employee.
};

// A kind of movement that a loan receives.
struct Component {
  std::string_view type;
  Text<4> Cmp::*concept_column;  // Where a loan class names the concept that carries it.
  Decimal ComponentSums::*sum;
};

// Which component each concept carries, by loan class.
class ConceptTypes {
 public:
  // A concept that a class names twice carries the first of the two components.
  void LoadConceptTypes(Procedure& procedure);

  // Null when the class does not name the concept. The letter case of the class does not matter.
  const Component* Find(std::string_view loan_class, const AnyText& concept_code) const;

 private:
  void AddConceptType(Procedure& procedure, const Cmp& loan_class, const Component& component);

  std::map<std::pair<std::string, std::string>, const Component*> components_;
};

}  // namespace kevo

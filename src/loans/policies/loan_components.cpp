/*
 * Maps each pair of loan class and concept to the component it carries. LoadConceptTypes fills the
 * map from the table CMP and has to run before Find, which otherwise gives null. The map points
 * into the static table below, so its entries own nothing.
 */
#include "loans/policies/loan_components.h"

namespace kevo {
namespace {

// The order decides ties: a class that names one concept in both CPTO_K and CPTO_I has it carried
// as "K".
constexpr Component kComponents[] = {
    {"K", &Cmp::CPTO_K, &ComponentSums::capital},
    {"KC", &Cmp::CPTO_KC, &ComponentSums::capitalisation},
    {"I", &Cmp::CPTO_I, &ComponentSums::interest},
    {"IM", &Cmp::CPTO_IM, &ComponentSums::late_interest},
    {"S", &Cmp::CPTO_S, &ComponentSums::insurance},
    {"P", &Cmp::CPTO_PAG, &ComponentSums::payment},
};

}  // namespace

void ConceptTypes::LoadConceptTypes(Procedure& procedure) {
  const Sql classes(" SELECT * FROM CMP ORDER BY CMP.CLASE_PRE");
  for (const Cmp& loan_class : procedure.Select<Cmp>(classes)) {
    for (const Component& component : kComponents) AddConceptType(procedure, loan_class, component);
  }
}

void ConceptTypes::AddConceptType(Procedure& procedure, const Cmp& loan_class,
                                  const Component& component) {
  const std::pair key = {Upper(loan_class.CLASE_PRE), (loan_class.*component.concept_column).str()};
  // An unnamed concept is skipped, and `emplace` keeps an existing entry, so the earlier component
  // wins.
  if (key.second.empty() || !components_.emplace(key, &component).second) return;
  procedure.Trace(" CARGA QCMP, QCMP:CLASE_PRE ", key.first, " QCMP:CONCEPTO ", key.second,
                  " QCMP:TIPO ", component.type);
}

const Component* ConceptTypes::Find(std::string_view loan_class,
                                    const AnyText& concept_code) const {
  const auto found = components_.find({Upper(loan_class), concept_code.str()});
  return found == components_.end() ? nullptr : found->second;
}

}  // namespace kevo

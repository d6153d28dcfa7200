#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/support/variables.h"
#include "processes/common/procedure.h"

namespace kevo {

struct SeverancePayment {
  Decimal severance;
  Decimal interest;
};

// A concept that pays severance or its interest.
struct SeveranceConcept {
  static constexpr std::string_view kSeverance = "C";
  static constexpr std::string_view kInterest = "I";

  void AddTo(SeverancePayment& payment, Decimal value) const {
    (TIPO == kSeverance ? payment.severance : payment.interest) += value;
  }

  std::string_view TIPO;
  bool CPTANOANT = false;  // It pays the previous year's consolidated severance.
};

// The concepts that the severance parameters and two settings name. A code that is no concept is
// left out, and one in both lists is severance.
class SeveranceConcepts {
 public:
  explicit SeveranceConcepts(Procedure& procedure)
      : procedure_(procedure), variables_(procedure.db()) {}

  void Load();

  // Null for any other concept.
  const SeveranceConcept* Find(const Text<4>& code) const;
  std::size_t size() const { return qce_.size(); }

 private:
  std::string WithOthers(std::string codes, std::string_view setting, std::string_view description);
  void LoadSeveranceConcepts(std::string_view list, std::string_view kind);
  void AddSeveranceConcept(const Text<4>& code, std::string_view kind);

  Procedure& procedure_;
  ConceptVariables variables_;
  std::map<Text<4>, SeveranceConcept> qce_;
};

}  // namespace kevo

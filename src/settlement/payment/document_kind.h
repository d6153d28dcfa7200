#pragma once

// What the setting Daca:TpNativa says of the payment document.

#include "platform/runtime/text.h"

namespace kevo {

inline bool NamesNoDocument(std::string_view kind) {
  return Clip(kind).empty() || SameWord(kind, "B") || SameWord(kind, "N");
}

// Any other kind of document is a payable.
inline bool NamesBankMovement(std::string_view kind) {
  return SameWord(kind, "G") || SameWord(kind, "X");
}

// Whether a document keeps only the indices that its imputation carries.
inline bool FiltersIndices(std::string_view kind) {
  return !NamesBankMovement(kind) && !SameWord(kind, "C");
}

// Whether a payable names the third party of the settlement's cost centre.
inline bool NamesStructureThirdParty(std::string_view kind) {
  return SameWord(kind, "E") || SameWord(kind, "X");
}

}  // namespace kevo

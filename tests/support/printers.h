#pragma once

// How the project's values read in a failed expectation.

#include <ostream>

#include "platform/runtime/format.h"

namespace kevo {

template <std::size_t N>
void PrintTo(const Text<N>& text, std::ostream* out) {
  *out << '"' << text.str() << '"';
}
inline void PrintTo(const Decimal& amount, std::ostream* out) { *out << amount.ToString(); }
inline void PrintTo(Date date, std::ostream* out) {
  *out << (date.empty() ? "no date" : date.Iso());
}

}  // namespace kevo

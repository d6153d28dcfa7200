#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/date.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace kevo {

// How each kind of value reads inside a message. Numbers are in plain notation, a flag is 1 or 0
// and a date is dd.mm.yyyy.
inline void AppendTo(std::string& out, std::string_view text) { out += text; }
void AppendTo(std::string& out, double number);
inline void AppendTo(std::string& out, const Decimal& amount) { out += amount.ToString(); }
inline void AppendTo(std::string& out, Date date) { out += date.Dotted(); }
template <std::integral Whole>
void AppendTo(std::string& out, Whole number) {
  static_assert(!std::same_as<Whole, char>, "write a character as a text");
  out += std::to_string(+number);
}

// The pieces joined with nothing between them.
template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
  std::string out;
  (AppendTo(out, pieces), ...);
  return out;
}

// `number` with leading zeros up to `width` digits.
std::string Digits(std::int64_t number, std::size_t width);

inline std::string Blanks(std::size_t count) { return std::string(count, ' '); }

}  // namespace kevo

/*
 * Turns numbers into plain text for messages, without exponents and, where asked, at a minimum
 * width.
 */
#include "platform/runtime/format.h"

#include <array>
#include <charconv>

namespace kevo {

void AppendTo(std::string& out, double number) {
  std::array<char, 400> buffer;  // Enough for every double in fixed notation.
  char* const first = buffer.data();
  const double shown = number == 0 ? 0 : number;  // Never "-0".
  out.append(first,
             std::to_chars(first, first + buffer.size(), shown, std::chars_format::fixed).ptr);
}

std::string Digits(std::int64_t number, std::size_t width) {
  std::string text = std::to_string(number);
  // The zeros go after a minus sign, which counts towards the width: -5 at width 3 gives -05.
  if (text.size() < width) text.insert(number < 0 ? 1 : 0, width - text.size(), '0');
  return text;
}

}  // namespace kevo

/*
 * Converts between UTF-8 and UTF-16 one code point at a time: a TakeCharacter overload cuts a
 * character off the front of the view, and the Append overload of the other encoding writes it. A
 * take removes at least one unit, so both loops end on malformed input too, which yields
 * kReplacement instead of a failure.
 */
#include "platform/drivers/odbc/utf16.h"

#include <bit>

namespace kevo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;

bool IsSurrogate(char32_t code) { return code >= kHighSurrogate && code < 0xE000; }

int Utf8Length(char32_t code) { return 1 + (code >= 0x80) + (code >= 0x800) + (code >= 0x10000); }

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length: 0xE2 has three, and the mask 0x7F >> 3 leaves its payload,
  // 2. A stray continuation byte has one and is refused below.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  char32_t code = lead & (0x7F >> length);
  int taken = 1;
  for (; taken < length && !text.empty() && (text.front() & 0xC0) == 0x80; ++taken) {
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Comparing lengths refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
  const bool whole = length > 1 && taken == length && Utf8Length(code) == length;
  return whole && code <= 0x10FFFF && !IsSurrogate(code) ? code : kReplacement;
}

char32_t TakeCharacter(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  const char32_t second = text.empty() ? 0 : text.front();
  // The unit after a lone surrogate stays in the view and is read as a character of its own.
  if (first >= kLowSurrogate || !IsSurrogate(second) || second < kLowSurrogate) return kReplacement;
  text.remove_prefix(1);
  // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
  return kFirstPaired + ((first - kHighSurrogate) << 10) + (second - kLowSurrogate);
}

void Append(std::u16string& text, char32_t code) {
  if (code < kFirstPaired) return text.push_back(static_cast<char16_t>(code));
  text += static_cast<char16_t>(kHighSurrogate + ((code - kFirstPaired) >> 10));
  text += static_cast<char16_t>(kLowSurrogate + (code & 0x3FF));
}

void Append(std::string& text, char32_t code) {
  constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  int rest = Utf8Length(code) - 1;
  text += static_cast<char>(kLeads[rest] | code >> 6 * rest);
  while (rest-- > 0) text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string utf16;
  while (!utf8.empty()) Append(utf16, TakeCharacter(utf8));
  return utf16;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string utf8;
  while (!utf16.empty()) Append(utf8, TakeCharacter(utf16));
  return utf8;
}

}  // namespace kevo

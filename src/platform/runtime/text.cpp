#include "platform/runtime/text.h"

namespace kevo {
namespace {

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += ContinuesCharacter(byte) ? 0 : 1;
  return count;
}

// In UTF-8 the small letters à to þ follow the byte C3 and lie 0x20 above their capitals, as the
// ASCII ones do. B7 among them is the division sign.
bool IsSmallLetter(unsigned char previous, unsigned char byte) {
  if (previous == 0xC3) return byte >= 0xA0 && byte <= 0xBE && byte != 0xB7;
  return byte >= 'a' && byte <= 'z';
}

// In UTF-8 the controls U+0080 to U+009F are the byte C2 and one of 80 to 9F.
std::size_t ControlAt(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x20 || byte == 0x7F) return 1;
  if (byte != 0xC2 || at + 1 == text.size()) return 0;
  const auto next = static_cast<unsigned char>(text[at + 1]);
  return next >= 0x80 && next <= 0x9F ? 2 : 0;
}

}  // namespace

std::string_view Left(std::string_view text, std::size_t count) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (ContinuesCharacter(text[at])) continue;
    if (count-- == 0) return text.substr(0, at);
  }
  return text;
}

std::string_view After(std::string_view text, std::size_t count) {
  return text.substr(Left(text, count).size());
}

std::string Pad(std::string_view text, std::size_t width) {
  std::string padded(Left(text, width));
  padded.append(width - CharacterCount(padded), ' ');
  return padded;
}

std::string Upper(std::string_view text) {
  std::string upper(Clip(text));
  unsigned char previous = 0;
  for (char& letter : upper) {
    const auto byte = static_cast<unsigned char>(letter);
    if (IsSmallLetter(previous, byte)) letter = static_cast<char>(byte - 0x20);
    previous = byte;
  }
  return upper;
}

bool SameWord(std::string_view a, std::string_view b) {
  return Clip(a).size() == Clip(b).size() && Upper(a) == Upper(b);
}

std::string Printable(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t control = ControlAt(text, at);
    printable += control == 0 ? text[at] : ' ';
    at += control == 0 ? 1 : control;
  }
  return printable;
}

}  // namespace kevo

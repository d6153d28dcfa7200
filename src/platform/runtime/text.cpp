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

}  // namespace kevo

#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace kevo {

// `text` without its trailing blanks.
constexpr std::string_view Clip(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The first `count` characters of UTF-8 `text`, and the rest after them.
std::string_view Left(std::string_view text, std::size_t count);
std::string_view After(std::string_view text, std::size_t count);

// `text` cut or filled with blanks to exactly `width` characters.
std::string Pad(std::string_view text, std::size_t width);

// `text` clipped and in capitals, accented letters included.
std::string Upper(std::string_view text);

// Equality that ignores trailing blanks and letter case.
bool SameWord(std::string_view a, std::string_view b);

// `text` with a blank for each control character, so that a stored value can neither break a line
// nor send a terminal a command.
std::string Printable(std::string_view text);

// What all widths of Text share. Trailing blanks mean nothing, so they are never kept, and they are
// ignored on the other side of a comparison. Letter case is significant.
class AnyText {
 public:
  operator std::string_view() const { return value_; }
  const std::string& str() const { return value_; }
  bool empty() const { return value_.empty(); }
  void clear() { value_.clear(); }

  // For code that learns the width at run time; everything else assigns to a Text<N>.
  void Assign(std::string_view text, std::size_t width) {
    value_ = Clip(text.size() <= width ? text : Left(text, width));
  }

  friend bool operator==(const AnyText&, const AnyText&) = default;
  friend std::strong_ordering operator<=>(const AnyText&, const AnyText&) = default;
  friend bool operator==(const AnyText& a, std::string_view b) { return a.value_ == Clip(b); }
  friend std::strong_ordering operator<=>(const AnyText& a, std::string_view b) {
    return std::string_view(a.value_) <=> Clip(b);
  }

 protected:
  AnyText() = default;

 private:
  std::string value_;
};

// Up to N characters of UTF-8. A longer value is cut on assignment, never inside a character.
template <std::size_t N>
class Text : public AnyText {
 public:
  Text() = default;

  template <std::convertible_to<std::string_view> Source>
  Text(const Source& text) {
    Assign(text, N);
  }

  template <std::convertible_to<std::string_view> Source>
  Text& operator=(const Source& text) {
    Assign(text, N);
    return *this;
  }

  // The value as a fixed-width field shows it.
  std::string padded() const { return Pad(*this, N); }
};

}  // namespace kevo

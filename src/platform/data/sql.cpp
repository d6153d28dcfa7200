/*
 * Builds statements as text with "?" marks beside a buffer of values. For each argument, the
 * constructor copies the text up to a mark and then either binds a value or splices in a name or
 * another statement. Marks and values must agree in number and order, since ToString pairs them by
 * position.
 */
#include "platform/data/sql.h"

#include "platform/runtime/text.h"

namespace kevo {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Literal(const Cell& value) {
  if (std::holds_alternative<Null>(value)) return "NULL";
  if (const auto* date = std::get_if<Date>(&value)) return FNSQLFMT(date->Compact());
  if (const auto* text = std::get_if<std::string_view>(&value)) return FNSQLFMT(*text);
  return CellText(value);
}

}  // namespace

// A quote within the value is doubled: O'NEIL becomes 'O''NEIL'.
std::string FNSQLFMT(std::string_view value) {
  std::string literal = "'";
  for (const char c : value) literal.append(c == '\'' ? 2 : 1, c);
  return literal + "'";
}

std::optional<Identifier> Identifier::From(std::string_view name) {
  name = Clip(name);
  // Starting as if after a point holds the first character to the rule for any word's start.
  // "MLQ.C1" passes; "1A", "A..B", "A." and an empty name do not.
  char previous = '.';
  for (const char c : name) {
    const bool inside_word = previous != '.';
    if (!IsLetter(c) && !(inside_word && (IsDigit(c) || c == '.'))) return std::nullopt;
    previous = c;
  }
  if (previous == '.') return std::nullopt;
  return Identifier(name);
}

Sql& Sql::operator+=(const Sql& more) {
  text_ += more.text_;
  values_.Add(more.values_);
  return *this;
}

std::vector<Cell> Sql::values() const {
  std::vector<Cell> cells(values_.size());
  std::size_t position = 0;
  for (Cell& cell : cells) cell = values_.Read(position);
  return cells;
}

std::string Sql::ToString() const {
  std::string spelled;
  std::size_t position = 0;
  for (const char c : text_) {
    if (c == '?') {
      spelled += Literal(values_.Read(position));
    } else {
      spelled += c;
    }
  }
  return std::string(Clip(spelled));
}

void Sql::TakeUpToMark(std::string_view& rest) {
  const std::size_t mark = rest.find('?');
  text_ += rest.substr(0, mark);
  // SqlText has counted the marks at compile time, so one is always found here.
  rest.remove_prefix(mark + 1);
}

void Sql::Put(const Cell& value) {
  text_ += '?';
  values_.Add(value);
}

}  // namespace kevo

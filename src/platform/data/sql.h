#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/cell.h"

namespace kevo {

// A value as a quoted SQL literal.
std::string FNSQLFMT(std::string_view value);

// A name that comes from data and is safe in a statement: plain words joined by points.
class Identifier {
 public:
  static std::optional<Identifier> From(std::string_view name);

  const std::string& str() const { return name_; }

 private:
  explicit Identifier(std::string_view name) : name_(name) {}

  std::string name_;
};

// Statement text that the compiler has seen, with one "?" for each of `Count` arguments.
template <std::size_t Count>
struct SqlText {
  consteval SqlText(const char* literal) : text(literal) {
    if (std::count(text.begin(), text.end(), '?') != Count) throw "one ? for each argument";
  }

  std::string_view text;
};

// A statement or a piece of one: constant text plus values, so no input can change what it does.
//
//   Sql("SELECT * FROM MLQ WHERE ? AND MLQ.EMPLEADO = ?", InPeriod("MLQ", period), employee)
//
// An argument that is itself an Sql or an Identifier takes the place of its "?"; any other is a
// value for the driver to bind, and should be of the type of the column it meets.
class Sql {
 public:
  Sql() = default;

  template <typename... Arguments>
  explicit Sql(SqlText<sizeof...(Arguments)> text, const Arguments&... arguments) {
    std::string_view rest = text.text;
    ((TakeUpToMark(rest), Put(arguments)), ...);
    text_ += rest;
  }

  // "a,b,c", for IN lists and the arguments of a call.
  template <typename Values>
  static Sql List(const Values& values) {
    Sql list;
    for (const auto& value : values) list += list.empty() ? Sql("?", value) : Sql(",?", value);
    return list;
  }

  Sql& operator+=(const Sql& more);
  friend Sql operator+(Sql first, const Sql& second) { return std::move(first += second); }

  bool empty() const { return text_.empty(); }
  const std::string& text() const { return text_; }
  // They last as long as this statement does.
  std::vector<Cell> values() const;

  // The statement with its values written in, for logs and messages.
  std::string ToString() const;

 private:
  void TakeUpToMark(std::string_view& rest);
  void Put(const Sql& piece) { *this += piece; }
  void Put(const Identifier& name) { text_ += name.str(); }
  void Put(const Cell& value);
  template <typename Value>
  void Put(const Value& value) {
    Put(ToCell(value));
  }

  std::string text_;
  CellBuffer values_;
};

inline void AppendTo(std::string& out, const Sql& sql) { out += sql.ToString(); }

}  // namespace kevo

#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/date.h"
#include "platform/runtime/decimal.h"

namespace kevo {

using Null = std::monostate;

// One value on its way to or from the database. It does not own its text.
using Cell = std::variant<Null, std::int64_t, double, std::string_view, Date>;

inline Cell ToCell(std::string_view text) { return text; }
inline Cell ToCell(double number) { return number; }
inline Cell ToCell(const Decimal& amount) { return amount.ToDouble(); }
inline Cell ToCell(Date date) { return date.empty() ? Cell() : Cell(date); }
template <std::integral Whole>
Cell ToCell(Whole number) {
  return static_cast<std::int64_t>(number);
}

// A number in plain notation, a date as YYYY-MM-DD, NULL as the empty text.
std::string CellText(const Cell& cell);

// A sequence of cells that owns its texts, packed so that a blank or zero takes one byte.
class CellBuffer {
 public:
  void Add(const Cell& cell);
  void Add(const CellBuffer& other);

  std::size_t size() const { return size_; }

  // The cell at `position`, which moves on to the next. The first is at 0.
  Cell Read(std::size_t& position) const;

 private:
  std::string bytes_;
  std::size_t size_ = 0;
};

}  // namespace kevo

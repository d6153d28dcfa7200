#include "platform/data/table.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/runtime/text.h"

namespace kevo {
namespace {

template <typename Member>
const Member& At(const Record& row, std::ptrdiff_t offset) {
  return *reinterpret_cast<const Member*>(reinterpret_cast<const char*>(&row) + offset);
}

template <typename Member>
Member& At(Record& row, std::ptrdiff_t offset) {
  return *reinterpret_cast<Member*>(reinterpret_cast<char*>(&row) + offset);
}

std::optional<double> NumberIn(const Cell& cell) {
  if (const auto* real = std::get_if<double>(&cell)) return *real;
  if (const auto* whole = std::get_if<std::int64_t>(&cell)) return static_cast<double>(*whole);
  const std::string spelled = CellText(cell);
  const std::string_view text = Clip(spelled);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || (error == std::errc() && end == text.data() + text.size())) return number;
  return std::nullopt;
}

std::optional<Date> DateIn(const Cell& cell) {
  if (const auto* date = std::get_if<Date>(&cell)) return *date;
  if (const auto* text = std::get_if<std::string_view>(&cell)) return Date::FromIso(*text);
  if (std::holds_alternative<Null>(cell)) return Date();
  return std::nullopt;
}

bool IsNumberWithin(const Cell& cell, double limit) {
  const std::optional<double> number = NumberIn(cell);
  return number && std::abs(*number) <= limit;
}

}  // namespace

Cell Column::Get(const Record& row) const {
  const bool was_null = row.nulls[position];
  switch (type) {
    case kText: {
      const std::string_view text = At<AnyText>(row, offset);
      return was_null && text.empty() ? Cell() : Cell(text);
    }
    case kAmount: {
      const double amount = At<double>(row, offset);
      return was_null && amount == 0 ? Cell() : Cell(amount);
    }
    case kDate: return ToCell(At<Date>(row, offset));
    default: return was_null && At<int>(row, offset) == 0 ? Cell() : ToCell(At<int>(row, offset));
  }
}

void Column::Set(Record& row, const Cell& cell) const {
  row.nulls[position] = type != kDate && std::holds_alternative<Null>(cell);
  switch (type) {
    case kText:
      if (const auto* text = std::get_if<std::string_view>(&cell)) {
        return At<AnyText>(row, offset).Assign(*text, width);
      }
      return At<AnyText>(row, offset).Assign(CellText(cell), width);
    case kAmount: At<double>(row, offset) = NumberIn(cell).value_or(0); return;
    case kDate: At<Date>(row, offset) = DateIn(cell).value_or(Date()); return;
    default: At<int>(row, offset) = static_cast<int>(NumberIn(cell).value_or(0));
  }
}

bool Column::Accepts(const Cell& cell) const {
  switch (type) {
    case kText: return true;
    case kAmount: return IsNumberWithin(cell, Decimal::kGreatestAmount);
    case kDate: return DateIn(cell).has_value();
    default: return IsNumberWithin(cell, std::numeric_limits<int>::max());
  }
}

const Column* Table::Find(std::string_view column) const {
  for (const Column& candidate : columns) {
    if (SameWord(candidate.name, column)) return &candidate;
  }
  return nullptr;
}

Table Table::Narrowed(std::initializer_list<std::string_view> names) const {
  Table narrowed;
  narrowed.name = name;
  for (const std::string_view column : names) narrowed.columns.push_back(*Find(column));
  return narrowed;
}

const Column* Table::row_number() const {
  if (key.size() != 1 || columns[key[0]].type != Column::kRowNumber) return nullptr;
  return &columns[key[0]];
}

}  // namespace kevo

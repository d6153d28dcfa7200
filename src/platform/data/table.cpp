/*
 * Moves values between the members of a row and the cells of a driver, knowing only the column's
 * description: the offset finds the member and the type tells how to treat it. Set converts and
 * cuts what it is given, while Fits tells whether a cell can be held without that. Members cannot
 * express NULL, so Set notes it in `row.nulls`, and Get consults that bit together with the
 * member's present value.
 */
#include "platform/data/table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace kevo {
namespace {

// The caller picks Member by the column's type; nothing here checks that such a member lies at the
// offset.
template <typename Member>
const Member& At(const Record& row, std::ptrdiff_t offset) {
  return *reinterpret_cast<const Member*>(reinterpret_cast<const char*>(&row) + offset);
}

template <typename Member>
Member& At(Record& row, std::ptrdiff_t offset) {
  return *reinterpret_cast<Member*>(reinterpret_cast<char*>(&row) + offset);
}

// Blank text counts as 0, but text with anything left over after the number, such as "12x", gives
// none.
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

// NULL is the blank date and therefore fits a date column; a number is no date.
std::optional<Date> DateIn(const Cell& cell) {
  if (const auto* date = std::get_if<Date>(&cell)) return *date;
  if (const auto* text = std::get_if<std::string_view>(&cell)) return Date::FromIso(*text);
  if (std::holds_alternative<Null>(cell)) return Date();
  return std::nullopt;
}

// Whole numbers beyond the range are cut to it, as a key to fetch by may be.
int ClampedWholeIn(const Cell& cell) {
  constexpr double kLimit = std::numeric_limits<int>::max();
  const double number = NumberIn(cell).value_or(0);
  // Converting a double outside the range of int is undefined, so the clamp has to come before the
  // cast: 3e9 becomes 2147483647. NaN would pass through the clamp and is caught first.
  return std::isnan(number) ? 0 : static_cast<int>(std::clamp(number, -kLimit, kLimit));
}

bool IsNumberWithin(const Cell& cell, double limit) {
  const std::optional<double> number = NumberIn(cell);
  // NaN fails this comparison, so it does not fit.
  return number && std::abs(*number) <= limit;
}

// A fraction in a whole-number column would be cut on reading.
bool IsWholeWithin(const Cell& cell) {
  const std::optional<double> number = NumberIn(cell);
  constexpr double kLimit = std::numeric_limits<int>::max();
  return number && std::abs(*number) <= kLimit && *number == std::trunc(*number);
}

bool IsTextWithin(const Cell& cell, std::size_t width) {
  const std::string spelled = CellText(cell);
  // Clipping first keeps trailing blanks from counting: "AB  " fits a width of 2.
  const std::string_view text = Clip(spelled);
  return Left(text, width).size() == text.size();
}

}  // namespace

Cell Column::Get(const Record& row) const {
  // The bit alone does not decide. A column read as NULL and then set to 5 gives 5, and one read
  // as 0 gives 0 rather than NULL.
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
  // Assigned for every cell, so that a row used again, as in a loop over a Selection, loses the
  // bit of the row before. Dates keep no bit, because NULL is stored as the blank date.
  row.nulls[position] = type != kDate && std::holds_alternative<Null>(cell);
  switch (type) {
    case kText:
      if (const auto* text = std::get_if<std::string_view>(&cell)) {
        return At<AnyText>(row, offset).Assign(*text, width);
      }
      return At<AnyText>(row, offset).Assign(CellText(cell), width);
    case kAmount: At<double>(row, offset) = NumberIn(cell).value_or(0); return;
    case kDate: At<Date>(row, offset) = DateIn(cell).value_or(Date()); return;
    // Covers whole numbers, row numbers and their copies, all of which are int members.
    default: At<int>(row, offset) = ClampedWholeIn(cell);
  }
}

bool Column::Fits(const Cell& cell) const {
  switch (type) {
    case kText: return IsTextWithin(cell, width);
    case kAmount: return IsNumberWithin(cell, Decimal::kGreatestAmount);
    case kDate: return DateIn(cell).has_value();
    default: return IsWholeWithin(cell);
  }
}

Status Column::CheckFits(const Cell& cell) const {
  if (Fits(cell)) return {};
  return Status::Error(Concat("Valor no válido en ", name, ": ", CellText(cell)));
}

void Table::Add(Column column) {
  if (columns.size() == kMostColumns) std::abort();
  // Overwrites whatever position the caller gave; it also chooses the column's bit in
  // `Record::nulls`.
  column.position = columns.size();
  columns.push_back(column);
}

const Column* Table::Find(std::string_view column) const {
  for (const Column& candidate : columns) {
    // The pointer looks into `columns`, so a later Add may leave it dangling.
    if (SameWord(candidate.name, column)) return &candidate;
  }
  return nullptr;
}

Table Table::Narrowed(std::initializer_list<std::string_view> names) const {
  Table narrowed;
  narrowed.name = name;
  // Not by Add, which would renumber: the column keeps its position in the full row, and with it
  // its NULL bit. Every name must exist, as the answer of Find is dereferenced at once.
  for (const std::string_view column : names) narrowed.columns.push_back(*Find(column));
  return narrowed;
}

const Column* Table::row_number() const {
  // A composite key, no key at all, or a key that is a mere kRowNumberCopy gives null.
  if (key.size() != 1 || columns[key[0]].type != Column::kRowNumber) return nullptr;
  return &columns[key[0]];
}

}  // namespace kevo

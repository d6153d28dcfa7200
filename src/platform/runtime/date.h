#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kevo {

// A day, numbered from 1 for 1 January of the year 1 up to the end of 9999. Day 0 is "no date": it
// is earlier than every date, and its year, month and day are 0.
class Date {
 public:
  constexpr Date() = default;

  // A month or day beyond its end runs on: 29 February 2027 is 1 March.
  Date(int year, int month, int day);

  // No date when `number` is out of range.
  static Date FromNumber(std::int64_t number);

  // Reads YYYY-MM-DD, which a time of day may follow. A blank text is no date.
  static std::optional<Date> FromIso(std::string_view text);

  int number() const { return number_; }
  bool empty() const { return number_ == 0; }
  int year() const;
  int month() const;
  int day() const;

  std::string Iso() const;      // 2026-12-31
  std::string Dotted() const;   // 31.12.2026
  std::string Compact() const;  // 20261231

  friend auto operator<=>(Date, Date) = default;
  friend Date operator+(Date date, std::int64_t days) { return FromNumber(date.number_ + days); }
  friend Date operator-(Date date, std::int64_t days) { return FromNumber(date.number_ - days); }
  friend int operator-(Date later, Date earlier) { return later.number_ - earlier.number_; }

 private:
  std::chrono::year_month_day civil() const;

  int number_ = 0;
};

}  // namespace kevo

#include "platform/runtime/date.h"

#include <charconv>

#include "platform/runtime/format.h"

namespace kevo {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero = chrono::year(0) / 12 / 31;
constexpr int kLastDay = (chrono::sys_days(chrono::year(9999) / 12 / 31) - kDayZero).count();

std::optional<int> ReadDigits(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// What may follow the day: a time of day, and nothing else. "0044-03-15 BC" is no year 44.
bool IsTimeOfDay(std::string_view rest) {
  if (rest.empty()) return true;
  return (rest[0] == ' ' || rest[0] == 'T') &&
         rest.find_first_not_of("0123456789:.+-", 1) == std::string_view::npos;
}

}  // namespace

Date::Date(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 0 || month > 1200) return;
  const auto first = (chrono::year(year) / 1 + chrono::months(month - 1)) / 1;
  *this = FromNumber((chrono::sys_days(first) - kDayZero).count() + std::int64_t{day} - 1);
}

Date Date::FromNumber(std::int64_t number) {
  Date date;
  if (number >= 1 && number <= kLastDay) date.number_ = static_cast<int>(number);
  return date;
}

std::optional<Date> Date::FromIso(std::string_view text) {
  if (Clip(text).empty()) return Date();
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  if (!IsTimeOfDay(Clip(text.substr(10)))) return std::nullopt;
  const auto year = ReadDigits(text.substr(0, 4));
  const auto month = ReadDigits(text.substr(5, 2));
  const auto day = ReadDigits(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const Date date(*year, *month, *day);
  if (date.empty() || date.month() != *month) return std::nullopt;
  return date;
}

chrono::year_month_day Date::civil() const { return kDayZero + chrono::days(number_); }

int Date::year() const { return empty() ? 0 : static_cast<int>(civil().year()); }
int Date::month() const { return empty() ? 0 : static_cast<int>(unsigned{civil().month()}); }
int Date::day() const { return empty() ? 0 : static_cast<int>(unsigned{civil().day()}); }

std::string Date::Iso() const {
  return empty() ? "" : Concat(Digits(year(), 4), "-", Digits(month(), 2), "-", Digits(day(), 2));
}

std::string Date::Dotted() const {
  return empty() ? "" : Concat(Digits(day(), 2), ".", Digits(month(), 2), ".", Digits(year(), 4));
}

std::string Date::Compact() const {
  return empty() ? "" : Concat(Digits(year(), 4), Digits(month(), 2), Digits(day(), 2));
}

}  // namespace kevo

#include "platform/runtime/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/runtime/format.h"
#include "platform/runtime/wide_number.h"

namespace kevo {
namespace {

constexpr int kPlaces = 6;
constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kCeiling = 900'000'000'000'000'000;

// Below this a double is precise to well under a millionth, and its millionths fit a double's 53
// bits. Greater values travel through their shortest decimal text.
constexpr std::int64_t kPreciseBelow = 1'000'000'000;

bool StartsWithDigit(std::string_view text) {
  return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

int TakeDigit(std::string_view& text) {
  if (!StartsWithDigit(text)) return 0;
  const int digit = text.front() - '0';
  text.remove_prefix(1);
  return digit;
}

bool Take(std::string_view& text, char wanted) {
  if (!text.starts_with(wanted)) return false;
  text.remove_prefix(1);
  return true;
}

std::int64_t RoundToMultiple(std::int64_t value, int zeros) {
  std::int64_t unit = 1;
  while (zeros-- > 0) unit *= 10;
  return (value + (value < 0 ? -unit : unit) / 2) / unit * unit;
}

}  // namespace

Decimal::Decimal(std::int64_t units, std::int64_t micros) {
  units = std::clamp(units, -kCeiling, kCeiling) + micros / kMillion;
  micros %= kMillion;
  const int borrow = (units > 0 && micros < 0) - (units < 0 && micros > 0);
  units_ = units - borrow;
  micros_ = static_cast<std::int32_t>(micros + borrow * kMillion);
}

Decimal::Decimal(double value) {
  if (std::abs(value) < kPreciseBelow) {
    *this = Decimal(0, std::llround(value * kMillion));
  } else {
    *this = std::isfinite(value) ? Parse(Concat(value)) : Decimal(value < 0 ? -kCeiling : kCeiling);
  }
}

Decimal Decimal::Parse(std::string_view text) {
  while (Take(text, ' ')) continue;
  const bool negative = !Take(text, '+') && Take(text, '-');
  std::int64_t units = 0;
  while (StartsWithDigit(text)) units = std::min(units * 10 + TakeDigit(text), kCeiling);
  if (!Take(text, '.')) text = {};
  std::int64_t micros = 0;
  for (int place = 0; place < kPlaces; ++place) micros = micros * 10 + TakeDigit(text);
  const Decimal magnitude(units, TakeDigit(text) >= 5 ? micros + 1 : micros);
  return negative ? -magnitude : magnitude;
}

double Decimal::ToDouble() const {
  if (std::abs(units_) < kPreciseBelow) {
    return static_cast<double>(units_ * kMillion + micros_) / kMillion;
  }
  const std::string text = ToString();
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

int Decimal::ToInt() const {
  constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(units_, -kLimit, kLimit));
}

std::string Decimal::ToString() const {
  std::string text = Concat(*this < 0 ? "-" : "", std::abs(units_));
  if (micros_ == 0) return text;
  text += Concat(".", Digits(std::abs(micros_), kPlaces));
  text.erase(text.find_last_not_of('0') + 1);
  return text;
}

Decimal Decimal::Round(int places) const {
  if (places < 0) return {RoundToMultiple(units_, -places), 0};
  return {units_, RoundToMultiple(micros_, kPlaces - places)};
}

Decimal Decimal::Scale(Decimal amount, Decimal part, Decimal whole) {
  const auto millionths = [](Decimal value) {
    return WideNumber(std::abs(value.units_)) * kMillion + std::abs(value.micros_);
  };
  const WideNumber divisor = millionths(whole);
  WideNumber result = millionths(amount) * millionths(part);
  const WideNumber remainder = result.DivideBy(divisor);
  if (!(remainder + remainder < divisor)) result = result + 1;
  const auto micros = static_cast<std::int64_t>(result.DivideBy(kMillion).AtMost(kMillion));
  const Decimal magnitude(static_cast<std::int64_t>(result.AtMost(kCeiling)), micros);
  return ((amount < 0) != (part < 0)) != (whole < 0) ? -magnitude : magnitude;
}

std::optional<Decimal> Prorate(Decimal amount, Decimal part, Decimal whole) {
  if (whole == 0) return std::nullopt;
  return Decimal::Scale(amount, part, whole);
}

Decimal Percent(Decimal amount, Decimal percentage) {
  return Decimal::Scale(amount, percentage, 100);
}

}  // namespace kevo

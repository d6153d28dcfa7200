#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kevo {

// An exact amount with six decimal places. Halves round away from zero.
//
// Rows hold amounts as doubles; every sum, difference, comparison of sums and rounding goes through
// this type. It converts from a number implicitly, so `row.VALOR + paid` is already exact.
class Decimal {
 public:
  // No stored amount may be greater. A result beyond it stays beyond it instead of wrapping round,
  // and the database refuses to write it.
  static constexpr double kGreatestAmount = 1e15;

  constexpr Decimal() = default;
  Decimal(double value);
  template <std::integral Whole>
  Decimal(Whole value) : Decimal(static_cast<std::int64_t>(value), 0) {}

  // The number at the start of `text`; 0 when there is none.
  static Decimal Parse(std::string_view text);

  // The nearest double, for storing in a row.
  double ToDouble() const;
  // The whole part, cut towards zero and held within the range of int.
  int ToInt() const;
  // Plain notation without trailing zeros: "1200", "-0.5".
  std::string ToString() const;

  // To `places` decimals; -1, -2 and -3 round to tens, hundreds and thousands.
  Decimal Round(int places = 0) const;
  Decimal Truncate() const { return {units_, 0}; }
  Decimal Abs() const { return *this < Decimal() ? -*this : *this; }

  friend auto operator<=>(const Decimal&, const Decimal&) = default;
  friend Decimal operator+(Decimal a, Decimal b) {
    return {a.units_ + b.units_, std::int64_t{a.micros_} + b.micros_};
  }
  friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
  friend Decimal operator*(Decimal a, Decimal b) { return Scale(a, b, 1); }
  Decimal operator-() const { return {-units_, -micros_}; }
  Decimal& operator+=(Decimal other) { return *this = *this + other; }
  Decimal& operator-=(Decimal other) { return *this = *this - other; }

  friend std::optional<Decimal> Prorate(Decimal amount, Decimal part, Decimal whole);
  friend Decimal Percent(Decimal amount, Decimal percentage);

 private:
  Decimal(std::int64_t units, std::int64_t micros);
  static Decimal Scale(Decimal amount, Decimal part, Decimal whole);

  // Never of opposite signs, which makes the memberwise order the numeric one.
  std::int64_t units_ = 0;
  std::int32_t micros_ = 0;
};

// amount × part / whole, rounded once. Nothing when `whole` is zero.
std::optional<Decimal> Prorate(Decimal amount, Decimal part, Decimal whole);
Decimal Percent(Decimal amount, Decimal percentage);
inline std::optional<Decimal> Divide(Decimal a, Decimal b) { return Prorate(a, 1, b); }

// Adds to an amount that a row holds.
inline void AddTo(double& stored, Decimal amount) { stored = (stored + amount).ToDouble(); }

// A text taken as a whole number; 0 when it holds none.
inline int ToInt(std::string_view text) { return Decimal::Parse(text).ToInt(); }

}  // namespace kevo

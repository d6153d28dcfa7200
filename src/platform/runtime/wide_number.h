#pragma once

#include <array>
#include <cstdint>

namespace kevo {

// An unsigned integer of 192 bits: room for the product of two Decimals counted in millionths.
class WideNumber {
 public:
  WideNumber(std::uint64_t value = 0);

  friend WideNumber operator+(const WideNumber& a, const WideNumber& b);
  friend WideNumber operator*(const WideNumber& a, const WideNumber& b);
  friend bool operator<(const WideNumber& a, const WideNumber& b);

  // Keeps the quotient and returns the remainder. `divisor` is not zero.
  WideNumber DivideBy(const WideNumber& divisor);

  // The value, or `limit` when that is less.
  std::uint64_t AtMost(std::uint64_t limit) const;

 private:
  static constexpr int kLimbs = 6;

  bool FitsInLimbs(int count) const;
  std::uint32_t DivideByLimb(std::uint32_t divisor);
  void Subtract(const WideNumber& other);

  std::array<std::uint32_t, kLimbs> limbs_{};  // Least significant first.
};

}  // namespace kevo

/*
 * Does unsigned arithmetic on 32-bit limbs, with 64-bit intermediates to hold the carries; what
 * exceeds 192 bits is dropped. Division handles a one-limb divisor directly and otherwise goes bit
 * by bit, using the addition, comparison and subtraction defined here.
 */
#include "platform/runtime/wide_number.h"

#include <algorithm>

namespace kevo {

WideNumber::WideNumber(std::uint64_t value)
    : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {}

WideNumber operator+(const WideNumber& a, const WideNumber& b) {
  WideNumber sum;
  std::uint64_t carry = 0;
  for (int i = 0; i < WideNumber::kLimbs; ++i, carry >>= 32) {
    carry += std::uint64_t{a.limbs_[i]} + b.limbs_[i];
    sum.limbs_[i] = static_cast<std::uint32_t>(carry);
  }
  return sum;
}

WideNumber operator*(const WideNumber& a, const WideNumber& b) {
  WideNumber product;
  for (int i = 0; i < WideNumber::kLimbs; ++i) {
    std::uint64_t carry = 0;
    for (int j = 0; i + j < WideNumber::kLimbs; ++j, carry >>= 32) {
      // This cannot overflow: the largest product plus the largest limb and carry is exactly 2^64
      // - 1.
      carry += std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j];
      product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
    }
  }
  return product;
}

bool operator<(const WideNumber& a, const WideNumber& b) {
  // Reverse iteration compares the most significant limbs first.
  return std::lexicographical_compare(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin(),
                                      b.limbs_.rend());
}

WideNumber WideNumber::DivideBy(const WideNumber& divisor) {
  if (divisor.FitsInLimbs(1)) return DivideByLimb(divisor.limbs_[0]);
  WideNumber remainder;
  for (int bit = kLimbs * 32 - 1; bit >= 0; --bit) {
    std::uint32_t& limb = limbs_[bit / 32];
    const std::uint32_t mask = 1U << (bit % 32);
    // Doubling the remainder makes room for the dividend's next bit. That bit's place in the limb
    // is then free to take the quotient's bit.
    remainder = remainder + remainder + ((limb & mask) != 0 ? 1 : 0);
    limb &= ~mask;
    if (remainder < divisor) continue;
    remainder.Subtract(divisor);
    limb |= mask;
  }
  return remainder;
}

std::uint64_t WideNumber::AtMost(std::uint64_t limit) const {
  // A value that needs more than two limbs exceeds any 64-bit limit.
  return FitsInLimbs(2) ? std::min(limit, std::uint64_t{limbs_[1]} << 32 | limbs_[0]) : limit;
}

bool WideNumber::FitsInLimbs(int count) const {
  return std::all_of(limbs_.begin() + count, limbs_.end(), [](auto limb) { return limb == 0; });
}

std::uint32_t WideNumber::DivideByLimb(std::uint32_t divisor) {
  std::uint64_t rest = 0;
  for (int i = kLimbs - 1; i >= 0; --i) {
    // `rest` is below `divisor` before the shift, so each quotient digit fits in 32 bits.
    rest = rest << 32 | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(rest / divisor);
    rest %= divisor;
  }
  return static_cast<std::uint32_t>(rest);
}

void WideNumber::Subtract(const WideNumber& other) {
  WideNumber complement = other;
  // Adding the inverted limbs and 1 subtracts modulo 2^192: for 5 - 3 the sum wraps round to 2.
  for (std::uint32_t& limb : complement.limbs_) limb = ~limb;
  *this = *this + complement + 1;
}

}  // namespace kevo

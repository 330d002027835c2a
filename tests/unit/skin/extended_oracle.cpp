/*
 * Computes Trunc((A / B) x C) with x87 extended-precision rounding, using only integer arithmetic.
 * Divide makes the quotient's 64-bit mantissa by long division and Multiply rounds its product
 * with C back to 64 bits. Both roundings go through RoundHalfEven. Trunc then cuts toward zero.
 * The sign travels separately, so all magnitudes are unsigned.
 */
#include "extended_oracle.h"

#include <bit>
#include <cstdlib>

namespace dorv::skin::test {

namespace {

// Mantissa x 2^Exponent, mantissa 0 or in [2^63, 2^64).
struct TExtended {
  bool Negative = false;
  std::uint64_t Mantissa = 0;
  int Exponent = 0;
};

std::uint64_t Magnitude(std::int64_t V) {
  // Negating in unsigned arithmetic is well defined even for the most negative value, whose
  // magnitude is 2^63.
  return V < 0 ? 0 - static_cast<std::uint64_t>(V) : static_cast<std::uint64_t>(V);
}

// Rounds Kept (the top 64 bits) with the next bit and whether anything below it is set.
TExtended RoundHalfEven(bool Negative, std::uint64_t Kept, bool Half, bool Sticky, int Exponent) {
  if (Half && (Sticky || (Kept & 1) != 0)) {
    ++Kept;
    // The carry left all 64 bits: all ones plus one is 2^64, stored as 2^63 with the exponent
    // raised by one.
    if (Kept == 0) {
      Kept = std::uint64_t{1} << 63;
      ++Exponent;
    }
  }
  return TExtended{Negative, Kept, Exponent};
}

TExtended Divide(std::int64_t A, std::int64_t B) {
  const bool negative = (A < 0) != (B < 0);
  const std::uint64_t a = Magnitude(A);
  const std::uint64_t b = Magnitude(B);
  if (a == 0) return TExtended{};
  // Digits of a / b from the top: the integer part, then one fraction bit per step.
  std::uint64_t integer = a / b;
  std::uint64_t rest = a % b;
  std::uint64_t kept = 0;
  int bits = 0;
  int exponent = 0;
  if (integer != 0) {
    bits = static_cast<int>(std::bit_width(integer));
    // Normalises so the top bit is set. For example, 5 / 1 gives bits 3, kept 5 x 2^61 and
    // exponent -61, which is 5.
    kept = integer << (64 - bits);
    exponent = bits - 64;
  }
  auto nextBit = [&]() {
    rest <<= 1;
    if (rest >= b) {
      rest -= b;
      return true;
    }
    return false;
  };
  int fractionBits = 0;
  while (bits < 64) {
    const bool bit = nextBit();
    ++fractionBits;
    // Leading zero fraction bits are skipped but still counted. For 1 / 3 the first bit is 0, so
    // 65 bits are read and the exponent becomes -65.
    if (bits == 0 && !bit) continue;
    kept |= static_cast<std::uint64_t>(bit) << (63 - bits);
    ++bits;
  }
  if (integer == 0) exponent = -fractionBits;
  const bool half = nextBit();
  return RoundHalfEven(negative, kept, half, rest != 0, exponent);
}

TExtended Multiply(const TExtended& X, std::int64_t C) {
  const std::uint64_t c = Magnitude(C);
  if (X.Mantissa == 0 || c == 0) return TExtended{};
  const bool negative = X.Negative != (C < 0);
  // Mantissa x c = High x 2^32 + Low, High < 2^64.
  const std::uint64_t t1 = (X.Mantissa & 0xFFFFFFFFu) * c;
  const std::uint64_t t2 = (X.Mantissa >> 32) * c;
  const std::uint64_t high = t2 + (t1 >> 32);
  const std::uint64_t low = t1 & 0xFFFFFFFFu;
  const int width = 32 + static_cast<int>(std::bit_width(high));
  const int shift = width - 64;
  if (shift <= 0) {
    const std::uint64_t exact = (high << 32) | low;
    return TExtended{negative, exact << -shift, X.Exponent + shift};
  }
  // shift is 1..32: keep the top 64 bits of High:Low.
  const std::uint64_t kept = shift == 32 ? high : (high << (32 - shift)) | (low >> shift);
  const std::uint64_t dropped = shift == 32 ? low : low & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t halfBit = std::uint64_t{1} << (shift - 1);
  return RoundHalfEven(negative, kept, (dropped & halfBit) != 0, (dropped & (halfBit - 1)) != 0,
                       X.Exponent + shift);
}

std::int64_t Trunc(const TExtended& X) {
  std::uint64_t magnitude;
  if (X.Exponent >= 0) {
    magnitude = X.Mantissa << X.Exponent;
  } else if (X.Exponent <= -64) {
    magnitude = 0;
  } else {
    magnitude = X.Mantissa >> -X.Exponent;
  }
  const auto value = static_cast<std::int64_t>(magnitude);
  return X.Negative ? -value : value;
}

}  // namespace

std::int64_t TruncQuotientTimes(std::int64_t A, std::int64_t B, std::int64_t C) {
  return Trunc(Multiply(Divide(A, B), C));
}

}  // namespace dorv::skin::test

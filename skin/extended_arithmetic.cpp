/*
 * Saves, sets and restores the x87 control word for TExtendedPrecisionScope, and limits and rounds
 * long double values. Each conversion is passed through Settle, so it runs under the control word
 * in force.
 */
#include "skin/extended_arithmetic.h"

#include <cmath>

namespace dorv::skin {

namespace {
// Precision control 11 (64-bit mantissa), rounding control 00 (nearest), all six exceptions
// masked; bit 6 is reserved and reads as 1.
constexpr std::uint16_t kExtendedNearest = 0x037F;
}  // namespace

std::uint16_t TExtendedPrecisionScope::ControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}

void TExtendedPrecisionScope::SetControlWord(std::uint16_t Value) {
  asm volatile("fldcw %0" : : "m"(Value) : "memory");
}

TExtendedPrecisionScope::TExtendedPrecisionScope() : FSaved(ControlWord()) {
  SetControlWord(kExtendedNearest);
}

TExtendedPrecisionScope::~TExtendedPrecisionScope() {
  SetControlWord(FSaved);
}

long double LimitExtended(long double Value, std::int64_t Low, std::int64_t High) {
  // With a 64-bit mantissa every int64 converts to long double exactly, so the comparisons with
  // the limits involve no rounding.
  const long double low = Extended(Low);
  const long double high = Extended(High);
  if (Value < low) return low;
  if (Value > high) return high;
  return Value;
}

std::int64_t RoundExtended(long double Value) {
  // llrint rounds by the current rounding mode. Inside a scope that mode is nearest-even, so 2.5
  // gives 2 and 3.5 gives 4.
  return Settle(static_cast<std::int64_t>(std::llrint(Settle(Value))));
}

}  // namespace dorv::skin

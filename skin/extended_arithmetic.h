#pragma once
// 80-bit extended arithmetic that gives the same bits on every build: x87 long double at 64-bit
// precision with rounding to nearest, whatever the thread's control word says. Windows starts new
// threads at 53-bit precision (seen under Wine: 0x27F in a new thread, 0x37F on the main thread
// of a MinGW program), and some libraries lower it further while they are loaded.

#include <cstdint>
#include <limits>

namespace dorv::skin {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the widths and positions are defined in x87 extended precision");

// Holds the x87 control word at 64-bit precision, round to nearest, all exceptions masked, and
// puts the caller's word back when it ends.
class TExtendedPrecisionScope {
 public:
  TExtendedPrecisionScope();
  ~TExtendedPrecisionScope();
  TExtendedPrecisionScope(const TExtendedPrecisionScope&) = delete;
  TExtendedPrecisionScope& operator=(const TExtendedPrecisionScope&) = delete;

  static std::uint16_t ControlWord();
  static void SetControlWord(std::uint16_t Value);

 private:
  std::uint16_t FSaved;
};

// Passes a value through memory in its own format. It rounds a double that the x87 holds wider,
// and it orders the arithmetic after the control word was set: the compiler keeps volatile
// assembly in order and cannot compute with a value before the statement that yields it.
template <class T>
inline T Settle(T Value) {
  asm volatile("" : "+m"(Value));
  return Value;
}

inline long double Extended(std::int64_t Value) {
  return Settle(static_cast<long double>(Value));
}

// Toward zero; the value must lie within +-2^63.
inline std::int64_t TruncExtended(long double Value) {
  return Settle(static_cast<std::int64_t>(Settle(Value)));
}

// Value limited to [Low, High] before rounding: rounding is monotone, so limits applied to the
// rounded integer give the same answer, and nothing outside the 64-bit range is ever converted.
long double LimitExtended(long double Value, std::int64_t Low, std::int64_t High);

// To nearest, ties to even (the control word's rounding); |Value| < 2^63.
std::int64_t RoundExtended(long double Value);

}  // namespace dorv::skin

#pragma once
// An exact model of x87 extended arithmetic in plain 64-bit integers, independent of any
// floating-point unit: binary long division and multiplication, rounded to a 64-bit mantissa with
// ties to even.

#include <cstdint>

namespace dorv::skin::test {

// Trunc((A / B) x C) with the quotient and the product each rounded to 64 bits of mantissa.
// |A|, |B| < 2^34, B != 0, |C| < 2^32.
std::int64_t TruncQuotientTimes(std::int64_t A, std::int64_t B, std::int64_t C);

}  // namespace dorv::skin::test

#pragma once
// Exact integer scaling for positions built from 32-bit edges, whose products need more than
// 64 bits.

#include <cstdint>

namespace dorv::raster {

struct TQuotient {
  std::uint64_t Quotient = 0;
  std::uint64_t Remainder = 0;
};

// a·b divided by c, exact for any b, provided a < c <= 2^63: the remainder is carried bit by
// bit, so no intermediate needs more than 64 bits.
constexpr TQuotient MulDiv(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
  TQuotient r;
  for (int bit = 63; bit >= 0; --bit) {
    r.Quotient <<= 1;
    r.Remainder <<= 1;
    if (r.Remainder >= c) {
      r.Remainder -= c;
      ++r.Quotient;
    }
    if (((b >> bit) & 1u) != 0) {
      r.Remainder += a;
      if (r.Remainder >= c) {
        r.Remainder -= c;
        ++r.Quotient;
      }
    }
  }
  return r;
}

}  // namespace dorv::raster

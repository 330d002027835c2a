#pragma once
// The destination rectangle of a scaled transfer after the cut of its source rectangle to the
// source bitmap, in 128-bit integers: a model for checks, independent of the 64-bit code.

#include <cstdint>

#include "raster/geometry.h"

// 128-bit integers are a feature of 64-bit targets only.
#if defined(__SIZEOF_INT128__)
#define DORV_HAS_INT128 1

namespace dorv::raster::testing {

// DstRect and SrcRect are not empty, and SrcRect meets the Width x Height source.
inline TRect CutDestination(const TRect& dst, const TRect& src, std::int32_t width,
                            std::int32_t height) {
  __extension__ typedef __int128 TInt128;
  const TInt128 sw = TInt128{src.Right} - src.Left, sh = TInt128{src.Bottom} - src.Top;
  const TInt128 dw = TInt128{dst.Right} - dst.Left, dh = TInt128{dst.Bottom} - dst.Top;
  const auto ceilDiv = [](TInt128 a, TInt128 b) { return (a + b - 1) / b; };
  const auto over = [](TInt128 v) { return v > 0 ? v : TInt128{0}; };
  const TInt128 left = dst.Left + ceilDiv(over(-TInt128{src.Left}) * dw, sw);
  const TInt128 top = dst.Top + ceilDiv(over(-TInt128{src.Top}) * dh, sh);
  const TInt128 right = dst.Right - over(TInt128{src.Right} - width) * dw / sw;
  const TInt128 bottom = dst.Bottom - over(TInt128{src.Bottom} - height) * dh / sh;
  return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
          static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
}

}  // namespace dorv::raster::testing

#endif

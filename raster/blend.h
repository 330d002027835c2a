#pragma once
// The integer blend arithmetic. Every blend rounds with a bias of 128 and a shift by 8; the row
// functions run on the fastest kernel this processor offers, and every kernel gives exactly the
// values of the scalar arithmetic below.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "raster/color32.h"

namespace dorv::raster {

namespace detail {

// B.c <- (256 B.c + 128 + W (F.c - B.c)) >> 8 on each of the four channels. The sum is
// B.c (256 - W) + W F.c + 128, which lies in 0..65408 for W in 0..255.
constexpr TColor32 MixChannels(TColor32 F, TColor32 B, std::uint32_t W) {
  TColor32 result = 0;
  for (unsigned shift = 0; shift < 32; shift += 8) {
    const std::uint32_t b = (B >> shift) & 0xFFu;
    const std::uint32_t f = (F >> shift) & 0xFFu;
    const std::uint32_t c = (b * (256u - W) + W * f + 128u) >> 8;
    result |= c << shift;
  }
  return result;
}

// Master alpha above 255 counts as 255.
constexpr std::uint32_t ExWeight(std::uint32_t alpha, std::uint32_t masterAlpha) {
  return ((std::min(masterAlpha, 255u) + 1u) * alpha) >> 8;
}

}  // namespace detail

constexpr TColor32 BlendPixel(TColor32 F, TColor32 B) {
  const std::uint32_t fa = F >> 24;
  if (fa == 0) return B;
  if (fa == 255) return F;
  return detail::MixChannels(F, B, fa);
}

// M is the master alpha, 0..255. There is no copy shortcut at full weight.
constexpr TColor32 BlendPixelEx(TColor32 F, TColor32 B, std::uint32_t M) {
  const std::uint32_t fa = F >> 24;
  if (fa == 0) return B;
  const std::uint32_t w = detail::ExWeight(fa, M);
  if (w == 0) return B;
  return detail::MixChannels(F, B, w);
}

// W is a given weight, 0..255.
constexpr TColor32 CombinePixel(TColor32 F, TColor32 B, std::uint32_t W) {
  if (W == 0) return B;
  if (W >= 255) return F;
  return detail::MixChannels(F, B, W);
}

// One pixel of BlendRow: an "over" in which the foreground's contribution and the background's
// loss are rounded separately, with no shortcut for any alpha.
constexpr TColor32 BlendRowPixel(TColor32 F, TColor32 D) {
  const std::uint32_t fa = F >> 24;
  TColor32 result = 0;
  for (unsigned shift = 0; shift < 24; shift += 8) {
    const std::uint32_t f = (F >> shift) & 0xFFu;
    const std::uint32_t d = (D >> shift) & 0xFFu;
    const std::uint32_t c = std::min(255u, d + ((f * fa + 128u) >> 8) - ((d * fa + 128u) >> 8));
    result |= c << shift;
  }
  const std::uint32_t da = D >> 24;
  const std::uint32_t a = std::min(255u, da + fa - ((da * fa + 128u) >> 8));
  return result | (a << 24);
}

// Rows of Count pixels; Src and Dst may be the same row but must not overlap otherwise.
void BlendRow(const TColor32* Src, TColor32* Dst, std::size_t Count);
void BlendRowEx(const TColor32* Src, TColor32* Dst, std::size_t Count, std::uint32_t M);
// CombinePixel(F, Dst[i], W) for each pixel of the row.
void CombineRow(TColor32 F, TColor32* Dst, std::size_t Count, std::uint32_t W);

}  // namespace dorv::raster

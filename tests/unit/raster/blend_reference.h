/*
 * Spells out each blend rule per channel in plain integer arithmetic, as the reference the blend
 * primitives and every kernel are compared with. Channels are read and packed through Channel and
 * FromChannels; the pixel functions add the alpha shortcuts to RefMix, and RefBlendRowPixel uses a
 * separate rounded, clamped form.
 */
#pragma once
// The blend formulas written out plainly, channel by channel, as the reference every primitive
// and every kernel is compared with.

#include <algorithm>
#include <cstdint>

#include "raster/color32.h"

namespace dorv::raster::testing {

inline std::uint32_t Channel(TColor32 c, int i) {
  return (c >> (8 * i)) & 0xFF;
}

inline TColor32 FromChannels(const std::uint32_t (&c)[4]) {
  return c[0] | (c[1] << 8) | (c[2] << 16) | (c[3] << 24);
}

// (256 B.c + 128 + W (F.c - B.c)) >> 8, in signed arithmetic.
inline std::uint32_t RefMix(std::uint32_t f, std::uint32_t b, std::uint32_t w) {
  // Signed because F.c - B.c can be negative: f 0, b 255, w 128 gives 65280 + 128 - 32640 = 32768,
  // shifted to 128.
  const int value = 256 * static_cast<int>(b) + 128 +
                    static_cast<int>(w) * (static_cast<int>(f) - static_cast<int>(b));
  return static_cast<std::uint32_t>(value >> 8);
}

inline TColor32 RefMixPixel(TColor32 F, TColor32 B, std::uint32_t W) {
  std::uint32_t c[4];
  for (int i = 0; i < 4; ++i) c[i] = RefMix(Channel(F, i), Channel(B, i), W);
  return FromChannels(c);
}

inline TColor32 RefBlendPixel(TColor32 F, TColor32 B) {
  const std::uint32_t fa = F >> 24;
  if (fa == 0) return B;
  if (fa == 255) return F;
  return RefMixPixel(F, B, fa);
}

inline TColor32 RefBlendPixelEx(TColor32 F, TColor32 B, std::uint32_t M) {
  const std::uint32_t fa = F >> 24;
  if (fa == 0) return B;
  // M 255 keeps w = Fa with no copy at full weight, so white over 0 gives (128 + 255 * 255) >> 8 =
  // 254; M 0 makes w 0 for every Fa.
  const std::uint32_t w = ((M + 1) * fa) >> 8;
  if (w == 0) return B;
  return RefMixPixel(F, B, w);
}

inline TColor32 RefCombinePixel(TColor32 F, TColor32 B, std::uint32_t W) {
  if (W == 0) return B;
  if (W == 255) return F;
  return RefMixPixel(F, B, W);
}

inline std::uint32_t Clamp255(int v) {
  return static_cast<std::uint32_t>(std::clamp(v, 0, 255));
}

inline TColor32 RefBlendRowPixel(TColor32 F, TColor32 D) {
  const int fa = static_cast<int>(F >> 24);
  std::uint32_t c[4];
  for (int i = 0; i < 3; ++i) {
    const int f = static_cast<int>(Channel(F, i));
    const int d = static_cast<int>(Channel(D, i));
    c[i] = Clamp255(d + ((f * fa + 128) >> 8) - ((d * fa + 128) >> 8));
  }
  const int da = static_cast<int>(D >> 24);
  // The sum can pass 255: opaque over opaque gives 255 + 255 - 254 = 256, clamped to 255.
  c[3] = Clamp255(da + fa - ((da * fa + 128) >> 8));
  return FromChannels(c);
}

}  // namespace dorv::raster::testing

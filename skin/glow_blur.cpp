#include "skin/glow_blur.h"

#include <algorithm>
#include <vector>

namespace dorv::skin {
namespace {

// One pass over Count samples Step bytes apart: each becomes the window mean of the samples as
// they were before the pass. Scratch holds that copy.
void BlurLine(std::uint8_t* Line, std::int32_t Count, std::ptrdiff_t Step, std::int32_t Radius,
              std::vector<std::int32_t>& Scratch) {
  Scratch.resize(static_cast<std::size_t>(Count));
  for (std::int32_t i = 0; i < Count; ++i) Scratch[static_cast<std::size_t>(i)] = Line[i * Step];
  const auto at = [&](std::int64_t i) {
    return Scratch[static_cast<std::size_t>(std::clamp<std::int64_t>(i, 0, Count - 1))];
  };
  const std::int64_t span = 2 * std::int64_t{Radius} + 1;
  // The first window: Radius copies of the first sample, the samples 0..Radius, and the last
  // sample for every position of the window past the end.
  const std::int64_t inside = std::min<std::int64_t>(Radius, Count - 1);
  std::int64_t sum = std::int64_t{Radius} * at(0) + (Radius - inside) * at(Count - 1);
  for (std::int64_t k = 0; k <= inside; ++k) sum += at(k);
  for (std::int32_t i = 0; i < Count; ++i) {
    Line[i * Step] = static_cast<std::uint8_t>(sum / span);
    sum += at(std::int64_t{i} + Radius + 1) - at(std::int64_t{i} - Radius);
  }
}

}  // namespace

void BoxBlur(const TRgb24View& Image, std::int32_t Radius, std::int32_t Passes) {
  if (Radius < 1 || Image.Bits == nullptr || Image.Width <= 0 || Image.Height <= 0) return;
  std::vector<std::int32_t> scratch;
  const std::int32_t horizontal = std::max(0, Passes);
  const std::int32_t vertical = std::max(0, Passes + 1);
  for (std::int32_t y = 0; y < Image.Height; ++y) {
    std::uint8_t* row = Image.Bits + static_cast<std::ptrdiff_t>(y) * Image.Stride;
    for (std::int32_t pass = 0; pass < horizontal; ++pass)
      for (std::int32_t c = 0; c < 3; ++c) BlurLine(row + c, Image.Width, 3, Radius, scratch);
  }
  for (std::int32_t x = 0; x < Image.Width; ++x) {
    std::uint8_t* column = Image.Bits + static_cast<std::ptrdiff_t>(x) * 3;
    for (std::int32_t pass = 0; pass < vertical; ++pass)
      for (std::int32_t c = 0; c < 3; ++c)
        BlurLine(column + c, Image.Height, Image.Stride, Radius, scratch);
  }
  for (std::int32_t y = 0; y < Image.Height; ++y) {
    std::uint8_t* p = Image.Bits + static_cast<std::ptrdiff_t>(y) * Image.Stride;
    for (std::int32_t x = 0; x < Image.Width; ++x, p += 3) {
      const auto grey = static_cast<std::uint8_t>((p[0] + p[1] + p[2]) / 3);
      p[0] = p[1] = p[2] = grey;
    }
  }
}

void TintTowardsLight(const TRgb24View& Background, const TRgb24View& Mask, std::uint8_t Red,
                      std::uint8_t Green, std::uint8_t Blue, std::int64_t Times) {
  if (Background.Bits == nullptr || Mask.Bits == nullptr) return;
  const std::int32_t light[3] = {Blue, Green, Red};
  // Every pass moves each channel toward a fixed point and never past it, so once a pass changes
  // nothing no later pass will: a huge radius costs at most a few hundred passes.
  for (std::int64_t pass = 0; pass < Times; ++pass) {
    bool changed = false;
    for (std::int32_t y = 0; y < Background.Height; ++y) {
      std::uint8_t* g = Background.Bits + static_cast<std::ptrdiff_t>(y) * Background.Stride;
      const std::uint8_t* m = Mask.Bits + static_cast<std::ptrdiff_t>(y) * Mask.Stride;
      for (std::int32_t x = 0; x < Background.Width; ++x, g += 3, m += 3) {
        const std::int32_t weight = m[0];
        for (std::int32_t c = 0; c < 3; ++c) {
          // An arithmetic shift rounds toward minus infinity, as the floor asks.
          const std::int32_t value = light[c] + (((g[c] - light[c]) * weight) >> 8);
          changed |= value != g[c];
          g[c] = static_cast<std::uint8_t>(value);
        }
      }
    }
    if (!changed) return;
  }
}

}  // namespace dorv::skin

#include "skin/glow_blur.h"

#include <algorithm>
#include <vector>

namespace dorv::skin {
namespace {

// sum div span for every window sum a pass can meet (at most 255 per sample), when that table
// is small; empty otherwise. A table lookup is much cheaper than a division.
std::vector<std::uint8_t> QuotientTable(std::int64_t Span) {
  std::vector<std::uint8_t> table;
  if (Span > 1024) return table;
  table.resize(static_cast<std::size_t>(Span * 255 + 1));
  for (std::size_t sum = 0; sum < table.size(); ++sum)
    table[sum] = static_cast<std::uint8_t>(static_cast<std::int64_t>(sum) / Span);
  return table;
}

// One box pass along Count lines at once: Source holds Length samples of every line, Count
// apart (sample i of line j at i * Count + j); each becomes the mean of the 2 * Radius + 1
// samples around it in the same line, clamped at the ends, written to Target(i)[j]. Working on
// all lines together keeps the inner loop on neighbouring memory.
template <typename TTarget>
void BoxPass(const std::uint8_t* Source, std::int32_t Length, std::int32_t Count,
             std::int32_t Radius, const std::vector<std::uint8_t>& Quotients,
             std::vector<std::int64_t>& Sums, const TTarget& Target) {
  const auto line = [&](std::int64_t i) {
    return Source + static_cast<std::ptrdiff_t>(std::clamp<std::int64_t>(i, 0, Length - 1)) * Count;
  };
  const std::int64_t span = 2 * std::int64_t{Radius} + 1;
  // The first window: Radius copies of the first sample, samples 0..inside, and the last sample
  // once for every position of the window past the end.
  const std::int64_t inside = std::min<std::int64_t>(Radius, Length - 1);
  Sums.assign(static_cast<std::size_t>(Count), 0);
  for (std::int32_t j = 0; j < Count; ++j)
    Sums[static_cast<std::size_t>(j)] =
        std::int64_t{Radius} * line(0)[j] + (Radius - inside) * line(Length - 1)[j];
  for (std::int64_t k = 0; k <= inside; ++k) {
    const std::uint8_t* s = line(k);
    for (std::int32_t j = 0; j < Count; ++j) Sums[static_cast<std::size_t>(j)] += s[j];
  }
  for (std::int32_t i = 0; i < Length; ++i) {
    std::uint8_t* out = Target(i);
    const std::uint8_t* entering = line(std::int64_t{i} + Radius + 1);
    const std::uint8_t* leaving = line(std::int64_t{i} - Radius);
    if (!Quotients.empty()) {
      for (std::int32_t j = 0; j < Count; ++j) {
        std::int64_t& sum = Sums[static_cast<std::size_t>(j)];
        out[j] = Quotients[static_cast<std::size_t>(sum)];
        sum += entering[j] - leaving[j];
      }
    } else {
      for (std::int32_t j = 0; j < Count; ++j) {
        std::int64_t& sum = Sums[static_cast<std::size_t>(j)];
        out[j] = static_cast<std::uint8_t>(sum / span);
        sum += entering[j] - leaving[j];
      }
    }
  }
}

}  // namespace

void BoxBlur(const TRgb24View& Image, std::int32_t Radius, std::int32_t Passes) {
  if (Radius < 1 || Image.Bits == nullptr || Image.Width <= 0 || Image.Height <= 0) return;
  const std::int32_t w = Image.Width;
  const std::int32_t h = Image.Height;
  const std::int32_t rowBytes = w * 3;
  // All sums of one pass come from the picture as it was before the pass: a packed copy.
  std::vector<std::uint8_t> before(static_cast<std::size_t>(rowBytes) *
                                   static_cast<std::size_t>(h));
  std::vector<std::int64_t> sums;
  const std::vector<std::uint8_t> quotients = QuotientTable(2 * std::int64_t{Radius} + 1);
  const auto row = [&](std::int32_t y) {
    return Image.Bits + static_cast<std::ptrdiff_t>(y) * Image.Stride;
  };
  const auto snapshot = [&] {
    for (std::int32_t y = 0; y < h; ++y)
      std::copy_n(row(y), rowBytes, before.data() + static_cast<std::ptrdiff_t>(y) * rowBytes);
  };
  // Along each row the three channels are three lines, interleaved.
  for (std::int32_t pass = 0; pass < std::max(0, Passes); ++pass) {
    snapshot();
    for (std::int32_t y = 0; y < h; ++y) {
      std::uint8_t* target = row(y);
      BoxPass(before.data() + static_cast<std::ptrdiff_t>(y) * rowBytes, w, 3, Radius, quotients,
              sums, [&](std::int32_t x) { return target + static_cast<std::ptrdiff_t>(x) * 3; });
    }
  }
  // Down the columns every byte of a row is a line of its own.
  for (std::int32_t pass = 0; pass < std::max(0, Passes + 1); ++pass) {
    snapshot();
    BoxPass(before.data(), h, rowBytes, Radius, quotients, sums, row);
  }
  for (std::int32_t y = 0; y < h; ++y) {
    std::uint8_t* p = row(y);
    for (std::int32_t x = 0; x < w; ++x, p += 3) {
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

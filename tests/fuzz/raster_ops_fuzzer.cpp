// Random sequences of raster operations on a few small bitmaps, with arbitrary coordinates, sizes,
// draw modes, master alpha and clip rectangles. Each bitmap's pixels sit between guard words of
// its own backend; after every operation the guards must be intact, no other bitmap may have
// changed, and the target may have changed only inside the area the operation is clipped to.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "raster/bitmap32.h"
#include "raster/recording_text.h"
#include "raster/transformation.h"
#include "tests/unit/raster/stretch_model.h"

namespace dorv::raster {
namespace {

// Sixteen words on each side of the pixels, so a write that runs up to sixteen pixels past either
// end of a bitmap lands in memory CheckGuards inspects.
constexpr std::size_t kGuardWords = 16;
constexpr TColor32 kGuard = 0xDEADBEEF;

// Writing to stderr and aborting makes libFuzzer record a crash and keep the input that led to it.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "raster fuzzer: %s\n", what);
  std::abort();
}

// Plain memory with guard words before and after the pixels.
class TGuardedBackend final : public TCustomBackend {
 public:
  // Release runs first, so every resize also checks the guards of the store it drops. The count is
  // formed in size_t, not in 32-bit arithmetic. For 3 x 2 the store holds 6 + 32 = 38 words, and
  // the pixels are indices 16 to 21. For a 0-pixel size the returned pointer lands on the first
  // trailing guard, so any write there is caught.
  TColor32* Allocate(std::int32_t Width, std::int32_t Height) override {
    Release();
    const auto count = static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height);
    FStore.assign(count + 2 * kGuardWords, 0);
    std::fill_n(FStore.begin(), kGuardWords, kGuard);
    std::fill_n(FStore.end() - kGuardWords, kGuardWords, kGuard);
    return FStore.data() + kGuardWords;
  }
  // The guards are checked before the store is cleared, so an overrun is reported when the memory
  // is given back as well as after each step.
  void Release() override {
    CheckGuards();
    FStore.clear();
  }
  // No handle, no device copies and a recording text renderer keep every operation in memory, with
  // no platform drawing.
  void* Handle() const override { return nullptr; }
  ITextRenderer& Text() override { return FText; }
  bool CopyToDevice(void*, std::int32_t, std::int32_t) override { return false; }
  bool StretchToDevice(void*, const TRect&, const TRect&) override { return false; }
  bool StretchFromDevice(void*, const TRect&, const TRect&) override { return false; }

  void CheckGuards() const {
    // A store never allocated, or already released, has nothing to check.
    if (FStore.empty()) return;
    const bool intact = std::all_of(FStore.begin(), FStore.begin() + kGuardWords,
                                    [](TColor32 v) { return v == kGuard; }) &&
                        std::all_of(FStore.end() - kGuardWords, FStore.end(),
                                    [](TColor32 v) { return v == kGuard; });
    if (!intact) Fail("a guard word changed");
  }

 private:
  std::vector<TColor32> FStore;
  TRecordingTextRenderer FText;
};

// Guards points into the backend that Bitmap owns; it is kept so the checks can reach it, and it
// is valid only while Bitmap lives.
struct TGuardedBitmap {
  TGuardedBackend* Guards;
  std::unique_ptr<TBitmap32> Bitmap;
};

TGuardedBitmap MakeBitmap() {
  // The raw pointer is taken before the backend is moved into the bitmap, which then owns it.
  auto backend = std::make_unique<TGuardedBackend>();
  TGuardedBackend* guards = backend.get();
  return {guards, std::make_unique<TBitmap32>(std::move(backend))};
}

// The copy is row-major, Width x Height words; an empty bitmap gives an empty vector, so two empty
// snapshots compare equal.
std::vector<TColor32> Pixels(const TCustomBitmap32& b) {
  if (b.Empty()) return {};
  return {b.Bits(), b.Bits() + static_cast<std::ptrdiff_t>(b.Width()) * b.Height()};
}

// Coordinates: mostly near the bitmaps, sometimes at the ends of the range, sometimes anything.
std::int32_t Coordinate(FuzzedDataProvider& data) {
  // Selector values 2 and 3 both reach the default, so half the time a coordinate stays within 20
  // of the 0 to 12 sizes the bitmaps have.
  switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return data.PickValueInArray({INT_MIN, INT_MIN + 1, -1, 0, INT_MAX - 1, INT_MAX});
    case 1:
      return data.ConsumeIntegral<std::int32_t>();
    default:
      return data.ConsumeIntegralInRange(-20, 20);
  }
}

TRect Rect(FuzzedDataProvider& data) {
  // Right and bottom are drawn independently of left and top, so the rectangle may be inverted or
  // empty.
  const std::int32_t left = Coordinate(data), top = Coordinate(data);
  return {left, top, Coordinate(data), Coordinate(data)};
}

TColor32 Color(FuzzedDataProvider& data) {
  // Alpha is taken from the edges around 0, 128 and 255; 256 means an arbitrary 32-bit colour is
  // taken instead. For example, 128 with rgb 0x123456 gives 0x80123456.
  const TColor32 alpha = data.PickValueInArray({0u, 1u, 127u, 128u, 254u, 255u, 256u});
  const TColor32 rgb = data.ConsumeIntegral<std::uint32_t>() & 0x00FFFFFFu;
  return alpha > 255 ? data.ConsumeIntegral<std::uint32_t>() : (alpha << 24) | rgb;
}

TRect Inclusive(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                const TRect& clip) {
  // Two inclusive points in either order become a half-open rectangle, in 64 bits so that INT_MAX
  // + 1 does not overflow. For example, x from 5 to 2 on row 3 gives {2, 3, 6, 4} before clipping.
  return ClipWideRect(
      {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1}, clip);
}

// What a same-size transfer of SrcRect of Src placed at (X, Y) may change in Dst.
TRect BlockArea(const TCustomBitmap32& dst, std::int32_t x, std::int32_t y,
                const TCustomBitmap32& src, const TRect& srcRect) {
  // Only the part of srcRect inside src is copied, and it moves by the same offset as srcRect's
  // corner. For example, srcRect {-2, 0, 4, 3} on a 3 x 3 src gives cut {0, 0, 3, 3}; at x = 5 it
  // lands at column 5 + 0 + 2 = 7.
  const TRect cut = IntersectRect(srcRect, src.BoundsRect());
  if (cut.IsEmpty()) return {};
  const std::int64_t left = std::int64_t{x} + cut.Left - srcRect.Left;
  const std::int64_t top = std::int64_t{y} + cut.Top - srcRect.Top;
  return ClipWideRect({left, top, left + cut.Width(), top + cut.Height()}, dst.ClipRect());
}

// What a scaled transfer of SrcRect of Src into DstRect may change in Dst.
TRect StretchArea(const TCustomBitmap32& dst, const TRect& dstRect, const TCustomBitmap32& src,
                  const TRect& srcRect) {
  // When either rectangle is empty, or no source pixel is inside src, nothing may change.
  // Otherwise the shared stretch model gives the part of dstRect fed by the surviving source, and
  // that part is limited to dst's clip.
  if (dstRect.IsEmpty() || srcRect.IsEmpty() || IntersectRect(srcRect, src.BoundsRect()).IsEmpty())
    return {};
  return IntersectRect(testing::CutDestination(dstRect, srcRect, src.Width(), src.Height()),
                       dst.ClipRect());
}

void Step(FuzzedDataProvider& data, std::vector<TGuardedBitmap>& bitmaps) {
  // Target and other are chosen independently, so a bitmap is sometimes drawn onto itself.
  const std::size_t target = data.ConsumeIntegralInRange<std::size_t>(0, bitmaps.size() - 1);
  const std::size_t other = data.ConsumeIntegralInRange<std::size_t>(0, bitmaps.size() - 1);
  TBitmap32& dst = *bitmaps[target].Bitmap;
  TBitmap32& src = *bitmaps[other].Bitmap;
  std::vector<std::vector<TColor32>> before;
  for (const TGuardedBitmap& b : bitmaps) before.push_back(Pixels(*b.Bitmap));
  // Both rectangles are read before the operation, because the check must use the bounds and clip
  // in force when it drew, even after case 0 changes the clip.
  const TRect bounds = dst.BoundsRect();
  const TRect clip = dst.ClipRect();
  // The part of dst the operation may change, or the whole of it for operations that change its
  // size or every pixel.
  TRect area;
  bool whole = false;
  // Pixels of the area that must all end up as this value, when the operation fixes them.
  bool exact = false;
  TColor32 value = 0;

  switch (data.ConsumeIntegralInRange(0, 16)) {
    case 0:
      // A change of clip alone leaves the area empty, so no pixel of dst may change.
      dst.SetClipRect(Rect(data));
      break;
    case 1:
      whole = true;
      // Negative sizes are included on purpose. The pixels may be reallocated, so only the guards
      // are checked.
      dst.SetSize(data.ConsumeIntegralInRange(-2, 12), data.ConsumeIntegralInRange(-2, 12));
      break;
    case 2: {
      const TRect r = Rect(data);
      value = Color(data);
      dst.FillRect(r.Left, r.Top, r.Right, r.Bottom, value);
      // The plain fill ignores the clip, so its area is bounded by the bitmap and not by the clip
      // rectangle.
      area = IntersectRect(r, bounds);
      exact = true;
      break;
    }
    case 3: {
      const TRect r = Rect(data);
      value = Color(data);
      dst.FillRectS(r.Left, r.Top, r.Right, r.Bottom, value);
      // The S variant honours the clip rectangle.
      area = IntersectRect(r, clip);
      exact = true;
      break;
    }
    case 4: {
      const TRect r = Rect(data);
      // The T variants blend, so only the area is checked and not the resulting value.
      dst.FillRectT(r.Left, r.Top, r.Right, r.Bottom, Color(data));
      area = IntersectRect(r, bounds);
      break;
    }
    case 5: {
      const TRect r = Rect(data);
      dst.FillRectTS(r.Left, r.Top, r.Right, r.Bottom, Color(data));
      area = IntersectRect(r, clip);
      break;
    }
    case 6: {
      const TRect r = Rect(data);
      dst.FrameRectS(r.Left, r.Top, r.Right, r.Bottom, Color(data));
      area = IntersectRect(r, clip);
      break;
    }
    case 7: {
      const std::int32_t x1 = Coordinate(data), y = Coordinate(data), x2 = Coordinate(data);
      // The line covers x1 to x2 inclusive, in either order.
      dst.HorzLineTS(x1, y, x2, Color(data));
      area = Inclusive(x1, y, x2, y, clip);
      break;
    }
    case 8: {
      const std::int32_t x = Coordinate(data), y1 = Coordinate(data), y2 = Coordinate(data);
      dst.VertLineTS(x, y1, y2, Color(data));
      area = Inclusive(x, y1, x, y2, clip);
      break;
    }
    case 9: {
      const TRect r = Rect(data);
      dst.LineAS(r.Left, r.Top, r.Right, r.Bottom, Color(data), data.ConsumeBool());
      // Each step of an anti-aliased line may also reach the next pixel across.
      area = Inclusive(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom),
                       std::int64_t{std::max(r.Left, r.Right)} + 1,
                       std::int64_t{std::max(r.Top, r.Bottom)} + 1, clip);
      break;
    }
    case 10: {
      const std::int32_t x = Coordinate(data), y = Coordinate(data);
      dst.SetPixelTS(x, y, Color(data));
      area = Inclusive(x, y, x, y, clip);
      break;
    }
    case 11: {
      const std::int32_t x = Coordinate(data), y = Coordinate(data);
      // Src may be dst itself here, since target and other can match.
      dst.Draw(x, y, &src);
      area = BlockArea(dst, x, y, src, src.BoundsRect());
      break;
    }
    case 12: {
      const std::int32_t x = Coordinate(data), y = Coordinate(data);
      const TRect srcRect = Rect(data);
      src.DrawTo(&dst, x, y, srcRect);
      area = BlockArea(dst, x, y, src, srcRect);
      break;
    }
    case 13: {
      const TRect dstRect = Rect(data), srcRect = Rect(data);
      // The scaled draw takes its area from StretchArea, which is checked against the shared
      // stretch model.
      dst.Draw(dstRect, srcRect, &src);
      area = StretchArea(dst, dstRect, src, srcRect);
      break;
    }
    case 14: {
      TAffineTransformation t;
      // The scale factors are arbitrary doubles. The transformed footprint is not modelled, so the
      // whole clip counts as the area.
      t.SrcRect = {static_cast<double>(Coordinate(data)), static_cast<double>(Coordinate(data)),
                   static_cast<double>(Coordinate(data)), static_cast<double>(Coordinate(data))};
      t.Translate(Coordinate(data), Coordinate(data));
      if (data.ConsumeBool()) {
        t.Scale(data.ConsumeFloatingPoint<double>(), data.ConsumeFloatingPoint<double>());
      }
      TransformBitmap(&dst, &src, t);
      area = clip;
      break;
    }
    case 15:
      // Only src's drawing state changes here, so every pixel of every bitmap must stay as it was.
      // Master alpha is sometimes outside 0 to 255.
      src.SetDrawMode(data.PickValueInArray({TDrawMode::dmOpaque, TDrawMode::dmBlend,
                                             TDrawMode::dmCustom, TDrawMode::dmTransparent}));
      src.SetMasterAlpha(data.ConsumeBool() ? data.ConsumeIntegralInRange(0u, 255u)
                                            : data.ConsumeIntegral<std::uint32_t>());
      src.SetOuterColor(Color(data));
      if (data.ConsumeBool()) {
        src.OnPixelCombine = [](TColor32 F, TColor32& B, TColor32 M) { B = (F ^ M) | 0xFF; };
      } else {
        src.OnPixelCombine = nullptr;
      }
      break;
    default:
      // Clear and ResetAlpha change every pixel, so only the guards are checked for the target.
      whole = true;
      if (data.ConsumeBool()) {
        dst.Clear(Color(data));
      } else {
        dst.ResetAlpha();
      }
      break;
  }

  // Guards are checked on every bitmap, including the whole-bitmap cases.
  for (std::size_t i = 0; i < bitmaps.size(); ++i) {
    bitmaps[i].Guards->CheckGuards();
    if (i == target && whole) continue;
    const TCustomBitmap32& b = *bitmaps[i].Bitmap;
    if (i != target) {
      if (Pixels(b) != before[i]) Fail("a bitmap that was not drawn on changed");
      continue;
    }
    for (std::int32_t y = 0; y < b.Height(); ++y) {
      for (std::int32_t x = 0; x < b.Width(); ++x) {
        const bool inside = x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
        const TColor32 now = b.Pixel(x, y);
        // The index uses the current width, which matches the snapshot because every size change
        // sets whole.
        if (!inside && now != before[i][static_cast<std::size_t>(y * b.Width() + x)])
          Fail("a pixel outside the clipped area changed");
        if (inside && exact && now != value) Fail("a filled pixel has another value");
      }
    }
  }
}

}  // namespace
}  // namespace dorv::raster

// Three bitmaps of 0 to 12 pixels a side. Each Step consumes at least one byte while any remain,
// so the loop ends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace dorv::raster;
  FuzzedDataProvider data(bytes, size);
  std::vector<TGuardedBitmap> bitmaps;
  for (int i = 0; i < 3; ++i) {
    bitmaps.push_back(MakeBitmap());
    TBitmap32& b = *bitmaps.back().Bitmap;
    b.SetSize(data.ConsumeIntegralInRange(0, 12), data.ConsumeIntegralInRange(0, 12));
    // ORing in x + y means that once the input is used up and values read as zero, pixels still
    // differ by position.
    for (std::int32_t y = 0; y < b.Height(); ++y)
      for (std::int32_t x = 0; x < b.Width(); ++x)
        b.SetPixel(x, y, data.ConsumeIntegral<std::uint32_t>() | static_cast<TColor32>(x + y));
  }
  while (data.remaining_bytes() > 0) Step(data, bitmaps);
  return 0;
}

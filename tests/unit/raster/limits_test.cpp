// Raster operations at the ends of the 32-bit range: every coordinate from a table of extreme
// values, each result checked pixel by pixel against a model computed in wider integers, so a
// wrapped coordinate shows as a wrong pixel and an overflow as a sanitizer report.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "raster/bitmap32.h"
#include "raster/blend.h"
#include "raster/exact_math.h"
#include "raster/transfer.h"
#include "raster/transformation.h"
#include "tests/unit/raster/stretch_model.h"

namespace dorv::raster {
namespace {

TEST(RasterLimits, PointInRectangleExcludesRightAndBottomEdges) {
  struct TCase {
    TRect R;
    std::int32_t X, Y;
    bool Inside;
  };
  // The rectangle {5, 5, 5, 9} has zero width, so no point lies inside it. The full-range
  // rectangle excludes INT_MAX because Right is exclusive.
  const TCase cases[] = {
      {{3, 4, 10, 20}, 3, 4, true},
      {{3, 4, 10, 20}, 9, 19, true},
      {{3, 4, 10, 20}, 10, 19, false},
      {{3, 4, 10, 20}, 9, 20, false},
      {{3, 4, 10, 20}, 2, 4, false},
      {{3, 4, 10, 20}, 3, 3, false},
      {{5, 5, 5, 9}, 5, 6, false},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, INT_MIN, -1, true},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, INT_MAX, 0, false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(c.R.Contains(c.X, c.Y), c.Inside) << c.X << "," << c.Y;
  }
}

#if defined(DORV_HAS_INT128)
using testing::CutDestination;
#endif

// Both ends of the int32 range and their neighbours, together with 0, 2 and 4, which fall at or
// inside the 6 x 5 target.
constexpr std::int32_t kExtremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 2, 4, INT_MAX - 1, INT_MAX};
// Destination: 6 x 5 with the clip one pixel inside on every side but the bottom.
constexpr std::int32_t kWidth = 6, kHeight = 5;
// Drawable pixels are columns 1..4 and rows 1..3, since Right and Bottom are exclusive.
constexpr TRect kClip{1, 1, 5, 4};

// x goes above bit 8 and y into the low byte, so every target pixel starts with its own opaque
// colour and any write to it shows. For example, (3, 2) is 0xFF000302.
TColor32 Background(std::int32_t x, std::int32_t y) {
  return 0xFF000000u | static_cast<TColor32>(x << 8 | y);
}

// Source pixel (x, y): opaque, red = x + 1, green = y + 1.
TColor32 SourcePixel(std::int32_t x, std::int32_t y) {
  // The + 1 keeps red and green nonzero, so source pixel (0, 0) differs from the 0 that
  // OverhangCutIsExact clears to. The colour also encodes its own coordinates for decoding in
  // CheckStretch.
  return 0xFF000000u | static_cast<TColor32>((x + 1) << 16 | (y + 1) << 8);
}

// Every target starts with the Background pattern and kClip set. SetPixel runs before SetClipRect,
// so the set-up writes reach all pixels.
struct TTarget : TBitmap32 {
  TTarget() {
    SetSize(kWidth, kHeight);
    for (std::int32_t y = 0; y < kHeight; ++y)
      for (std::int32_t x = 0; x < kWidth; ++x) SetPixel(x, y, Background(x, y));
    SetClipRect(kClip);
  }
};

struct TSource : TBitmap32 {
  TSource(std::int32_t width, std::int32_t height) {
    SetSize(width, height);
    for (std::int32_t y = 0; y < height; ++y)
      for (std::int32_t x = 0; x < width; ++x) SetPixel(x, y, SourcePixel(x, y));
  }
};

// Takes 64-bit coordinates so the models can compare against int32 extremes without overflow.
bool InClip(std::int64_t x, std::int64_t y) {
  return x >= kClip.Left && x < kClip.Right && y >= kClip.Top && y < kClip.Bottom;
}

// Inclusive of both ends, whichever of a and b is larger, matching runs given with their ends
// reversed.
bool Between(std::int64_t v, std::int64_t a, std::int64_t b) {
  return v >= std::min(a, b) && v <= std::max(a, b);
}

// Compares every pixel with Expected(x, y); stops at the first difference.
template <typename TExpected>
::testing::AssertionResult Matches(const TCustomBitmap32& bitmap, TExpected expected) {
  // Scans every pixel of the target size and names the first mismatch with both values in hex.
  for (std::int32_t y = 0; y < kHeight; ++y) {
    for (std::int32_t x = 0; x < kWidth; ++x) {
      if (bitmap.Pixel(x, y) != expected(x, y)) {
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << std::hex << bitmap.Pixel(x, y)
               << ", expected " << expected(x, y);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Four nested uses give 8^4 = 4096 combinations.
#define FOR_EACH_EXTREME(v) for (const std::int32_t v : kExtremes)

TEST(RasterLimits, FillsAtEveryExtremeCoordinate) {
  constexpr TColor32 kOpaque = 0xFF123456, kHalf = 0x80FEDCBA;
  FOR_EACH_EXTREME(x1) FOR_EACH_EXTREME(y1) FOR_EACH_EXTREME(x2) FOR_EACH_EXTREME(y2) {
    SCOPED_TRACE(::testing::Message() << x1 << ", " << y1 << ", " << x2 << ", " << y2);
    // In 64 bits, x < x2 stays correct when x2 is INT_MIN or INT_MAX.
    const auto inside = [&](std::int64_t x, std::int64_t y) {
      return InClip(x, y) && x >= x1 && x < x2 && y >= y1 && y < y2;
    };
    TTarget fill;
    fill.FillRectS(x1, y1, x2, y2, kOpaque);
    ASSERT_TRUE(
        Matches(fill, [&](auto x, auto y) { return inside(x, y) ? kOpaque : Background(x, y); }));
    TTarget blend;
    blend.FillRectTS(x1, y1, x2, y2, kHalf);
    ASSERT_TRUE(Matches(blend, [&](auto x, auto y) {
      // The expected blend uses kHalf's own alpha, 0x80, as the weight.
      return inside(x, y) ? CombinePixel(kHalf, Background(x, y), 0x80) : Background(x, y);
    }));
    TTarget frame;
    frame.FrameRectS(x1, y1, x2, y2, kOpaque);
    ASSERT_TRUE(Matches(frame, [&](auto x, auto y) {
      // Widening x2 and y2 keeps INT_MIN - 1 from overflowing. An edge that falls outside the clip
      // simply draws nothing, and it does not move the outline inward.
      const bool outline =
          x == x1 || x == std::int64_t{x2} - 1 || y == y1 || y == std::int64_t{y2} - 1;
      return inside(x, y) && outline ? kOpaque : Background(x, y);
    }));
  }
}

TEST(RasterLimits, LinesAndPixelsAtEveryExtremeCoordinate) {
  constexpr TColor32 kHalf = 0x80FEDCBA;
  const auto blended = [](std::int32_t x, std::int32_t y) {
    // Lines and single pixels are expected to blend exactly as BlendPixel does.
    return BlendPixel(kHalf, Background(x, y));
  };
  FOR_EACH_EXTREME(a) FOR_EACH_EXTREME(b) FOR_EACH_EXTREME(c) {
    SCOPED_TRACE(::testing::Message() << a << ", " << b << ", " << c);
    TTarget horz;
    // a and c are the x ends and b is the row, with both ends inclusive.
    horz.HorzLineTS(a, b, c, kHalf);
    ASSERT_TRUE(Matches(horz, [&](auto x, auto y) {
      return InClip(x, y) && y == b && Between(x, a, c) ? blended(x, y) : Background(x, y);
    }));
    TTarget vert;
    vert.VertLineTS(a, b, c, kHalf);
    ASSERT_TRUE(Matches(vert, [&](auto x, auto y) {
      return InClip(x, y) && x == a && Between(y, b, c) ? blended(x, y) : Background(x, y);
    }));
    for (const bool last : {false, true}) {
      // Axis-aligned LineAS: the run from the start up to the end point, the end point itself
      // only when asked.
      TTarget line;
      // A vertical LineAS from (a, b) to (a, c). Unlike VertLineTS, y == c is drawn only when last
      // is true.
      line.LineAS(a, b, a, c, kHalf, last);
      ASSERT_TRUE(Matches(line, [&](auto x, auto y) {
        const bool drawn = x == a && Between(y, b, c) && (y != c || last);
        return InClip(x, y) && drawn ? blended(x, y) : Background(x, y);
      }));
    }
  }
  FOR_EACH_EXTREME(px) FOR_EACH_EXTREME(py) {
    TTarget pixel;
    // 64 points, including all eight corners of the int32 range.
    pixel.SetPixelTS(px, py, kHalf);
    ASSERT_TRUE(Matches(pixel, [&](auto x, auto y) {
      return InClip(x, y) && x == px && y == py ? blended(x, y) : Background(x, y);
    }));
  }
}

TEST(RasterLimits, DiagonalLinesTouchOnlyTheClipNearTheirPath) {
  FOR_EACH_EXTREME(x1) FOR_EACH_EXTREME(y1) FOR_EACH_EXTREME(x2) FOR_EACH_EXTREME(y2) {
    // Axis-aligned lines are covered by the previous test.
    if (x1 == x2 || y1 == y2) continue;
    SCOPED_TRACE(::testing::Message() << x1 << ", " << y1 << ", " << x2 << ", " << y2);
    TTarget line;
    line.LineAS(x1, y1, x2, y2, 0xFFFFFFFF, true);
    // A changed pixel lies in the clip and within one pixel of the exact line through the ends.
    const long double dx = static_cast<long double>(x2) - x1;
    const long double dy = static_cast<long double>(y2) - y1;
    for (std::int32_t y = 0; y < kHeight; ++y) {
      for (std::int32_t x = 0; x < kWidth; ++x) {
        if (line.Pixel(x, y) == Background(x, y)) continue;
        ASSERT_TRUE(InClip(x, y)) << x << ", " << y;
        // The cross product divided by the larger of |dx| and |dy| is the offset along the minor
        // axis from the exact line, so at most 1.0 means within one pixel of it.
        const long double cross =
            (x - static_cast<long double>(x1)) * dy - (y - static_cast<long double>(y1)) * dx;
        ASSERT_LE(std::fabs(cross) / std::max(std::fabs(dx), std::fabs(dy)), 1.0L)
            << x << ", " << y;
      }
    }
  }
  // A line across the whole range still draws the part inside the clip, one pixel per column.
  TTarget across;
  // The slope is about 1/2^32, so across the clip's columns the line stays on row 2.
  across.LineAS(INT_MIN, 2, INT_MAX, 3, 0xFFFFFFFF, true);
  for (std::int32_t x = kClip.Left; x < kClip.Right; ++x) {
    EXPECT_NE(across.Pixel(x, 2), Background(x, 2)) << x;
  }
}

TEST(RasterLimits, SameSizeTransfersAtEveryExtremeCoordinate) {
  const TSource src(3, 2);
  FOR_EACH_EXTREME(dstX) FOR_EACH_EXTREME(dstY) FOR_EACH_EXTREME(left) FOR_EACH_EXTREME(top) {
    // Source rectangles running to the top end of the range, from the bottom end, ending at the
    // source size, and starting one pixel before the source.
    for (const TRect srcRect :
         {TRect{left, top, INT_MAX, INT_MAX}, TRect{INT_MIN, INT_MIN, left, top},
          TRect{left, top, 3, 2}, TRect{-1, -1, left, top}}) {
      SCOPED_TRACE(::testing::Message()
                   << dstX << ", " << dstY << " from " << srcRect.Left << ", " << srcRect.Top
                   << ", " << srcRect.Right << ", " << srcRect.Bottom);
      TTarget dst;
      src.DrawTo(&dst, dstX, dstY, srcRect);
      // Destination pixel (x, y) shows source pixel (x - DstX + SrcRect.Left, ...).
      ASSERT_TRUE(Matches(dst, [&](std::int32_t x, std::int32_t y) {
        // The source coordinate is computed in 64 bits. A pixel is shown only if it lies both in
        // srcRect and in the 3 x 2 source.
        const std::int64_t sx = std::int64_t{x} - dstX + srcRect.Left;
        const std::int64_t sy = std::int64_t{y} - dstY + srcRect.Top;
        const bool shown = InClip(x, y) && sx >= std::max(0, srcRect.Left) &&
                           sx < std::min(3, srcRect.Right) && sy >= std::max(0, srcRect.Top) &&
                           sy < std::min(2, srcRect.Bottom);
        return shown ? SourcePixel(static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy))
                     : Background(x, y);
      }));
    }
  }
}

#if defined(DORV_HAS_INT128)
void CheckStretch(const TRect& dstRect, const TRect& srcRect) {
  SCOPED_TRACE(::testing::Message()
               << "into " << dstRect.Left << ", " << dstRect.Top << ", " << dstRect.Right << ", "
               << dstRect.Bottom << " from " << srcRect.Left << ", " << srcRect.Top << ", "
               << srcRect.Right << ", " << srcRect.Bottom);
  const TSource src(3, 2);
  TTarget dst;
  // Draw scales srcRect onto dstRect. The model keeps cutDst at its default whenever either
  // rectangle or their overlap with the source is empty.
  dst.Draw(dstRect, srcRect, &src);
  const TRect cutSrc = IntersectRect(srcRect, src.BoundsRect());
  TRect cutDst;
  if (!dstRect.IsEmpty() && !srcRect.IsEmpty() && !cutSrc.IsEmpty()) {
    // CutDestination gives the part of dstRect that the source's pixels cover, and the clip
    // narrows it further.
    cutDst = IntersectRect(CutDestination(dstRect, srcRect, 3, 2), kClip);
  }
  // Inside the cut destination every pixel comes from the cut source; outside nothing changes.
  for (std::int32_t y = 0; y < kHeight; ++y) {
    for (std::int32_t x = 0; x < kWidth; ++x) {
      const TColor32 p = dst.Pixel(x, y);
      if (x < cutDst.Left || x >= cutDst.Right || y < cutDst.Top || y >= cutDst.Bottom) {
        ASSERT_EQ(p, Background(x, y)) << x << ", " << y;
        continue;
      }
      // Red and green minus one recover the source coordinate. Equality with SourcePixel then
      // proves the whole colour was copied unchanged.
      const auto sx = static_cast<std::int32_t>((p >> 16) & 0xFF) - 1;
      const auto sy = static_cast<std::int32_t>((p >> 8) & 0xFF) - 1;
      ASSERT_EQ(p, SourcePixel(sx, sy)) << x << ", " << y;
      ASSERT_TRUE(sx >= cutSrc.Left && sx < cutSrc.Right && sy >= cutSrc.Top && sy < cutSrc.Bottom)
          << x << ", " << y;
    }
  }
}

TEST(RasterLimits, ScaledTransfersAtEveryExtremeCoordinate) {
  const TRect someSources[] = {{0, 0, 3, 2},
                               {-1, -1, 4, 3},
                               {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                               {INT_MIN, 0, 2, 2},
                               {1, 1, INT_MAX, INT_MAX}};
  const TRect someDestinations[] = {{0, 0, 6, 5},
                                    {1, 1, 4, 3},
                                    {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                                    {-3, 2, INT_MAX, 3},
                                    {INT_MIN, 0, 6, INT_MAX}};
  FOR_EACH_EXTREME(a) FOR_EACH_EXTREME(b) FOR_EACH_EXTREME(c) FOR_EACH_EXTREME(d) {
    // Each of the 4096 extreme rectangles is tried both as destination and as source against five
    // fixed partners.
    for (const TRect& src : someSources) CheckStretch({a, b, c, d}, src);
    for (const TRect& dst : someDestinations) CheckStretch(dst, {a, b, c, d});
  }
}

#endif

TEST(RasterLimits, DeviceCopiesAtEveryExtremeCoordinate) {
  // Copies between memory surfaces through their handles: not clipped by ClipRect, only by the
  // target surface.
  const TSource src(3, 2);
  const auto inBitmap = [](std::int64_t x, std::int64_t y) {
    return x >= 0 && x < kWidth && y >= 0 && y < kHeight;
  };
  FOR_EACH_EXTREME(x0) FOR_EACH_EXTREME(y0) {
    TTarget dst;
    // Copies the whole source with its top-left at (x0, y0). Only the 6 x 5 surface limits it, so
    // clip-border pixels change too.
    src.DrawTo(dst.Handle(), x0, y0);
    ASSERT_TRUE(Matches(dst,
                        [&](std::int32_t x, std::int32_t y) {
                          const std::int64_t sx = std::int64_t{x} - x0, sy = std::int64_t{y} - y0;
                          return inBitmap(x, y) && sx >= 0 && sx < 3 && sy >= 0 && sy < 2
                                     ? SourcePixel(static_cast<std::int32_t>(sx),
                                                   static_cast<std::int32_t>(sy))
                                     : Background(x, y);
                        }))
        << x0 << ", " << y0;
  }
  // Scaled: whatever the rectangles, only source pixels land, and only inside the destination
  // rectangle.
  FOR_EACH_EXTREME(a) FOR_EACH_EXTREME(b) FOR_EACH_EXTREME(c) FOR_EACH_EXTREME(d) {
    // Two cases: the fixed whole source into an extreme rectangle, and an extreme source rectangle
    // into the whole target.
    for (const TRect& srcRect : {TRect{0, 0, 3, 2}, TRect{a, b, c, d}}) {
      const TRect dstRect = srcRect == TRect{a, b, c, d} ? TRect{0, 0, 6, 5} : TRect{a, b, c, d};
      TTarget dst;
      src.DrawTo(dst.Handle(), dstRect, srcRect);
      for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
          const TColor32 p = dst.Pixel(x, y);
          // The scaled model is loose: it checks only that changed pixels lie in dstRect and hold
          // an exact source colour.
          if (p == Background(x, y)) continue;
          ASSERT_TRUE(x >= dstRect.Left && x < dstRect.Right && y >= dstRect.Top &&
                      y < dstRect.Bottom);
          const auto sx = static_cast<std::int32_t>((p >> 16) & 0xFF) - 1;
          const auto sy = static_cast<std::int32_t>((p >> 8) & 0xFF) - 1;
          ASSERT_EQ(p, SourcePixel(sx, sy));
        }
      }
    }
  }
}

TEST(RasterLimits, NearestMappingOverTheWholeRange) {
  // The widest span there is: both ends map to the ends of the source, the middle to its middle.
  EXPECT_EQ(TNearestResampler::MapCoordinate(INT_MIN, INT_MIN, INT_MAX, 0, 5), 0);
  EXPECT_EQ(TNearestResampler::MapCoordinate(INT_MAX - 1, INT_MIN, INT_MAX, 0, 5), 4);
  EXPECT_EQ(TNearestResampler::MapCoordinate(0, INT_MIN, INT_MAX, 0, 4), 2);
  EXPECT_EQ(TNearestResampler::MapCoordinate(INT_MAX - 1, INT_MAX - 1, INT_MAX, 0, 3), 1);
  EXPECT_EQ(TNearestResampler::MapCoordinate(7, 0, 9, INT_MAX - 3, INT_MAX), INT_MAX - 1);
  EXPECT_EQ(TNearestResampler::MapCoordinate(0, 0, 1, INT_MAX - 2, INT_MAX), INT_MAX - 2);
  // One destination pixel spread over the whole source range lands on -1, next to the middle of
  // that range.
  EXPECT_EQ(TNearestResampler::MapCoordinate(0, 0, 1, INT_MIN, INT_MAX), -1);
}

TEST(RasterLimits, OverhangCutIsExact) {
  // Ceil(7 · 58 / 14) = 29 exactly; a floating-point product gives 29.000000000000004 -> 30.
  TSource seven(7, 1);
  TBitmap32 wide;
  wide.SetSize(58, 1);
  wide.Clear(0);
  // Source columns -7..6 span 14, half of them before the 7-wide source, so the first 29 of 58
  // destination pixels are overhang and stay 0.
  wide.Draw({0, 0, 58, 1}, {-7, 0, 7, 1}, &seven);
  EXPECT_EQ(wide.Pixel(28, 0), 0u);
  EXPECT_EQ(wide.Pixel(29, 0), SourcePixel(0, 0));

  // Every source width s and destination width d up to 300 with a spread of overhangs n, on
  // either side: the drawn span starts at Ceil(n·d/s) and ends Floor(n·d/s) before the end.
  // The clip keeps each draw to the two pixels around the edge.
  TBitmap32 dst;
  dst.SetSize(301, 1);
  std::int32_t checked = 0;
  for (std::int32_t s = 2; s <= 300; ++s) {
    for (const std::int32_t n : {1, s / 3, s / 2, s - 1}) {
      if (n < 1 || n >= s) continue;
      const TSource src(s - n, 1);
      for (std::int32_t d = 1; d <= 300; ++d) {
        // Ceil(n·d/s) in integers. With s = 14, n = 7 and d = 58 this is (406 + 13) / 14 = 29.
        const std::int32_t first = (n * d + s - 1) / s;
        dst.SetClipRect({first - 1, 0, first + 1, 1});
        dst.Clear(0);
        dst.Draw({0, 0, d, 1}, {-n, 0, s - n, 1}, &src);
        ASSERT_EQ(dst.Pixel(first - 1, 0), 0u) << s << " " << n << " " << d;
        // When first reaches d the whole destination is overhang and nothing is drawn.
        if (first < d) {
          ASSERT_NE(dst.Pixel(first, 0), 0u) << s << " " << n << " " << d;
        }

        // The source rectangle 0..s is wider than the source's s - n columns, so the last
        // floor(n·d/s) destination pixels are overhang. With s = 14, n = 7 and d = 58, end = 58 -
        // 29 = 29.
        const std::int32_t end = d - n * d / s;
        dst.SetClipRect({end - 1, 0, end + 1, 1});
        dst.Clear(0);
        dst.Draw({0, 0, d, 1}, {0, 0, s, 1}, &src);
        // end 0 means nothing is drawn, so there is no pixel before it to check.
        if (end > 0) {
          ASSERT_NE(dst.Pixel(end - 1, 0), 0u) << s << " " << n << " " << d;
        }
        ASSERT_EQ(dst.Pixel(end, 0), 0u) << s << " " << n << " " << d;
        ++checked;
      }
    }
  }
  // Confirms the loops ran: s up to 300, with up to four overhangs each, times 300 widths.
  EXPECT_GT(checked, 300000);
}

TEST(RasterLimits, TranslationsAndTransformationsFarOff) {
  const TSource src(3, 2);
  // Offsets beyond the int32 range, the range ends themselves, infinities and NaN.
  const double offsets[] = {-1e300,
                            static_cast<double>(INT_MIN) - 1,
                            INT_MIN,
                            -1,
                            0,
                            2,
                            INT_MAX,
                            static_cast<double>(INT_MAX) + 1,
                            1e300,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
  for (const double dx : offsets) {
    for (const double dy : offsets) {
      TAffineTransformation t;
      t.SrcRect = {0, 0, 3, 2};
      t.Translate(dx, dy);
      TTarget dst;
      TransformBitmap(&dst, &src, t);
      // Pixel (x, y) takes source pixel (x - dx, y - dy) where that exists and x, y are clipped.
      ASSERT_TRUE(Matches(
          dst,
          [&](std::int32_t x, std::int32_t y) {
            // Any comparison with NaN is false, so a NaN offset expects no pixel shown. The casts
            // run only when sx and sy lie in the source.
            const double sx = x - dx, sy = y - dy;
            const bool shown = InClip(x, y) && sx >= 0 && sx < 3 && sy >= 0 && sy < 2;
            return shown ? SourcePixel(static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy))
                         : Background(x, y);
          }))
          << dx << ", " << dy;

      // Scaled by an extreme factor as well: whatever lands, nothing outside the clip changes.
      t.Scale(dx, 0.5);
      TTarget scaled;
      TransformBitmap(&scaled, &src, t);
      for (std::int32_t y = 0; y < kHeight; ++y)
        for (std::int32_t x = 0; x < kWidth; ++x)
          if (!InClip(x, y)) {
            ASSERT_EQ(scaled.Pixel(x, y), Background(x, y));
          }
    }
  }
  // Samples taken at positions that are not numbers or lie off the bitmap use the edge pixels.
  const TNearestResampler nearest;
  // A NaN x takes column 0 and 1e300 takes the last row. In the next call 1e300 takes the last
  // column and minus infinity takes row 0.
  EXPECT_EQ(nearest.GetSample(src, std::numeric_limits<double>::quiet_NaN(), 1e300),
            SourcePixel(0, 1));
  EXPECT_EQ(nearest.GetSample(src, 1e300, -std::numeric_limits<double>::infinity()),
            SourcePixel(2, 0));
}

TEST(RasterLimits, RectangleArithmeticSaturates) {
  const TRect all{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  // The true width 2^32 - 1 needs 64 bits. Width() saturates to INT_MAX, and a reversed full range
  // gives INT_MIN.
  EXPECT_EQ(all.WideWidth(), std::int64_t{UINT32_MAX});
  EXPECT_EQ(all.Width(), INT_MAX);
  EXPECT_EQ((TRect{INT_MAX, 0, INT_MIN, 0}).Width(), INT_MIN);
  EXPECT_EQ((TRect{3, 4, 10, 20}).Width(), 7);
  EXPECT_EQ((TRect{3, 4, 10, 20}).Height(), 16);
  // Right INT_MAX - 1 + 2 saturates at INT_MAX, while the top 2 + INT_MIN fits and moves exactly.
  EXPECT_EQ(OffsetRect({1, 2, INT_MAX - 1, 5}, 2, INT_MIN),
            (TRect{3, INT_MIN + 2, INT_MAX, INT_MIN + 5}));
  // Left INT_MIN - 1 stays at INT_MIN.
  EXPECT_EQ(OffsetRect({INT_MIN, -5, 0, 5}, -1, 3), (TRect{INT_MIN, -2, -1, 8}));
  // A 64-bit rectangle is intersected with the clip and returned as an int32 TRect.
  EXPECT_EQ(ClipWideRect({-(std::int64_t{1} << 40), 1, std::int64_t{1} << 40, 3}, kClip),
            (TRect{1, 1, 5, 3}));
  // The rectangle lies wholly right of the clip, so the result is the empty default TRect.
  EXPECT_EQ(ClipWideRect({std::int64_t{1} << 33, 1, (std::int64_t{1} << 33) + 2, 3}, kClip),
            TRect{});
}

#if defined(DORV_HAS_INT128)
TEST(RasterLimits, MulDivIsExactBeyondSixtyFourBits) {
  const std::uint64_t values[] = {0,
                                  1,
                                  2,
                                  3,
                                  0xFFFFFFFFull,
                                  0x100000000ull,
                                  0x1FFFFFFFFull,
                                  0x7FFFFFFFFFFFFFFFull,
                                  0xFFFFFFFFFFFFFFFFull};
  for (const std::uint64_t c : {1ull, 3ull, 0x1FFFFFFFEull, 0x8000000000000000ull}) {
    for (const std::uint64_t a : values) {
      // a < c keeps the quotient below b, so it fits in 64 bits.
      if (a >= c) continue;
      for (const std::uint64_t b : values) {
        // The reference quotient and remainder are computed in 128-bit arithmetic.
        __extension__ typedef unsigned __int128 TUInt128;
        const TUInt128 product = TUInt128{a} * b;
        const TQuotient r = MulDiv(a, b, c);
        EXPECT_EQ(r.Quotient, static_cast<std::uint64_t>(product / c)) << a << " " << b << " " << c;
        EXPECT_EQ(r.Remainder, static_cast<std::uint64_t>(product % c))
            << a << " " << b << " " << c;
      }
    }
  }
}

#endif

}  // namespace
}  // namespace dorv::raster

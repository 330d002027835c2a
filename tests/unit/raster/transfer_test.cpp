// Same-size and scaled transfers between bitmaps: clipping, the cut of source rectangles that
// reach outside, the nearest-pixel mapping and every draw mode.
#include <gtest/gtest.h>

#include <vector>

#include "raster/bitmap32.h"
#include "raster/blend.h"
#include "raster/errors.h"
#include "raster/transfer.h"
#include "tests/unit/raster/raster_test_util.h"

namespace dorv::raster {
namespace {

// The blue of 0xEE never occurs in TNumbered pixels, whose blue is 0, so a drawn pixel can never
// be mistaken for kMark.
constexpr TColor32 kMark = 0xFF0000EE;

// Pixel (x, y): opaque, red = x + 1, green = y.
struct TNumbered : TBitmap32 {
  // Red is x + 1 so that source column 0 is distinguishable from red 0; columns from 255 on would
  // wrap around.
  explicit TNumbered(std::int32_t width, std::int32_t height = 1) {
    SetSize(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
      for (std::int32_t x = 0; x < width; ++x) {
        SetPixel(x, y, Color32(static_cast<std::uint8_t>(x + 1), static_cast<std::uint8_t>(y), 0));
      }
    }
  }
};

// All pixels kMark ("not drawn").
struct TMarked : TBitmap32 {
  explicit TMarked(std::int32_t width, std::int32_t height = 1) {
    SetSize(width, height);
    Clear(kMark);
  }
};

// The source column each destination pixel of row Y came from, -1 where it was not drawn.
std::vector<int> Columns(const TCustomBitmap32& dst, std::int32_t y = 0) {
  std::vector<int> columns;
  for (std::int32_t x = 0; x < dst.Width(); ++x) {
    const TColor32 p = dst.Pixel(x, y);
    // Undoes the +1 that TNumbered adds, recovering the source column from red.
    columns.push_back(p == kMark ? -1 : static_cast<int>(RedComponent(p)) - 1);
  }
  return columns;
}

// Decodes the source row from green in column x of every row, with -1 for undrawn pixels.
std::vector<int> Rows(const TCustomBitmap32& dst, std::int32_t x) {
  std::vector<int> rows;
  for (std::int32_t y = 0; y < dst.Height(); ++y) {
    const TColor32 p = dst.Pixel(x, y);
    rows.push_back(p == kMark ? -1 : static_cast<int>(GreenComponent(p)));
  }
  return rows;
}

TEST(RasterTransfer, SameSizeOpaqueWithClipping) {
  TNumbered src(4, 2);
  TMarked dst(5, 3);
  // Source x -1..2 falls on destination columns 0..2 after clipping, and source rows 0..1 land on
  // rows 1..2; columns 3 and 4 and row 0 are untouched.
  dst.Draw(-1, 1, &src);
  EXPECT_EQ(Columns(dst, 0), (std::vector<int>{-1, -1, -1, -1, -1}));
  EXPECT_EQ(Columns(dst, 1), (std::vector<int>{1, 2, 3, -1, -1}));
  EXPECT_EQ(Columns(dst, 2), (std::vector<int>{1, 2, 3, -1, -1}));
  EXPECT_EQ(GreenComponent(dst.Pixel(0, 2)), 1);

  dst.Clear(kMark);
  // The source, placed at x 1 and covering 1..4, is clipped to 2..3, so only source columns 1 and
  // 2 arrive.
  dst.SetClipRect(MakeRect(2, 0, 4, 3));
  src.DrawTo(&dst, 1, 0);
  EXPECT_EQ(Columns(dst, 0), (std::vector<int>{-1, -1, 1, 2, -1}));

  // Part of the source, reaching outside it on the left: the outside part is cut away.
  dst.SetClipRect(dst.BoundsRect());
  dst.Clear(kMark);
  // Source x -2..2 is cut to 0..2, and the destination shifts right by the same 2 columns. Only
  // row 0 is copied.
  src.DrawTo(&dst, 0, 0, MakeRect(-2, 0, 2, 1));
  EXPECT_EQ(Columns(dst, 0), (std::vector<int>{-1, -1, 0, 1, -1}));
  EXPECT_EQ(Columns(dst, 1), (std::vector<int>{-1, -1, -1, -1, -1}));
}

TEST(RasterTransfer, SameSizeDrawModes) {
  TBitmap32 src;
  src.SetSize(3, 1);
  src.SetPixel(0, 0, 0xFFFFFFFF);
  src.SetPixel(1, 0, 0x80FF0000);
  src.SetPixel(2, 0, 0x00FFFFFF);
  TBitmap32 dst;
  dst.SetSize(3, 1);
  const auto drawOnto = [&](TColor32 background) {
    dst.Clear(background);
    dst.Draw(0, 0, &src);
    return std::vector<TColor32>{dst.Pixel(0, 0), dst.Pixel(1, 0), dst.Pixel(2, 0)};
  };
  using Px = std::vector<TColor32>;

  // The default mode copies pixels unchanged, alpha included.
  EXPECT_EQ(drawOnto(0xFF000000), (Px{0xFFFFFFFF, 0x80FF0000, 0x00FFFFFF}));

  src.SetDrawMode(TDrawMode::dmBlend);
  // Blending white onto black yields FEFEFE; an alpha-0 pixel leaves the background as it is. The
  // second call shows the result alpha taking 0x80 from the half-transparent red over a
  // transparent background.
  EXPECT_EQ(drawOnto(0xFF000000), (Px{0xFFFEFEFE, 0xFF800000, 0xFF000000}));
  EXPECT_EQ(drawOnto(0x00000000), (Px{0xFFFEFEFE, 0x80800000, 0x00000000}));
  src.SetMasterAlpha(128);
  EXPECT_EQ(drawOnto(0xFF000000),
            (Px{0xFF808080, BlendPixelEx(0x80FF0000, 0xFF000000, 128), 0xFF000000}));
  src.SetMasterAlpha(0);
  // Master alpha 0 leaves every background pixel unchanged.
  EXPECT_EQ(drawOnto(0xFF000000), (Px{0xFF000000, 0xFF000000, 0xFF000000}));
  src.SetMasterAlpha(255);

  src.SetDrawMode(TDrawMode::dmTransparent);
  src.SetOuterColor(0x80FF0000);
  // Transparent mode skips pixels equal to OuterColor and copies all others, even the alpha-0
  // pixel.
  EXPECT_EQ(drawOnto(0xFF000000), (Px{0xFFFFFFFF, 0xFF000000, 0x00FFFFFF}));

  src.SetDrawMode(TDrawMode::dmCustom);
  // Custom mode with no OnPixelCombine set behaves like a plain copy.
  EXPECT_EQ(drawOnto(0xFF000000), (Px{0xFFFFFFFF, 0x80FF0000, 0x00FFFFFF}));
  std::vector<TColor32> masters;
  src.SetMasterAlpha(9);
  src.OnPixelCombine = [&](TColor32 F, TColor32& B, TColor32 M) {
    masters.push_back(M);
    B = (F & 0xFF) | (B & 0xFFFFFF00);
  };
  // The callback receives the source pixel, the destination by reference, and the master alpha.
  // This one puts the source blue into the background, so blues FF, 00, FF give the results shown;
  // it runs once per pixel, including the alpha-0 one.
  EXPECT_EQ(drawOnto(0xFF123400), (Px{0xFF1234FF, 0xFF123400, 0xFF1234FF}));
  EXPECT_EQ(masters, (std::vector<TColor32>{9, 9, 9}));
}

TEST(RasterTransfer, NilBitmaps) {
  TNumbered bitmap(2);
  // A null source makes both Draw forms do nothing, so the bitmap keeps its own columns.
  bitmap.Draw(0, 0, static_cast<const TCustomBitmap32*>(nullptr));
  bitmap.Draw(MakeRect(0, 0, 2, 1), MakeRect(0, 0, 1, 1),
              static_cast<const TCustomBitmap32*>(nullptr));
  EXPECT_EQ(Columns(bitmap), (std::vector<int>{0, 1}));
  // Returns the EBitmapError message, or "no error" when nothing is thrown.
  const auto message = [](auto action) {
    try {
      action();
    } catch (const EBitmapError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { bitmap.DrawTo(static_cast<TCustomBitmap32*>(nullptr), 0, 0); }),
            "Destination bitmap is nil");
  EXPECT_EQ(
      message([&] { bitmap.DrawTo(static_cast<TCustomBitmap32*>(nullptr), MakeRect(0, 0, 4, 4)); }),
      "Destination bitmap is nil");
  EXPECT_EQ(message([&] {
              StretchTransfer(&bitmap, MakeRect(0, 0, 2, 1), bitmap.ClipRect(), nullptr,
                              MakeRect(0, 0, 1, 1), bitmap.Resampler(), bitmap.CombineInfo());
            }),
            "Source bitmap is nil");
  EXPECT_EQ(message([&] {
              BlockTransfer(&bitmap, 0, 0, bitmap.ClipRect(), nullptr, MakeRect(0, 0, 1, 1),
                            bitmap.CombineInfo());
            }),
            "Source bitmap is nil");
}

TEST(RasterTransfer, DrawingOntoItselfReadsTheOriginal) {
  TNumbered shifted(5);
  shifted.Draw(1, 0, &shifted);
  // Reading the original gives 0,0,1,2,3; copying left to right in place would have repeated
  // column 0 all the way along.
  EXPECT_EQ(Columns(shifted), (std::vector<int>{0, 0, 1, 2, 3}));
  TNumbered stretched(5);
  stretched.Draw(MakeRect(0, 0, 5, 1), MakeRect(0, 0, 2, 1), &stretched);
  EXPECT_EQ(Columns(stretched), (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST(RasterStretch, NearestColumnsAndRows) {
  TNumbered src(2, 2);
  TMarked dst(5, 5);
  // Scaling 2 to 5 maps destination columns and rows alike to 0,0,0,1,1.
  dst.Draw(MakeRect(0, 0, 5, 5), MakeRect(0, 0, 2, 2), &src);
  EXPECT_EQ(Columns(dst), (std::vector<int>{0, 0, 0, 1, 1}));
  EXPECT_EQ(Rows(dst, 0), (std::vector<int>{0, 0, 0, 1, 1}));

  // One pixel wide or high: the middle, (Left + Right - 1) div 2.
  dst.Clear(kMark);
  // Source 0..2 into one pixel takes (0 + 2 - 1) div 2 = 0; at the next Draw, source 1..5 takes (1
  // + 5 - 1) div 2 = 2.
  dst.Draw(MakeRect(0, 0, 1, 1), MakeRect(0, 0, 2, 2), &src);
  EXPECT_EQ(Columns(dst), (std::vector<int>{0, -1, -1, -1, -1}));
  TNumbered wide(6);
  dst.Clear(kMark);
  dst.Draw(MakeRect(2, 0, 3, 1), MakeRect(1, 0, 5, 1), &wide);
  EXPECT_EQ(Columns(dst), (std::vector<int>{-1, -1, 2, -1, -1}));

  // Shrinking 6 to 4: step 1.5.
  dst.Clear(kMark);
  dst.Draw(MakeRect(0, 0, 4, 1), MakeRect(0, 0, 6, 1), &wide);
  // Destination x times 1.5, truncated: 0, 1.5 -> 1, 3, 4.5 -> 4.
  EXPECT_EQ(Columns(dst), (std::vector<int>{0, 1, 3, 4, -1}));
}

// The step is a 32-bit float: 14 / 20 is stored as 0.69999999, so destination column 10 takes
// source column 6, not 7.
TEST(RasterStretch, StepIsHeldAsSinglePrecision) {
  TNumbered src(14);
  TMarked dst(20);
  dst.Draw(MakeRect(0, 0, 20, 1), MakeRect(0, 0, 14, 1), &src);
  EXPECT_EQ(Columns(dst),
            (std::vector<int>{0, 0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 9, 9, 10, 11, 11, 12, 13}));
}

// A source rectangle reaching outside the source is cut; the destination's left and top edges
// move by Ceil(n * scale), its right and bottom edges by Floor(n * scale).
TEST(RasterStretch, CutOfSourceRectanglesReachingOutside) {
  TNumbered src(3);
  TMarked dst(10);
  // Left overhang 1 at scale 2.5: the destination starts at Ceil(2.5) = 3, 3 columns to 7.
  dst.Draw(MakeRect(0, 0, 10, 1), MakeRect(-1, 0, 3, 1), &src);
  EXPECT_EQ(Columns(dst), (std::vector<int>{-1, -1, -1, 0, 0, 0, 1, 1, 2, 2}));

  // Right overhang 1 at scale 10/3: the destination ends at 10 - Floor(3.33) = 7.
  TNumbered two(2);
  dst.Clear(kMark);
  dst.Draw(MakeRect(0, 0, 10, 1), MakeRect(0, 0, 3, 1), &two);
  EXPECT_EQ(Columns(dst), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, -1, -1, -1}));

  // Top overhang 1 and bottom overhang 1 at scale 1.5: rows from Ceil(1.5) = 2 to 6 - 1 = 5.
  TNumbered column(1, 2);
  TMarked tall(1, 6);
  tall.Draw(MakeRect(0, 0, 1, 6), MakeRect(0, -1, 1, 3), &column);
  EXPECT_EQ(Rows(tall, 0), (std::vector<int>{-1, -1, 0, 0, 1, -1}));

  // Overhangs that leave equal sizes give a same-size transfer.
  dst.Clear(kMark);
  // Source -2..3 is cut to 0..3 at scale 1, so the destination becomes 2..5: three columns from
  // three, with no scaling.
  dst.Draw(MakeRect(0, 0, 5, 1), MakeRect(-2, 0, 3, 1), &src);
  EXPECT_EQ(Columns(dst), (std::vector<int>{-1, -1, 0, 1, 2, -1, -1, -1, -1, -1}));
}

TEST(RasterStretch, OnlyPixelsInsideTheClipAreProduced) {
  TNumbered src(2);
  TMarked dst(5);
  dst.SetClipRect(MakeRect(1, 0, 4, 1));
  // The clip limits only the writes; the 2 -> 5 mapping is still computed over the full
  // destination rectangle.
  dst.Draw(MakeRect(0, 0, 5, 1), MakeRect(0, 0, 2, 1), &src);
  EXPECT_EQ(Columns(dst), (std::vector<int>{-1, 0, 0, 1, -1}));
  // Scaled into a rectangle partly outside the bitmap: the mapping keeps the whole rectangle.
  dst.SetClipRect(dst.BoundsRect());
  dst.Clear(kMark);
  dst.Draw(MakeRect(-5, 0, 5, 1), MakeRect(0, 0, 2, 1), &src);
  // Visible columns 0..4 are the right half of the 10-wide rectangle, so all of them take source
  // column 1.
  EXPECT_EQ(Columns(dst), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST(RasterStretch, NothingToDraw) {
  TNumbered src(2);
  TMarked dst(4);
  TBitmap32 empty;
  // Each Draw here produces nothing: an empty source, a zero-width source rectangle, a source
  // rectangle outside the source, a destination outside the bitmap, an inverted destination, and a
  // blend at master alpha 0.
  dst.Draw(MakeRect(0, 0, 4, 1), MakeRect(0, 0, 1, 1), &empty);
  dst.Draw(MakeRect(0, 0, 4, 1), MakeRect(1, 0, 1, 1), &src);
  dst.Draw(MakeRect(0, 0, 4, 1), MakeRect(5, 0, 9, 1), &src);
  dst.Draw(MakeRect(4, 0, 9, 1), MakeRect(0, 0, 2, 1), &src);
  dst.Draw(MakeRect(3, 0, 0, 1), MakeRect(0, 0, 2, 1), &src);
  src.SetDrawMode(TDrawMode::dmBlend);
  src.SetMasterAlpha(0);
  dst.Draw(MakeRect(0, 0, 4, 1), MakeRect(0, 0, 2, 1), &src);
  EXPECT_EQ(Columns(dst), (std::vector<int>{-1, -1, -1, -1}));
  // Drawing into an empty bitmap does not resize it.
  src.DrawTo(&empty, MakeRect(0, 0, 4, 1));
  EXPECT_TRUE(empty.Empty());
}

// Stretching 2 to 4 gives each source pixel two destination pixels, and every mode yields the same
// values as in a same-size draw.
TEST(RasterStretch, ScaledDrawModesCombineWholeRows) {
  TBitmap32 src;
  src.SetSize(2, 1);
  src.SetPixel(0, 0, 0xFFFFFFFF);
  src.SetPixel(1, 0, 0x80FF0000);
  TBitmap32 dst;
  dst.SetSize(4, 1);
  const auto drawScaled = [&] {
    dst.Clear(0xFF000000);
    dst.Draw(MakeRect(0, 0, 4, 1), MakeRect(0, 0, 2, 1), &src);
    return std::vector<TColor32>{dst.Pixel(0, 0), dst.Pixel(1, 0), dst.Pixel(2, 0),
                                 dst.Pixel(3, 0)};
  };
  using Px = std::vector<TColor32>;
  EXPECT_EQ(drawScaled(), (Px{0xFFFFFFFF, 0xFFFFFFFF, 0x80FF0000, 0x80FF0000}));
  src.SetDrawMode(TDrawMode::dmBlend);
  EXPECT_EQ(drawScaled(), (Px{0xFFFEFEFE, 0xFFFEFEFE, 0xFF800000, 0xFF800000}));
  src.SetMasterAlpha(128);
  const TColor32 half = BlendPixelEx(0x80FF0000, 0xFF000000, 128);
  EXPECT_EQ(drawScaled(), (Px{0xFF808080, 0xFF808080, half, half}));
  src.SetDrawMode(TDrawMode::dmTransparent);
  src.SetOuterColor(0xFFFFFFFF);
  // With OuterColor white, the white pixels are skipped and the background stays black.
  EXPECT_EQ(drawScaled(), (Px{0xFF000000, 0xFF000000, 0x80FF0000, 0x80FF0000}));
  src.SetDrawMode(TDrawMode::dmCustom);
  // Master alpha is still 128 from the earlier call, and both source reds are FF, giving 0xFF0000
  // | 0x80 for every pixel.
  src.OnPixelCombine = [](TColor32 F, TColor32& B, TColor32 M) { B = (F & 0xFF0000) | M; };
  EXPECT_EQ(drawScaled(), (Px{0xFF0080, 0xFF0080, 0xFF0080, 0xFF0080}));
}

}  // namespace
}  // namespace dorv::raster

// Fills, frames, lines and single pixels.
#include <gtest/gtest.h>

#include <vector>

#include "raster/bitmap32.h"
#include "raster/blend.h"
#include "tests/unit/raster/raster_test_util.h"

namespace dorv::raster {
namespace {

using testing::Picture;
using Rows = std::vector<std::string>;

// kBack and kInk are both opaque. Show uses kLegend to draw kBack as '.' and kInk as '#', so each
// expected Rows entry is one bitmap row read left to right.
constexpr TColor32 kBack = 0xFF000000;
constexpr TColor32 kInk = 0xFFFFFFFF;
const std::map<TColor32, char> kLegend{{kBack, '.'}, {kInk, '#'}};

// Each test starts from a 6 x 4 bitmap filled with kBack, so the expected pictures are four
// strings of six characters.
class RasterFill : public ::testing::Test {
 protected:
  void SetUp() override {
    bitmap.SetSize(6, 4);
    bitmap.Clear(kBack);
  }
  Rows Show() const { return Picture(bitmap, kLegend); }
  TBitmap32 bitmap;
};

TEST_F(RasterFill, FillRectAndClippedFill) {
  // Right and bottom are exclusive: (1, 1, 3, 3) covers columns 1..2 of rows 1..2.
  bitmap.FillRect(1, 1, 3, 3, kInk);
  EXPECT_EQ(Show(), (Rows{"......", ".##...", ".##...", "......"}));
  bitmap.Clear(kBack);
  // The S variant cuts the rectangle to the bitmap: -5..100 becomes columns 0..5, and 2..100
  // becomes rows 2..3.
  bitmap.FillRectS(-5, 2, 100, 100, kInk);
  EXPECT_EQ(Show(), (Rows{"......", "......", "######", "######"}));
  bitmap.Clear(kBack);
  // With this clip only columns 2..3 can change, so the full-width fill of row 0 that follows
  // shows as two pixels.
  bitmap.SetClipRect(MakeRect(2, 0, 4, 4));
  bitmap.FillRectS(0, 0, 6, 1, kInk);
  bitmap.FillRectS(3, 3, 2, 4, kInk);  // X2 <= X1: nothing
  EXPECT_EQ(Show(), (Rows{"..##..", "......", "......", "......"}));
  // The unclipped fill ignores the clip but never leaves the bitmap.
  bitmap.FillRect(-3, 3, 9, 9, kInk);
  // Row 3 is filled across all six columns even though the clip still allows only columns 2..3.
  EXPECT_EQ(Show(), (Rows{"..##..", "......", "......", "######"}));
}

TEST_F(RasterFill, TransparentFillCombinesWithTheValuesAlpha) {
  bitmap.Clear(0xFF000000);
  // Alpha 0xC0 over opaque black. The literal fixes the exact rounding of CombinePixel, and its
  // alpha of 0xD0 shows that the destination alpha is blended rather than kept at 0xFF.
  bitmap.FillRectTS(0, 0, 6, 4, 0xC0FFFFFF);
  EXPECT_EQ(bitmap.Pixel(5, 3), CombinePixel(0xC0FFFFFF, 0xFF000000, 0xC0));
  EXPECT_EQ(bitmap.Pixel(5, 3), 0xD0BFBFBFu);
  // Alpha 0 does nothing; alpha 255 is a plain fill.
  bitmap.FillRectTS(0, 0, 6, 4, 0x00FFFFFF);
  EXPECT_EQ(bitmap.Pixel(0, 0), 0xD0BFBFBFu);
  // The unclipped T variant with alpha 0xFF replaces the pixel outright, including its alpha.
  bitmap.FillRectT(0, 0, 1, 1, 0xFF123456);
  EXPECT_EQ(bitmap.Pixel(0, 0), 0xFF123456u);
  bitmap.SetClipRect(MakeRect(0, 0, 1, 1));
  // The clip keeps this oversized fill to pixel (0, 0). The blend weight is the colour's own
  // alpha, 0x80.
  bitmap.FillRectTS(-2, -2, 9, 9, 0x80000000);
  EXPECT_EQ(bitmap.Pixel(0, 0), CombinePixel(0x80000000, 0xFF123456, 0x80));
  // Pixel (1, 1) lies outside the one-pixel clip, so it keeps the earlier blend.
  EXPECT_EQ(bitmap.Pixel(1, 1), 0xD0BFBFBFu);
}

TEST_F(RasterFill, FrameRectS) {
  // A 1 x 1 frame is the single pixel at (0, 0).
  bitmap.FrameRectS(0, 0, 1, 1, kInk);
  EXPECT_EQ(Show(), (Rows{"#.....", "......", "......", "......"}));
  bitmap.Clear(kBack);
  // With only two rows, both rows are top or bottom edges, so the whole area is filled.
  bitmap.FrameRectS(0, 0, 3, 2, kInk);
  EXPECT_EQ(Show(), (Rows{"###...", "###...", "......", "......"}));
  bitmap.Clear(kBack);
  // Columns 1..4 and rows 0..3 are outlined, leaving the interior at columns 2..3, rows 1..2
  // untouched.
  bitmap.FrameRectS(1, 0, 5, 4, kInk);
  EXPECT_EQ(Show(), (Rows{".####.", ".#..#.", ".#..#.", ".####."}));
  bitmap.Clear(kBack);
  bitmap.FrameRectS(2, 0, 3, 4, kInk);  // one column: no separate right run
  EXPECT_EQ(Show(), (Rows{"..#...", "..#...", "..#...", "..#..."}));
  bitmap.Clear(kBack);
  // The right and bottom edges fall at x = 8 and y = 9, off the bitmap. Only the top run from x =
  // 4 and the left column remain.
  bitmap.FrameRectS(4, 1, 9, 9, kInk);  // clipped
  EXPECT_EQ(Show(), (Rows{"......", "....##", "....#.", "....#."}));
  bitmap.Clear(kBack);
  // Equal left and right (3 and 3) give a zero-width frame.
  bitmap.FrameRectS(3, 3, 3, 5, kInk);  // empty
  // Column 7 lies past the bitmap's width of 6.
  bitmap.FrameRectS(7, 0, 9, 2, kInk);  // outside
  EXPECT_EQ(Show(), (Rows{"......", "......", "......", "......"}));
}

TEST_F(RasterFill, LineASExcludesTheEndPointUnlessAsked) {
  TBitmap32 column;
  column.SetSize(1, 7);
  column.Clear(kBack);
  // Without its end point the line from y = 0 to y = 5 sets rows 0..4.
  column.LineAS(0, 0, 0, 5, kInk, false);
  EXPECT_EQ(Picture(column, kLegend), (Rows{"#", "#", "#", "#", "#", ".", "."}));
  column.Clear(kBack);
  column.LineAS(0, 0, 0, 5, kInk, true);
  EXPECT_EQ(Picture(column, kLegend), (Rows{"#", "#", "#", "#", "#", "#", "."}));
  // Upwards: Y2 + 1 .. Y1.
  column.Clear(kBack);
  column.LineAS(0, 5, 0, 2, kInk, false);
  EXPECT_EQ(Picture(column, kLegend), (Rows{".", ".", ".", "#", "#", "#", "."}));

  // A leftward run from x = 5 to x = 1 without its end sets columns 2..5.
  bitmap.LineAS(5, 1, 1, 1, kInk, false);
  // With its end point the run from x = 0 to x = 3 sets columns 0..3.
  bitmap.LineAS(0, 3, 3, 3, kInk, true);
  bitmap.LineAS(2, 2, 2, 2, kInk, false);  // a point without its end: nothing
  EXPECT_EQ(Show(), (Rows{"......", "..####", "......", "####.."}));
  // Asking for the end point makes a zero-length line draw its single pixel.
  bitmap.LineAS(2, 2, 2, 2, kInk, true);
  EXPECT_EQ(bitmap.Pixel(2, 2), kInk);
}

TEST_F(RasterFill, LinesBlendAndClip) {
  // Opaque blue background. A half-alpha red then blends to 0xC0800080.
  bitmap.Clear(0xFF0000FF);
  // Unlike LineAS, both ends are included. From x = -3 to x = 2 the run is cut to columns 0..2.
  bitmap.HorzLineTS(-3, 0, 2, 0x80FF0000);
  for (int x = 0; x <= 2; ++x) EXPECT_EQ(bitmap.Pixel(x, 0), 0xC0800080u);
  EXPECT_EQ(bitmap.Pixel(3, 0), 0xFF0000FFu);
  bitmap.VertLineTS(5, 9, 2, 0x80FF0000);  // reversed ends, cut to the bitmap
  EXPECT_EQ(bitmap.Pixel(5, 1), 0xFF0000FFu);
  // The reversed run from 9 to 2 is cut to rows 2..3, and row 1 stays blue.
  EXPECT_EQ(bitmap.Pixel(5, 2), 0xC0800080u);
  EXPECT_EQ(bitmap.Pixel(5, 3), 0xC0800080u);
  // Row 4 is past the bitmap's height of 4.
  bitmap.HorzLineTS(0, 4, 5, kInk);   // row outside
  bitmap.VertLineTS(-1, 0, 3, kInk);  // column outside
  // Column 6 is past the last column, so nothing changes.
  bitmap.SetPixelTS(6, 0, kInk);
  bitmap.SetPixelTS(1, 3, 0x80FF0000);
  EXPECT_EQ(bitmap.Pixel(1, 3), 0xC0800080u);
  // A value with alpha 0 leaves the pixel as it was.
  bitmap.SetPixelTS(0, 3, 0x00FFFFFF);
  EXPECT_EQ(bitmap.Pixel(0, 3), 0xFF0000FFu);
  // SetPixelTS honours the clip, so (1, 1) outside this one-pixel clip stays blue.
  bitmap.SetClipRect(MakeRect(0, 0, 1, 1));
  bitmap.SetPixelTS(1, 1, kInk);
  EXPECT_EQ(bitmap.Pixel(1, 1), 0xFF0000FFu);
}

// Other lines are anti-aliased: a 45-degree line falls exactly on pixels, a shallow one shares
// its weight between two rows at each column.
TEST_F(RasterFill, DiagonalLines) {
  // Slope 1: each column gets one full-weight pixel, and the end (3, 3) is left out.
  bitmap.LineAS(0, 0, 3, 3, kInk, false);
  EXPECT_EQ(Show(), (Rows{"#.....", ".#....", "..#...", "......"}));
  bitmap.LineAS(0, 0, 3, 3, kInk, true);
  EXPECT_EQ(bitmap.Pixel(3, 3), kInk);

  bitmap.Clear(kBack);
  // Slope 1/4, end included. Both end points get full ink.
  bitmap.LineAS(0, 0, 4, 1, kInk, true);
  EXPECT_EQ(bitmap.Pixel(0, 0), kInk);
  EXPECT_EQ(bitmap.Pixel(4, 1), kInk);
  // At x = 2 the line is halfway between rows 0 and 1: alphas 128 and 127, blended.
  EXPECT_EQ(bitmap.Pixel(2, 0), BlendPixel(0x80FFFFFF, kBack));
  EXPECT_EQ(bitmap.Pixel(2, 1), BlendPixel(0x7FFFFFFF, kBack));
  // Pins the exact result of alpha 127 over opaque black, including its alpha of 0xC0.
  EXPECT_EQ(bitmap.Pixel(2, 1), 0xC07F7F7Fu);
}

}  // namespace
}  // namespace dorv::raster

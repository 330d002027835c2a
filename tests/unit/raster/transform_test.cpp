// Rendering through an affine transformation: the integer translations that cut frames out of
// picture strips, and the eight-pass dmBlend cut.
#include <gtest/gtest.h>

#include <vector>

#include "raster/bitmap32.h"
#include "raster/blend.h"
#include "raster/errors.h"
#include "raster/transformation.h"
#include "tests/unit/raster/raster_test_util.h"

namespace dorv::raster {
namespace {

// The frame cut of a picture strip: source rectangle (dx, dy, dx + w, dy + h), translation by
// (-dx, -dy), Passes renderings into a fresh w x h bitmap with the strip's properties.
void CutFrame(const TBitmap32& strip, std::int32_t dx, std::int32_t dy, std::int32_t w,
              std::int32_t h, int passes, TBitmap32& frame) {
  strip.CopyPropertiesTo(frame);
  frame.SetSize(w, h);
  TAffineTransformation t;
  t.SrcRect = {static_cast<double>(dx), static_cast<double>(dy), static_cast<double>(dx + w),
               static_cast<double>(dy + h)};
  t.Translate(-dx, -dy);
  for (int i = 0; i < passes; ++i) TransformBitmap(&frame, &strip, t);
}

TEST(RasterTransform, IntegerTranslationTakesThePixelAtTheOffset) {
  TBitmap32 strip;
  strip.SetSize(12, 5);
  testing::FillCoordinates(strip);
  TBitmap32 frame;
  CutFrame(strip, 4, 1, 4, 3, 1, frame);
  ASSERT_EQ(frame.Width(), 4);
  for (std::int32_t y = 0; y < 3; ++y) {
    for (std::int32_t x = 0; x < 4; ++x) EXPECT_EQ(frame.Pixel(x, y), strip.Pixel(4 + x, 1 + y));
  }
  // A frame running past the strip's end keeps zero where there is no source.
  CutFrame(strip, 10, 0, 4, 2, 1, frame);
  EXPECT_EQ(frame.Pixel(1, 1), strip.Pixel(11, 1));
  EXPECT_EQ(frame.Pixel(2, 1), 0u);
  EXPECT_EQ(frame.Pixel(3, 0), 0u);
}

TEST(RasterTransform, DrawModes) {
  TBitmap32 strip;
  strip.SetSize(2, 1);
  strip.SetPixel(0, 0, 0x80FFFFFF);
  strip.SetPixel(1, 0, 0xFFFFFFFF);
  TBitmap32 frame;
  frame.SetSize(2, 1);
  TAffineTransformation t;
  t.SrcRect = {0, 0, 2, 1};
  const auto render = [&] {
    frame.Clear(0xFF000000);
    TransformBitmap(&frame, &strip, t);
    return std::vector<TColor32>{frame.Pixel(0, 0), frame.Pixel(1, 0)};
  };
  EXPECT_EQ(render(), (std::vector<TColor32>{0x80FFFFFF, 0xFFFFFFFF}));
  strip.SetDrawMode(TDrawMode::dmBlend);
  // BlendPixelEx even at master alpha 255: no copy shortcut.
  EXPECT_EQ(render(), (std::vector<TColor32>{BlendPixelEx(0x80FFFFFF, 0xFF000000, 255),
                                             BlendPixelEx(0xFFFFFFFF, 0xFF000000, 255)}));
  EXPECT_EQ(frame.Pixel(1, 0), 0xFFFEFEFEu);
  strip.SetMasterAlpha(100);
  EXPECT_EQ(render(), (std::vector<TColor32>{BlendPixelEx(0x80FFFFFF, 0xFF000000, 100),
                                             BlendPixelEx(0xFFFFFFFF, 0xFF000000, 100)}));
  strip.SetDrawMode(TDrawMode::dmTransparent);
  strip.SetOuterColor(0xFFFFFFFF);
  EXPECT_EQ(render(), (std::vector<TColor32>{0x80FFFFFF, 0xFF000000}));
  strip.SetDrawMode(TDrawMode::dmCustom);
  EXPECT_EQ(render(), (std::vector<TColor32>{0x80FFFFFF, 0xFFFFFFFF}));
  strip.OnPixelCombine = [](TColor32 F, TColor32& B, TColor32 M) { B = (F >> 24) + M; };
  EXPECT_EQ(render(), (std::vector<TColor32>{0x80 + 100, 0xFF + 100}));
}

// Frame pixels from a dmBlend strip after the eight passes, starting from the all-zero frame.
TEST(RasterTransform, EightBlendPassesConverge) {
  TBitmap32 strip;
  strip.SetSize(256, 4);
  strip.SetDrawMode(TDrawMode::dmBlend);
  for (std::int32_t x = 0; x < 256; ++x) {
    const auto v = static_cast<std::uint8_t>(x);
    strip.SetPixel(x, 0, Color32(v, static_cast<std::uint8_t>(255 - v), v, 255));
    strip.SetPixel(x, 1, Color32(255, 255, 255, 128));
    strip.SetPixel(x, 2, Color32(255, 255, 255, 64));
    strip.SetPixel(x, 3, Color32(v, v, v, static_cast<std::uint8_t>(x % 12)));
  }
  strip.SetPixel(0, 1, Color32(255, 255, 255, 16));
  TBitmap32 frame;
  CutFrame(strip, 0, 0, 256, 4, 8, frame);
  for (std::int32_t x = 0; x < 256; ++x) {
    // Alpha 255: reproduced exactly.
    ASSERT_EQ(frame.Pixel(x, 0), strip.Pixel(x, 0)) << x;
    // Alpha 11 or less: alpha 0.
    ASSERT_EQ(AlphaComponent(frame.Pixel(x, 3)), 0) << x;
  }
  // Alpha 128, white: stays white at 128.
  EXPECT_EQ(frame.Pixel(5, 1), 0x80FFFFFFu);
  // Alpha 64, white: colour 230, alpha 58.
  EXPECT_EQ(frame.Pixel(5, 2), Color32(230, 230, 230, 58));
  // Alpha 16, white: colour 103, alpha 8.
  EXPECT_EQ(frame.Pixel(0, 1), Color32(103, 103, 103, 8));
}

TEST(RasterTransform, GeneralTransformationsAndLimits) {
  TBitmap32 src;
  src.SetSize(2, 2);
  testing::FillCoordinates(src);
  TBitmap32 dst;
  dst.SetSize(4, 4);
  TAffineTransformation t;
  t.SrcRect = {0, 0, 2, 2};
  t.Scale(2, 2);
  TransformBitmap(&dst, &src, t);
  for (std::int32_t y = 0; y < 4; ++y) {
    for (std::int32_t x = 0; x < 4; ++x) EXPECT_EQ(dst.Pixel(x, y), src.Pixel(x / 2, y / 2));
  }
  // Rendering a bitmap onto itself reads the original.
  TBitmap32 self;
  self.SetSize(3, 1);
  testing::FillCoordinates(self);
  TAffineTransformation shift;
  shift.SrcRect = {0, 0, 3, 1};
  shift.Translate(1, 0);
  TransformBitmap(&self, &self, shift);
  EXPECT_EQ(self.Pixel(1, 0), Color32(0, 0, 7));
  EXPECT_EQ(self.Pixel(2, 0), Color32(1, 0, 7));
  // A transformation that cannot be reversed draws nothing.
  TAffineTransformation flat;
  flat.SrcRect = {0, 0, 2, 2};
  flat.Scale(0, 1);
  dst.Clear(0);
  TransformBitmap(&dst, &src, flat);
  EXPECT_EQ(dst.Pixel(0, 0), 0u);
  EXPECT_THROW(TransformBitmap(nullptr, &src, t), EBitmapError);
  EXPECT_THROW(TransformBitmap(&dst, nullptr, t), EBitmapError);
}

}  // namespace
}  // namespace dorv::raster

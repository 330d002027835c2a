// Fitting pictures to a size, with exact pixels: the nine-grid stretch and its automatic margins,
// the fill types, tiling, bands and slices, the three-slice stretches and the centred crop.
#include <gtest/gtest.h>

#include <functional>

#include "skin/image_operations.h"
#include "tests/unit/skin/skin_test_support.h"

namespace dorv::skin {
namespace {

using raster::TColor32;
using raster::TDrawMode;
using testing::CoordinateImage;
using testing::PixelsOf;

// Every pixel of the bitmap against Expected(x, y); reports the first difference.
void ExpectPixels(const raster::TCustomBitmap32& Bitmap, std::int32_t Width, std::int32_t Height,
                  const std::function<TColor32(std::int32_t, std::int32_t)>& Expected) {
  ASSERT_EQ(Bitmap.Width(), Width);
  ASSERT_EQ(Bitmap.Height(), Height);
  for (std::int32_t y = 0; y < Height; ++y) {
    for (std::int32_t x = 0; x < Width; ++x) {
      ASSERT_EQ(Bitmap.Pixel(x, y), Expected(x, y)) << "at " << x << ", " << y;
    }
  }
}

TColor32 At(const TMlSkinImage& Image, std::int32_t X, std::int32_t Y) {
  return Image.Pixel(X, Y);
}

std::unique_ptr<raster::TBitmap32> Canvas(std::int32_t Width, std::int32_t Height) {
  auto bitmap = std::make_unique<raster::TBitmap32>();
  bitmap->SetSize(Width, Height);
  return bitmap;
}

TEST(SkinImageOperations, AutoStretchKeepsCornersAndStretchesEdgesAndCentre) {
  const auto image = CoordinateImage(30, 30);
  for (const bool platform : {false, true}) {
    SCOPED_TRACE(platform);
    const auto bitmap = Canvas(100, 40);
    DrawAutoStretch(image.get(), *bitmap, platform);
    // Margins of 10: columns 10..89 show source columns 10..19 (8 each), rows 10..29 source rows
    // 10..19 (2 each); the right and bottom margins are the source's last 10.
    const auto column = [](std::int32_t x) {
      return x < 10 ? x : x < 90 ? 10 + (x - 10) / 8 : x - 70;
    };
    const auto row = [](std::int32_t y) {
      return y < 10 ? y : y < 30 ? 10 + (y - 10) / 2 : y - 10;
    };
    ExpectPixels(*bitmap, 100, 40,
                 [&](std::int32_t x, std::int32_t y) { return At(*image, column(x), row(y)); });
  }
}

TEST(SkinImageOperations, AutoStretchOntoTheSameSizeCopiesOneToOne) {
  const auto image = CoordinateImage(7, 5);
  const auto bitmap = Canvas(7, 5);
  DrawAutoStretch(image.get(), *bitmap, false);
  EXPECT_EQ(PixelsOf(*bitmap), PixelsOf(*image));
  // Same width only: the centre column is empty and the right column spans the whole width.
  const auto taller = Canvas(7, 8);
  DrawAutoStretch(image.get(), *taller, false);
  const auto row = [](std::int32_t y) { return y < 1 ? y : y < 5 ? 1 + (y - 1) / 4 : y - 3; };
  ExpectPixels(*taller, 7, 8,
               [&](std::int32_t x, std::int32_t y) { return At(*image, x, row(y)); });
}

TEST(SkinImageOperations, AutoStretchOfTwoByTwoHasMarginsOfOne) {
  const auto image = CoordinateImage(2, 2);
  const auto bitmap = Canvas(4, 4);
  DrawAutoStretch(image.get(), *bitmap, false);
  // Centre (1, 1, 2, 2): no right column or bottom row; the centre pixel fills the rest.
  ExpectPixels(*bitmap, 4, 4, [&](std::int32_t x, std::int32_t y) {
    return At(*image, x == 0 ? 0 : 1, y == 0 ? 0 : 1);
  });
}

TEST(SkinImageOperations, FillTypes) {
  const auto image = CoordinateImage(5, 5);
  // Centred larger picture: offset (2 - 5) div 2 = -1, truncated toward zero.
  const auto centred = Canvas(2, 2);
  DrawFilled(image.get(), *centred, TMlPngFillType::ftCenter);
  ExpectPixels(*centred, 2, 2,
               [&](std::int32_t x, std::int32_t y) { return At(*image, x + 1, y + 1); });
  const auto normal = Canvas(6, 6);
  DrawFilled(image.get(), *normal, TMlPngFillType::ftNormal);
  ExpectPixels(*normal, 6, 6, [&](std::int32_t x, std::int32_t y) {
    return x < 5 && y < 5 ? At(*image, x, y) : 0u;
  });
  const auto small = CoordinateImage(3, 2);
  const auto tiled = Canvas(7, 5);
  DrawFilled(small.get(), *tiled, TMlPngFillType::ftTile);
  ExpectPixels(*tiled, 7, 5,
               [&](std::int32_t x, std::int32_t y) { return At(*small, x % 3, y % 2); });
  const auto stretched = Canvas(30, 30);
  DrawFilled(image.get(), *stretched, TMlPngFillType::ftAutoStretch);
  EXPECT_EQ(stretched->Pixel(29, 29), At(*image, 4, 4));
  DrawFilled(nullptr, *stretched, TMlPngFillType::ftNormal);
}

TEST(SkinImageOperations, TilesStartAtTheOffsetAndAreClipped) {
  const auto image = CoordinateImage(3, 2);
  const auto bitmap = Canvas(7, 5);
  DrawTiled(image.get(), *bitmap, 1, 1);
  ExpectPixels(*bitmap, 7, 5, [&](std::int32_t x, std::int32_t y) {
    return x < 1 || y < 1 ? 0u : At(*image, (x - 1) % 3, (y - 1) % 2);
  });
  EXPECT_EQ(bitmap->UpdateCount(), 0);
}

TEST(SkinImageOperations, BandsAndSlicesAreEqualCuts) {
  const auto image = CoordinateImage(10, 7);
  TDynMlSkinImage images;
  SplitColumns(image.get(), 3, images);
  ASSERT_EQ(images.size(), 3u);
  for (std::int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ExpectPixels(*images[static_cast<std::size_t>(i)], 3, 7,
                 [&](std::int32_t x, std::int32_t y) { return At(*image, 3 * i + x, y); });
  }
  SplitRows(image.get(), 3, images);
  ASSERT_EQ(images.size(), 3u);
  ExpectPixels(*images[2], 10, 2,
               [&](std::int32_t x, std::int32_t y) { return At(*image, x, 4 + y); });
  SplitColumnsEdge(image.get(), 2, images);
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[0]->Width(), 2);
  EXPECT_EQ(images[1]->Width(), 6);
  EXPECT_EQ(images[2]->Width(), 2);
  EXPECT_EQ(images[2]->Pixel(0, 0), At(*image, 8, 0));
  // An edge of a third or more falls back to three equal slices.
  SplitColumnsEdge(image.get(), 3, images);
  EXPECT_EQ(images[1]->Width(), 3);
  EXPECT_EQ(images[1]->Pixel(0, 0), At(*image, 3, 0));
  SplitRows(image.get(), 0, images);
  EXPECT_TRUE(images.empty());
  SplitColumns(nullptr, 3, images);
  EXPECT_TRUE(images.empty());
  // More bands than rows: empty bands.
  SplitRows(image.get(), 8, images);
  ASSERT_EQ(images.size(), 8u);
  EXPECT_TRUE(images[7]->Empty());
  FreeImages(images);
  EXPECT_TRUE(images.empty());
}

// A 30 x 2 picture whose top row is half-transparent white (which survives the eight passes
// exactly) and whose bottom row is opaque with the column in red: a platform copy keeps the
// white's alpha, a framed copy would blend it.
std::unique_ptr<TMlSkinImage> HalfWhiteStrip() {
  auto image = CoordinateImage(30, 2, 0xFF, TDrawMode::dmBlend);
  for (std::int32_t x = 0; x < 30; ++x) image->SetPixel(x, 0, 0x80FFFFFFu);
  return image;
}

TEST(SkinImageOperations, HorizontalThreeSliceStretch) {
  const auto image = HalfWhiteStrip();
  // Edge 0, 20 wide: the middle slice goes into (10, 0, 10, 2), nothing; the ends side by side.
  const auto narrow = StretchHorz3(image.get(), 20, 0);
  ExpectPixels(*narrow, 20, 2,
               [&](std::int32_t x, std::int32_t y) { return At(*image, x < 10 ? x : x + 10, y); });
  // Edge 5, width 8 = Edge + 3: only the left slice, columns 5 to 7 stay 0.
  const auto left = StretchHorz3(image.get(), 8, 5);
  ExpectPixels(*left, 8, 2,
               [&](std::int32_t x, std::int32_t y) { return x < 5 ? At(*image, x, y) : 0u; });
  // Edge 5, width 40: ends of 5, the middle 20 columns stretched to 30.
  const auto wide = StretchHorz3(image.get(), 40, 5);
  ExpectPixels(*wide, 40, 2, [&](std::int32_t x, std::int32_t y) {
    const std::int32_t column = x < 5 ? x : x < 35 ? 5 + (2 * (x - 5) + 1) * 20 / 60 : x - 10;
    return At(*image, column, y);
  });
  // Not wider than the left slice: a framed copy of it, blended onto the zero picture.
  const auto tiny = StretchHorz3(image.get(), 4, 0);
  ExpectPixels(*tiny, 4, 2, [&](std::int32_t x, std::int32_t y) {
    return y == 0 ? 0x80808080u : At(*image, x, y);
  });
  EXPECT_EQ(tiny->DrawMode(), TDrawMode::dmBlend);
  EXPECT_TRUE(StretchHorz3(image.get(), 0, 0)->Empty());
  EXPECT_EQ(StretchHorz3(nullptr, 5, 0), nullptr);
}

TEST(SkinImageOperations, VerticalThreeSliceStretch) {
  const auto image = CoordinateImage(4, 9, 0xFF, TDrawMode::dmBlend);
  // Bands of 3 rows; the middle one is stretched to rows 3..11.
  const auto tall = StretchVert3(image.get(), 15);
  ExpectPixels(*tall, 4, 15, [&](std::int32_t x, std::int32_t y) {
    const std::int32_t row = y < 3 ? y : y < 12 ? 3 + (2 * (y - 3) + 1) * 3 / 18 : y - 6;
    return At(*image, x, row);
  });
  // Not taller than the middle band: the middle band alone (above 3 rows), else the top band.
  const auto three = StretchVert3(image.get(), 3);
  ExpectPixels(*three, 4, 3, [&](std::int32_t x, std::int32_t y) { return At(*image, x, y); });
  const auto two = StretchVert3(image.get(), 2);
  // The top band's 3 rows into 2: rows Trunc(y x 1.5), that is 0 and 1.
  ExpectPixels(*two, 4, 2, [&](std::int32_t x, std::int32_t y) { return At(*image, x, y); });
  EXPECT_TRUE(StretchVert3(image.get(), 0)->Empty());
  EXPECT_EQ(StretchVert3(image.get(), 0)->Width(), 4);
}

TEST(SkinImageOperations, CentredBandCrop) {
  const auto image = CoordinateImage(6, 20, 0xFF, TDrawMode::dmBlend);
  const auto band = CropCenterBand(image.get(), 16, 4);
  ExpectPixels(*band, 4, 16, [&](std::int32_t x, std::int32_t y) { return At(*image, x, y + 2); });
  EXPECT_EQ(band->DrawMode(), TDrawMode::dmBlend);
  for (const auto& [height, width] :
       std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 4}, {21, 4}, {16, 0}, {16, 7}}) {
    SCOPED_TRACE(height);
    const auto copy = CropCenterBand(image.get(), height, width);
    EXPECT_EQ(copy->Width(), 6);
    EXPECT_EQ(PixelsOf(*copy), PixelsOf(*image));
    EXPECT_EQ(copy->DrawMode(), TDrawMode::dmBlend);
  }
}

TEST(SkinImageOperations, StretchToSizeUsesPlatformCopies) {
  EXPECT_EQ(StretchToSize(nullptr, 4, 4), nullptr);
  auto image = CoordinateImage(3, 3, 0x80, TDrawMode::dmBlend);
  const auto big = StretchToSize(image.get(), 6, 5);
  // Margins of 1; the centre pixel spans 4 x 3; the bytes come through unblended.
  ExpectPixels(*big, 6, 5, [&](std::int32_t x, std::int32_t y) {
    return At(*image, x == 0 ? 0 : x == 5 ? 2 : 1, y == 0 ? 0 : y == 4 ? 2 : 1);
  });
  EXPECT_EQ(big->DrawMode(), TDrawMode::dmBlend);
}

}  // namespace
}  // namespace dorv::skin

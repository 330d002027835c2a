// The glow arithmetic on 24-bit pictures: the box blur with its clamped edges and the tint toward
// the light colour, against values worked out by hand and by a direct (non-sliding) model.
#include "skin/glow_blur.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace dorv::skin {
namespace {

// A picture of Width x Height with rows padded like a platform bitmap's.
struct TPicture {
  TPicture(std::int32_t W, std::int32_t H)
      : Stride(((W * 3) + 3) & ~3),
        Bytes(static_cast<std::size_t>(Stride) * static_cast<std::size_t>(H), 0xEE),
        Width(W),
        Height(H) {}
  TRgb24View View() { return {Bytes.data(), Width, Height, Stride}; }
  std::uint8_t* At(std::int32_t X, std::int32_t Y) {
    return Bytes.data() + static_cast<std::size_t>(Y) * static_cast<std::size_t>(Stride) +
           static_cast<std::size_t>(X) * 3;
  }
  void Set(std::int32_t X, std::int32_t Y, std::uint8_t B, std::uint8_t G, std::uint8_t R) {
    std::uint8_t* p = At(X, Y);
    p[0] = B;
    p[1] = G;
    p[2] = R;
  }
  std::int32_t Stride;
  std::vector<std::uint8_t> Bytes;
  std::int32_t Width;
  std::int32_t Height;
};

TEST(BoxBlur, OneRowTwoPassesWithEdgesRepeated) {
  // Pass 1: (0+0+255)/3 = 85, (0+255+0)/3 = 85, 85, (0+0+90)/3 = 30, (0+90+90)/3 = 60.
  // Pass 2: 85, 85, (85+85+30)/3 = 66, (85+30+60)/3 = 58, (30+60+60)/3 = 50. A single row is
  // left alone by the vertical passes.
  TPicture picture(5, 1);
  const std::array<std::uint8_t, 5> row{0, 255, 0, 0, 90};
  for (std::size_t x = 0; x < 5; ++x)
    picture.Set(static_cast<std::int32_t>(x), 0, row[x], row[x], row[x]);
  BoxBlur(picture.View(), 1, 2);
  const std::array<std::uint8_t, 5> expected{85, 85, 66, 58, 50};
  for (std::size_t x = 0; x < 5; ++x) {
    const std::uint8_t* p = picture.At(static_cast<std::int32_t>(x), 0);
    for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(p[c], expected[x]) << x;
  }
}

// Channels blurred separately, then every pixel grey: the mean of its three channels.
TEST(BoxBlur, ChannelsSeparatelyThenGrey) {
  TPicture picture(5, 3);
  for (std::int32_t y = 0; y < 3; ++y)
    for (std::int32_t x = 0; x < 5; ++x)
      picture.Set(x, y, static_cast<std::uint8_t>(x * 50 + y * 7), (x == 2 && y == 1) ? 255 : 0,
                  static_cast<std::uint8_t>(x * x * 9 + y * 30));
  struct TCase {
    std::int32_t Radius, Passes;
    std::array<std::array<std::uint8_t, 5>, 3> Grey;
  };
  const TCase cases[] = {
      {1, 2, {{{22, 39, 66, 90, 105}, {26, 42, 70, 93, 109}, {29, 46, 74, 97, 112}}}},
      {2, 1, {{{26, 41, 64, 87, 106}, {28, 43, 66, 89, 108}, {30, 45, 68, 91, 110}}}},
  };
  for (const TCase& c : cases) {
    TPicture copy = picture;
    BoxBlur(copy.View(), c.Radius, c.Passes);
    for (std::size_t y = 0; y < 3; ++y) {
      for (std::size_t x = 0; x < 5; ++x) {
        const std::uint8_t* p = copy.At(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
        EXPECT_EQ(p[0], c.Grey[y][x]) << c.Radius << " " << x << "," << y;
        EXPECT_EQ(p[1], p[0]);
        EXPECT_EQ(p[2], p[0]);
      }
    }
    // The padding at the end of each row is never touched.
    EXPECT_EQ(copy.Bytes[15], 0xEE);
  }
}

TEST(BoxBlur, RadiusBelowOneLeavesThePictureAlone) {
  for (const std::int32_t radius : {0, -3}) {
    TPicture picture(3, 2);
    picture.Set(1, 1, 10, 20, 30);
    const std::vector<std::uint8_t> before = picture.Bytes;
    BoxBlur(picture.View(), radius, 2);
    EXPECT_EQ(picture.Bytes, before) << radius;
  }
}

// A radius far beyond the picture: every position takes the edge pixels, the sums stay exact.
TEST(BoxBlur, HugeRadiusAveragesEdgeCopies) {
  TPicture picture(2, 1);
  picture.Set(0, 0, 0, 0, 0);
  picture.Set(1, 0, 255, 255, 255);
  BoxBlur(picture.View(), 1000000, 1);
  // Pass over x = 0: 1000001 copies of 0 and 1000000 of 255 -> 127; x = 1: 1000000 of 0 and
  // 1000001 of 255 -> 127. The vertical passes of one row keep it.
  EXPECT_EQ(picture.At(0, 0)[0], 127);
  EXPECT_EQ(picture.At(1, 0)[0], 127);
}

TEST(TintTowardsLight, RoundsDownTowardMinusInfinity) {
  struct TCase {
    std::uint8_t Ground, Light, Mask;
    std::int64_t Times;
    std::uint8_t Expected;
  };
  const TCase cases[] = {
      {200, 10, 100, 1, 84},    // 10 + floor(190 * 100 / 256) = 10 + 74
      {10, 200, 100, 1, 125},   // 200 + floor(-19000 / 256) = 200 - 75
      {10, 200, 100, 2, 170},   // then 200 + floor(-75 * 100 / 256) = 200 - 30
      {0, 255, 255, 1000, 0},   // floor(-255 * 255 / 256) = -255: a white mask keeps it
      {255, 0, 255, 100, 155},  // one step down per pass
      {255, 0, 255, 1000000000000, 0},
      {77, 77, 0, 3, 77},
      {90, 30, 0, 1, 30},  // a black mask takes the light colour at once
  };
  for (const TCase& c : cases) {
    TPicture ground(1, 1);
    TPicture mask(1, 1);
    ground.Set(0, 0, c.Ground, c.Ground, c.Ground);
    mask.Set(0, 0, c.Mask, c.Mask, c.Mask);
    TintTowardsLight(ground.View(), mask.View(), c.Light, c.Light, c.Light, c.Times);
    EXPECT_EQ(ground.At(0, 0)[0], c.Expected) << int{c.Ground} << " " << c.Times;
  }
}

TEST(TintTowardsLight, EachChannelTowardItsOwnLightByTheBlueByteOfTheMask) {
  TPicture ground(2, 1);
  TPicture mask(2, 1);
  ground.Set(0, 0, 0x80, 0x40, 0x20);
  ground.Set(1, 0, 0x80, 0x40, 0x20);
  mask.Set(0, 0, 85, 0, 0);
  mask.Set(1, 0, 255, 255, 255);
  TintTowardsLight(ground.View(), mask.View(), 0xFE, 0xFF, 0xFF, 2);
  // Blue: 255 + floor(-127 * 85 / 256) = 212, then 255 + floor(-43 * 85 / 256) = 240.
  // Green: 255 + floor(-191 * 85 / 256) = 191, then 255 + floor(-64 * 85 / 256) = 233.
  // Red: 254 + floor(-222 * 85 / 256) = 180, then 254 + floor(-74 * 85 / 256) = 229.
  EXPECT_EQ(ground.At(0, 0)[0], 240);
  EXPECT_EQ(ground.At(0, 0)[1], 233);
  EXPECT_EQ(ground.At(0, 0)[2], 229);
  EXPECT_EQ(ground.At(1, 0)[0], 0x80);
  EXPECT_EQ(ground.At(1, 0)[1], 0x40);
  EXPECT_EQ(ground.At(1, 0)[2], 0x20);
}

}  // namespace
}  // namespace dorv::skin

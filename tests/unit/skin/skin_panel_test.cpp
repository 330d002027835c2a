// The skin panel on a headless form: the translucent fill, the border table line by line (and
// where lines cross), the client inset, the opaque fill, the custom-draw hook, the background
// picture, and panels too small for their border.
#include "skin/skin_panel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "raster/blend.h"
#include "skin_panel_fixture.h"
#include "skin_test_support.h"

namespace dorv::skin {
namespace {

using raster::TColor32;
using raster::TRect;
using testing::PixelsOf;

// The default border colour 0xD9CBBA as a pixel, opaque.
constexpr TColor32 kOuter = 0xFFBACBD9u;
constexpr TColor32 kInner = 0xFFFFFFFFu;
// White at 192 combined over the ground 0xFF204080, alpha included:
// (c * 64 + 255 * 192 + 128) >> 8 per colour channel, (255 * 64 + 192 * 192 + 128) >> 8 = 0xD0.
constexpr TColor32 kFill = 0xD0C7CFDFu;

class SkinPanel : public testing::TSkinForm {
 protected:
  // Compares the panel's picture with a map: 'o' outer line, 'i' inner line, 'f' fill, 'g' ground.
  void ExpectPicture(TMlSkinPanel& panel, const std::vector<std::string>& map,
                     std::map<char, TColor32> colors = {}) {
    colors.insert({{'o', kOuter}, {'i', kInner}, {'f', kFill}, {'g', kGround}});
    for (std::size_t y = 0; y < map.size(); ++y) {
      for (std::size_t x = 0; x < map[y].size(); ++x) {
        const auto px = static_cast<std::int32_t>(x);
        const auto py = static_cast<std::int32_t>(y);
        EXPECT_EQ(panel.Buffer().Pixel(px, py), colors.at(map[y][x])) << x << "," << y;
        EXPECT_EQ(Screen(panel.Left() + px, panel.Top() + py), colors.at(map[y][x]));
      }
    }
  }
};

// A panel that lets a test set the border's opacity, which has no property.
class TFaintPanel : public TMlSkinPanel {
 public:
  void SetBorderAlpha(std::uint8_t Value) { FBorderAlpha = Value; }
};

TEST_F(SkinPanel, DefaultsFillTwoBorderLinesAndInsetTwo) {
  TMlSkinPanel panel;
  EXPECT_EQ(panel.Width(), 185);
  EXPECT_EQ(panel.Height(), 114);
  EXPECT_EQ(panel.Alpha(), 192);
  EXPECT_EQ(panel.Color(), 0xFFFFFF);
  EXPECT_EQ(panel.BorderColor(), 0xD9CBBA);
  EXPECT_EQ(panel.BorderSides(), kAllSides);
  EXPECT_TRUE(panel.DoubleBorder());
  EXPECT_EQ(panel.BackgroundFillType(), TMlPngFillType::ftNormal);
  TRect client = panel.ClientRect();
  panel.AdjustClientRect(client);
  EXPECT_EQ(client, (TRect{2, 2, 183, 112}));

  Place(panel, 10, 10, 6, 5);
  Session.RunUntilIdle();
  ExpectPicture(panel, {"oooooo",  //
                        "oiiiio",  //
                        "oiffio",  //
                        "oiiiio",  //
                        "oooooo"});
  EXPECT_EQ(Screen(16, 10), kGround);
  EXPECT_EQ(Screen(10, 15), kGround);
}

TEST_F(SkinPanel, SidesAndSingleBorder) {
  struct TCase {
    TSides Sides;
    bool Double;
    TRect Client;  // of (0, 0, 6, 5)
    std::vector<std::string> Map;
  };
  const TCase cases[] = {
      {sdRight | sdBottom, true, {0, 0, 4, 3}, {"fffffo", "ffffio", "ffffio", "fiiiio", "oooooo"}},
      {sdLeft | sdTop, false, {1, 1, 6, 5}, {"oooooo", "offfff", "offfff", "offfff", "offfff"}},
      {0, true, {0, 0, 6, 5}, {"ffffff", "ffffff", "ffffff", "ffffff", "ffffff"}},
      {kAllSides, false, {1, 1, 5, 4}, {"oooooo", "offffo", "offffo", "offffo", "oooooo"}},
  };
  for (const TCase& c : cases) {
    TMlSkinPanel panel;
    panel.SetBorderSides(c.Sides);
    panel.SetDoubleBorder(c.Double);
    Place(panel, 20, 20, 6, 5);
    Session.RunUntilIdle();
    SCOPED_TRACE(int{c.Sides});
    ExpectPicture(panel, c.Map);
    TRect client = panel.ClientRect();
    panel.AdjustClientRect(client);
    EXPECT_EQ(client, c.Client);
  }
}

// Where lines cross, the pixel is blended twice, in the order left, top, right, bottom.
TEST_F(SkinPanel, CrossingLinesBlendTwice) {
  TFaintPanel panel;
  panel.SetBorderAlpha(128);
  panel.SetAlpha(0);
  Place(panel, 30, 10, 5, 4);
  Session.RunUntilIdle();
  const TColor32 outer = 0x80BACBD9u;
  const TColor32 inner = 0x80FFFFFFu;
  const auto over = [](TColor32 line, TColor32 under) {
    return raster::CombinePixel(line, under, 128);
  };
  const TColor32 once = over(outer, kGround);
  const TColor32 twice = over(outer, once);
  EXPECT_EQ(panel.Buffer().Pixel(2, 0), once);
  EXPECT_EQ(panel.Buffer().Pixel(0, 0), twice) << "left, then top";
  EXPECT_EQ(panel.Buffer().Pixel(4, 3), twice) << "right, then bottom";
  // (1, 1): left inner, then top inner.
  EXPECT_EQ(panel.Buffer().Pixel(1, 1), over(inner, over(inner, kGround)));
  // (3, 1): top inner, then right inner.
  EXPECT_EQ(panel.Buffer().Pixel(3, 1), over(inner, over(inner, kGround)));
  // (1, 3): left inner, then bottom outer.
  EXPECT_EQ(panel.Buffer().Pixel(1, 3), over(outer, over(inner, kGround)));
  // (4, 1): top inner, then right outer.
  EXPECT_EQ(panel.Buffer().Pixel(4, 1), over(outer, over(inner, kGround)));

  // One pixel wide: the right and bottom lines would fall on the left one; they are not drawn.
  TFaintPanel narrow;
  narrow.SetBorderAlpha(128);
  narrow.SetAlpha(0);
  Place(narrow, 50, 10, 1, 4);
  Session.RunUntilIdle();
  EXPECT_EQ(narrow.Buffer().Pixel(0, 0), twice) << "left, then top";
  EXPECT_EQ(narrow.Buffer().Pixel(0, 1), once);
  EXPECT_EQ(narrow.Buffer().Pixel(0, 3), once);
}

// The right and bottom lines need room: a 1-pixel-wide panel draws only its left and top outer
// lines, and nothing is drawn outside the panel.
TEST_F(SkinPanel, PanelsTooSmallForTheirBorder) {
  struct TCase {
    std::int32_t W, H;
    std::vector<std::string> Map;
  };
  const TCase cases[] = {
      {1, 4, {"og", "og", "og", "og", "gg"}},
      {2, 2, {"oog", "oog", "ggg"}},
      {3, 3, {"ooog", "oiog", "ooog", "gggg"}},
      {4, 1, {"oooog", "ggggg"}},
  };
  for (const TCase& c : cases) {
    TMlSkinPanel panel;
    Place(panel, 40, 30, c.W, c.H);
    Session.RunUntilIdle();
    SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
    for (std::size_t y = 0; y < c.Map.size(); ++y) {
      for (std::size_t x = 0; x < c.Map[y].size(); ++x) {
        const TColor32 expected = c.Map[y][x] == 'o'   ? kOuter
                                  : c.Map[y][x] == 'i' ? kInner
                                                       : kGround;
        EXPECT_EQ(Screen(40 + static_cast<std::int32_t>(x), 30 + static_cast<std::int32_t>(y)),
                  expected)
            << x << "," << y;
      }
    }
    EXPECT_EQ(panel.Buffer().Width(), c.W);
    EXPECT_EQ(panel.Buffer().Height(), c.H);
  }
  // Zero and negative sizes: a 1 x 1 buffer nobody sees.
  for (const std::int32_t size : {0, -6}) {
    TMlSkinPanel panel;
    Place(panel, 40, 30, size, size);
    Session.RunUntilIdle();
    EXPECT_EQ(Screen(40, 30), kGround);
  }
}

TEST_F(SkinPanel, OpaqueAlphaFillsWithTheResolvedColourAndSkipsCustomDraw) {
  TMlSkinPanel panel;
  panel.SetAlpha(255);
  panel.SetColor(raster::clBtnFace);
  int customDraws = 0;
  panel.OnCustomDraw = [&](ui::TControl&, raster::TBitmap32&) { ++customDraws; };
  Place(panel, 10, 10, 8, 6);
  Session.RunUntilIdle();
  const TColor32 face = raster::Color32(raster::clBtnFace);
  EXPECT_EQ(face, 0xFFF0F0F0u) << "the standard desktop's button face";
  ExpectPicture(panel, {"oooooooo", "oiiiiiio", "oiffffio", "oiffffio", "oiiiiiio", "oooooooo"},
                {{'f', face}});
  EXPECT_EQ(customDraws, 0);
}

// Below 255 the colour's bytes are taken as they are (red low, blue high), the picture goes on
// the fill, then the custom drawing on both.
TEST_F(SkinPanel, TranslucentFillPictureThenCustomDraw) {
  const auto picture = testing::CoordinateImage(3, 2);
  testing::UseBuiltInPictures({{L"Face", picture.get()}});
  TMlSkinPanel panel;
  panel.SetBorderSides(0);
  panel.SetAlpha(128);
  panel.SetColor(0x123456);
  panel.SetBackgroundImage(L"face");
  panel.SetBackgroundOffsetX(2);
  panel.SetBackgroundOffsetY(1);
  std::vector<TColor32> seen;
  panel.OnCustomDraw = [&](ui::TControl& sender, raster::TBitmap32& canvas) {
    EXPECT_EQ(&sender, &panel);
    seen.push_back(canvas.Pixel(3, 2));
    canvas.SetPixel(0, 0, 0xFF010203u);
  };
  Place(panel, 10, 10, 8, 6);
  Session.RunUntilIdle();
  const TColor32 fill = raster::CombinePixel(0x80563412u, kGround, 128);
  EXPECT_EQ(panel.Buffer().Pixel(7, 5), fill);
  EXPECT_EQ(panel.Buffer().Pixel(1, 0), fill);
  EXPECT_EQ(panel.Buffer().Pixel(2, 1), picture->Pixel(0, 0));
  EXPECT_EQ(panel.Buffer().Pixel(4, 2), picture->Pixel(2, 1));
  EXPECT_EQ(panel.Buffer().Pixel(5, 2), fill);
  EXPECT_EQ(panel.Buffer().Pixel(0, 0), 0xFF010203u);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], picture->Pixel(1, 1)) << "the picture is there before the custom drawing";

  // Another fill type uses the whole panel and ignores the offsets.
  panel.SetBackgroundFillType(TMlPngFillType::ftTile);
  Session.RunUntilIdle();
  EXPECT_EQ(panel.Buffer().Pixel(3, 2), picture->Pixel(0, 0));
  EXPECT_EQ(panel.Buffer().Pixel(7, 5), picture->Pixel(1, 1));
}

// The picture is looked up at every paint; a name the store does not know draws none.
TEST_F(SkinPanel, PictureLookedUpAtEveryPaint) {
  testing::UseBuiltInPictures({});
  TMlSkinPanel panel;
  panel.SetAlpha(0);
  panel.SetBorderSides(0);
  panel.SetBackgroundImage(L"Later");
  Place(panel, 10, 10, 4, 4);
  Session.RunUntilIdle();
  EXPECT_EQ(panel.Buffer().Pixel(0, 0), kGround);
  const auto picture = testing::CoordinateImage(2, 2);
  testing::UseBuiltInPictures({{L"Later", picture.get()}});
  panel.Invalidate();
  Session.RunUntilIdle();
  EXPECT_EQ(panel.Buffer().Pixel(1, 1), picture->Pixel(1, 1));
  EXPECT_EQ(panel.Buffer().Pixel(2, 2), kGround);
}

TEST_F(SkinPanel, SettersRepaintOnlyOnChangeOffsetsOnlyStore) {
  TMlSkinPanel panel;
  Place(panel, 10, 10, 8, 6);
  Session.RunUntilIdle();
  panel.SetAlpha(192);
  panel.SetColor(0xFFFFFF);
  panel.SetBorderColor(0xD9CBBA);
  panel.SetBorderSides(kAllSides);
  panel.SetDoubleBorder(true);
  panel.SetBackgroundImage(L"");
  panel.SetBackgroundFillType(TMlPngFillType::ftNormal);
  panel.SetBackgroundOffsetX(4);
  panel.SetBackgroundOffsetY(4);
  EXPECT_TRUE(panel.BufferValid());
  EXPECT_EQ(panel.BackgroundOffsetX(), 4);
  const std::function<void()> changes[] = {
      [&] { panel.SetAlpha(10); },
      [&] { panel.SetColor(0x10); },
      [&] { panel.SetBorderColor(0x10); },
      [&] { panel.SetBorderSides(sdTop); },
      [&] { panel.SetDoubleBorder(false); },
      [&] { panel.SetBackgroundImage(L"x"); },
      [&] { panel.SetBackgroundFillType(TMlPngFillType::ftCenter); },
  };
  for (const auto& change : changes) {
    Session.RunUntilIdle();
    ASSERT_TRUE(panel.BufferValid());
    change();
    EXPECT_FALSE(panel.BufferValid());
  }
}

TEST_F(SkinPanel, PictureIdenticalAfterInvalidateWithNothingChanged) {
  UseCoordinateGround();
  TMlSkinPanel panel;
  Place(panel, 10, 10, 50, 30);
  Session.RunUntilIdle();
  const auto first = PixelsOf(panel.Buffer());
  for (int i = 0; i < 3; ++i) {
    panel.Invalidate();
    Session.RunUntilIdle();
    EXPECT_TRUE(PixelsOf(panel.Buffer()) == first) << "repaint " << i;
  }
}

}  // namespace
}  // namespace dorv::skin

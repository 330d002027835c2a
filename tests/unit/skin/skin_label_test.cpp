// The skin label on a headless form: caption placement by alignment, word wrap and ellipsis,
// sizing to the caption, the glow with exact pixels (worked out by an independent model of the
// mask, the blur and the tint), and the pictures that must not change between repaints.
#include "skin/skin_label.h"

#include <gtest/gtest.h>

#include <string>

#include "raster/recording_text.h"
#include "skin/glow_text.h"
#include "skin_panel_fixture.h"
#include "skin_test_support.h"

namespace dorv::skin {
namespace {

using raster::kDtBottom;
using raster::kDtCenter;
using raster::kDtEndEllipsis;
using raster::kDtLeft;
using raster::kDtPathEllipsis;
using raster::kDtRight;
using raster::kDtSingleLine;
using raster::kDtVCenter;
using raster::kDtWordBreak;
using raster::kDtWordEllipsis;
using raster::TColor32;
using raster::TRect;
using testing::DrawCalls;
using testing::PixelsOf;

// The recording renderer's cells for an 11-pixel font: 6 wide, 11 high.
constexpr std::int32_t kCell = 6;
constexpr std::int32_t kLine = 11;
// The default font's colour (window text, black) as text leaves it: no alpha.
constexpr TColor32 kText = 0x00000000u;

class SkinLabel : public testing::TSkinForm {
 protected:
  // A fixed-size label without glow.
  void Fixed(TMlSkinLabel& label, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
             const std::wstring& caption) {
    label.SetAutoSize(false);
    label.Light().SetActive(false);
    Place(label, x, y, w, h);
    label.SetCaption(caption);
  }
};

TEST_F(SkinLabel, Defaults) {
  TMlSkinLabel label;
  EXPECT_EQ(label.Width(), 60);
  EXPECT_EQ(label.Height(), 17);
  EXPECT_EQ(label.Alpha(), 0);
  EXPECT_EQ(label.BorderSides(), 0);
  EXPECT_TRUE(label.AutoSize());
  EXPECT_TRUE(label.AutoInvalidate());
  EXPECT_TRUE(label.Light().Active());
  EXPECT_EQ(label.Light().Color(), 0xFFFFFE);
  EXPECT_EQ(label.Light().BlurRadius(), 1);
  EXPECT_EQ(label.AlignmentHorizontal(), TAlignment::taLeftJustify);
  EXPECT_EQ(label.AlignmentVertical(), TVerticalAlignment::taAlignTop);
  EXPECT_FALSE(label.WordWap());
  EXPECT_EQ(label.EllipsisPosition(), TEllipsisPosition::epNone);
  EXPECT_EQ(label.ControlStyle, ui::csCaptureMouse | ui::csClickEvents | ui::csDoubleClicks);
}

// With the defaults (no fill, no border, no picture) only the caption shows over the ground.
TEST_F(SkinLabel, ShowsOnlyItsCaptionOverTheGround) {
  UseCoordinateGround();
  TMlSkinLabel label;
  Fixed(label, 30, 20, 40, 17, L"Ab");
  Session.RunUntilIdle();
  for (std::int32_t y = 20; y < 37; ++y) {
    for (std::int32_t x = 30; x < 70; ++x) {
      const bool text = x < 30 + 2 * kCell && y < 20 + kLine;
      const TColor32 ground =
          0xFF000055u | (static_cast<TColor32>(x) << 16) | (static_cast<TColor32>(y) << 8);
      ASSERT_EQ(Screen(x, y), text ? kText : ground) << x << "," << y;
    }
  }
}

TEST_F(SkinLabel, AlignmentDecidesFlagsAndPlacement) {
  struct TCase {
    TAlignment Horizontal;
    TVerticalAlignment Vertical;
    std::uint32_t Flags;
    TRect Marked;  // the caption "abcd" (24 x 11) in a 60 x 30 label
  };
  const TCase cases[] = {
      {TAlignment::taLeftJustify, TVerticalAlignment::taAlignTop, kDtLeft, {0, 0, 24, 11}},
      {TAlignment::taRightJustify, TVerticalAlignment::taAlignTop, kDtRight, {36, 0, 60, 11}},
      {TAlignment::taCenter, TVerticalAlignment::taAlignTop, kDtCenter, {18, 0, 42, 11}},
      {TAlignment::taLeftJustify,
       TVerticalAlignment::taVerticalCenter,
       kDtVCenter | kDtSingleLine,
       {0, 9, 24, 20}},
      {TAlignment::taRightJustify,
       TVerticalAlignment::taAlignBottom,
       kDtRight | kDtBottom | kDtSingleLine,
       {36, 19, 60, 30}},
  };
  for (const TCase& c : cases) {
    TMlSkinLabel label;
    Fixed(label, 10, 10, 60, 30, L"abcd");
    label.SetAlignmentHorizontal(c.Horizontal);
    label.SetAlignmentVertical(c.Vertical);
    Session.RunUntilIdle();
    const auto calls = DrawCalls(label.Buffer());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Flags, c.Flags);
    EXPECT_EQ(calls[0].Rect, (TRect{0, 0, 60, 30}));
    EXPECT_EQ(calls[0].Marked, c.Marked) << calls[0].Flags;
    // Flush with the right edge on the screen too.
    EXPECT_EQ(Screen(10 + c.Marked.Right - 1, 10 + c.Marked.Top), kText);
    EXPECT_EQ(Screen(10 + c.Marked.Left, 10 + c.Marked.Bottom - 1), kText);
  }
}

// A wrapped caption is placed as a block of its unwrapped height.
TEST_F(SkinLabel, WordWrapPlacesTheBlockByTheUnbrokenHeight) {
  struct TCase {
    TVerticalAlignment Vertical;
    TRect Rect;
  };
  // 40 x 30 label: (30 - 11) div 2 = 9; bottom: 30 - 11 = 19.
  const TCase cases[] = {
      {TVerticalAlignment::taAlignTop, {0, 0, 40, 30}},
      {TVerticalAlignment::taVerticalCenter, {0, 9, 40, 20}},
      {TVerticalAlignment::taAlignBottom, {0, 19, 40, 30}},
  };
  for (const TCase& c : cases) {
    TMlSkinLabel label;
    Fixed(label, 0, 0, 40, 30, L"one two three");
    label.SetAlignmentVertical(c.Vertical);
    label.SetWordWap(true);
    label.Invalidate();
    Session.RunUntilIdle();
    const auto calls = DrawCalls(label.Buffer());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Rect, c.Rect);
    EXPECT_NE(calls[0].Flags & kDtWordBreak, 0u);
    EXPECT_EQ(calls[0].Flags & kDtSingleLine, 0u);
    // "one two three" breaks into "one", "two", "three" at 6 characters a line.
    EXPECT_EQ(calls[0].Lines, (std::vector<std::wstring>{L"one", L"two", L"three"}));
    EXPECT_EQ(calls[0].Marked.Top, c.Rect.Top);
  }
}

TEST_F(SkinLabel, EllipsisShortensAndTurnsAutoSizeOffForGood) {
  TMlSkinLabel label;
  label.Light().SetActive(false);
  Place(label, 0, 0, 60, 17);
  label.SetCaption(L"abc");
  EXPECT_EQ(label.Width(), 3 * kCell);
  label.SetBounds(0, 0, 48, 17);
  label.SetEllipsisPosition(TEllipsisPosition::epEndEllipsis);
  EXPECT_FALSE(label.AutoSize());
  label.SetCaption(L"abcdefghijklmnop");
  EXPECT_EQ(label.Width(), 48) << "no longer sized to the caption";
  Session.RunUntilIdle();
  auto calls = DrawCalls(label.Buffer());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Flags, kDtLeft | kDtEndEllipsis);
  EXPECT_EQ(calls[0].Lines, std::vector<std::wstring>{L"abcde..."});

  const std::pair<TEllipsisPosition, std::uint32_t> flags[] = {
      {TEllipsisPosition::epPathEllipsis, kDtPathEllipsis},
      {TEllipsisPosition::epWordEllipsis, kDtWordEllipsis},
      {TEllipsisPosition::epNone, 0}};
  for (const auto& [position, flag] : flags) {
    label.SetEllipsisPosition(position);
    EXPECT_EQ(label.TextFlags(), flag);
  }
}

TEST_F(SkinLabel, AutoSizeTakesTheCaptionsExtentBeforeTheRepaint) {
  TMlSkinLabel label;
  Place(label, 5, 5, 60, 17);
  label.SetCaption(L"Hello");
  EXPECT_EQ(label.Width(), 5 * kCell);
  EXPECT_EQ(label.Height(), kLine);
  // Lines break only at line breaks.
  label.SetCaption(L"ab\r\nabcdefg");
  EXPECT_EQ(label.Width(), 7 * kCell);
  EXPECT_EQ(label.Height(), 2 * kLine);
  // An ampersand marks a mnemonic and takes no room.
  label.SetCaption(L"&Go");
  EXPECT_EQ(label.Width(), 2 * kCell);
  // Fixed size: the caption changes, the size does not; turned back on, it fits at once.
  label.SetAutoSize(false);
  label.SetCaption(L"Much longer");
  EXPECT_EQ(label.Width(), 2 * kCell);
  label.SetAutoSize(true);
  EXPECT_EQ(label.Width(), 11 * kCell);
  // The glow does not enlarge the measured size.
  EXPECT_TRUE(label.Light().Active());
  EXPECT_EQ(label.Height(), kLine);
}

// At run time a new font alone does not repaint; the next caption change shows it.
TEST_F(SkinLabel, FontChangeAloneDoesNotRepaint) {
  TMlSkinLabel label;
  Fixed(label, 0, 0, 60, 17, L"x");
  Session.RunUntilIdle();
  ASSERT_TRUE(label.BufferValid());
  ui::TFont font = label.Font();
  font.SetColor(0x0000FF);
  label.SetFont(font);
  EXPECT_TRUE(label.BufferValid());
  label.SetCaption(L"y");
  Session.RunUntilIdle();
  EXPECT_EQ(label.Buffer().Pixel(0, 0), 0x00FF0000u);
}

// The glow of "W" (cells 0..5 x 0..10) in a 16 x 16 label over 0x204080 with the light
// 0xFFFFFE: the mask is white with red cells; blurred and grey it reads 85 inside, then 103,
// 141, 198, 235 to the right of the text and 91, 109, 147, 191, 229, 248 below it. The tint runs
// 2 x radius times; text cells are drawn over it afterwards.
TEST_F(SkinLabel, GlowWithExactPixels) {
  struct TCase {
    std::int32_t Radius;
    std::vector<TColor32> Row5;     // x = 6 .. 9
    std::vector<TColor32> Column2;  // y = 11 .. 15
  };
  const TCase cases[] = {
      {0,
       {0x204080, 0x204080, 0x204080, 0x204080},
       {0x204080, 0x204080, 0x204080, 0x204080, 0x204080}},
      {1,
       {0x788CB2, 0x425D93, 0x204080, 0x204080},
       {0x8294B8, 0x4B6699, 0x2C4A86, 0x204080, 0x204080}},
      {2,
       {0xADBAD0, 0x5F76A3, 0x204080, 0x204080},
       {0xB8C3D7, 0x6D84AC, 0x38548C, 0x204080, 0x204080}},
  };
  for (const TCase& c : cases) {
    TMlSkinLabel label;
    label.SetAutoSize(false);
    label.Light().SetBlurRadius(c.Radius);
    Place(label, 20, 10, 16, 16);
    label.SetCaption(L"W");
    Session.RunUntilIdle();
    const raster::TBitmap32& buffer = label.Buffer();
    // Written back from a 24-bit picture: no alpha anywhere in the rectangle.
    for (std::int32_t x = 6; x < 10; ++x)
      EXPECT_EQ(buffer.Pixel(x, 5), c.Row5[static_cast<std::size_t>(x - 6)])
          << "radius " << c.Radius << " x " << x;
    for (std::int32_t y = 11; y < 16; ++y)
      EXPECT_EQ(buffer.Pixel(2, y), c.Column2[static_cast<std::size_t>(y - 11)])
          << "radius " << c.Radius << " y " << y;
    EXPECT_EQ(buffer.Pixel(5, 10), kText);
    EXPECT_EQ(Screen(20 + 6, 10 + 5), c.Row5[0]);
    EXPECT_EQ(Screen(19, 15), kGround) << "nothing outside the label";
  }
}

// The glow needs a caption with something to show and a rectangle of its own.
TEST(DrawGlowText, NothingForBlankTextOrNegativeRectangles) {
  raster::TBitmap32 canvas;
  canvas.SetSize(8, 8);
  canvas.Clear(0xFF102030u);
  const auto before = PixelsOf(canvas);
  DrawGlowText(canvas, {0, 0, 8, 8}, L" \t\r\n", 0, 0xFFFFFF, 5);
  DrawGlowText(canvas, {0, 0, 8, 8}, L"", 0, 0xFFFFFF, 5);
  DrawGlowText(canvas, {5, 0, 4, 8}, L"W", 0, 0xFFFFFF, 5);
  DrawGlowText(canvas, {0, 5, 8, 4}, L"W", 0, 0xFFFFFF, 5);
  DrawGlowText(canvas, {3, 3, 3, 8}, L"W", 0, 0xFFFFFF, 5);
  EXPECT_EQ(PixelsOf(canvas), before);
  // A rectangle partly off the canvas changes only what lies on it.
  DrawGlowText(canvas, {-4, -4, 4, 4}, L"W", 0, 0xFFFFFF, 5);
  for (std::int32_t y = 0; y < 8; ++y) {
    for (std::int32_t x = 0; x < 8; ++x) {
      if (x >= 4 || y >= 4) {
        EXPECT_EQ(canvas.Pixel(x, y), 0xFF102030u) << x << "," << y;
      }
    }
  }
  EXPECT_NE(canvas.Pixel(0, 0), 0xFF102030u);
}

// An empty caption draws nothing; a blank one no glow (the glow would leave its whole rectangle
// without alpha), only its blanks, which the recording renderer marks as cells.
TEST_F(SkinLabel, EmptyCaptionDrawsNothingBlankCaptionNoGlow) {
  for (const std::wstring caption : {L"", L"   "}) {
    TMlSkinLabel label;
    label.SetAutoSize(false);
    label.Light().SetBlurRadius(3);
    Place(label, 0, 0, 30, 17);
    label.SetCaption(caption);
    Session.RunUntilIdle();
    const auto cells = static_cast<std::int32_t>(caption.size()) * kCell;
    for (std::int32_t y = 0; y < 17; ++y) {
      for (std::int32_t x = 0; x < 30; ++x) {
        const bool text = x < cells && y < kLine;
        ASSERT_EQ(label.Buffer().Pixel(x, y), text ? kText : kGround) << x << "," << y;
      }
    }
    EXPECT_EQ(DrawCalls(label.Buffer()).size(), caption.empty() ? 0u : 1u);
  }
}

// Bad sizes and captions never crash nor draw outside the buffer.
TEST_F(SkinLabel, BadSizesAndHugeCaptions) {
  TMlSkinLabel label;
  label.SetAutoSize(false);
  Place(label, 0, 0, -5, -7);
  label.SetCaption(L"abc");
  label.SetWordWap(true);
  label.SetAlignmentVertical(TVerticalAlignment::taVerticalCenter);
  Session.RunUntilIdle();
  EXPECT_EQ(label.Width(), 0);
  label.SetBounds(0, 0, 3, 2);
  Session.RunUntilIdle();
  // A caption far larger than the label: the glow and text keep to the 3 x 2 buffer.
  label.SetCaption(std::wstring(3000, L'x'));
  Session.RunUntilIdle();
  EXPECT_EQ(label.Buffer().Width(), 3);
  label.SetAutoSize(true);
  EXPECT_EQ(label.Width(), 3000 * kCell);
  Session.RunUntilIdle();
  EXPECT_EQ(Screen(159, 59), kGround);
}

TEST_F(SkinLabel, PictureIdenticalAfterInvalidateWithNothingChanged) {
  UseCoordinateGround();
  TMlSkinLabel label;
  label.SetAutoSize(false);
  label.SetAlignmentHorizontal(TAlignment::taCenter);
  label.SetAlignmentVertical(TVerticalAlignment::taVerticalCenter);
  label.Light().SetBlurRadius(2);
  Place(label, 10, 10, 80, 30);
  label.SetCaption(L"Glowing");
  Session.RunUntilIdle();
  const auto first = PixelsOf(label.Buffer());
  for (int i = 0; i < 3; ++i) {
    label.Invalidate();
    Session.RunUntilIdle();
    EXPECT_TRUE(PixelsOf(label.Buffer()) == first) << "repaint " << i;
  }
}

TEST_F(SkinLabel, SettersRepaintOnlyOnChange) {
  TMlSkinLabel label;
  Fixed(label, 0, 0, 40, 17, L"x");
  Session.RunUntilIdle();
  label.SetAlignmentHorizontal(TAlignment::taLeftJustify);
  label.SetAlignmentVertical(TVerticalAlignment::taAlignTop);
  label.SetEllipsisPosition(TEllipsisPosition::epNone);
  label.SetWordWap(true);
  EXPECT_TRUE(label.BufferValid());
  label.SetAlignmentHorizontal(TAlignment::taCenter);
  EXPECT_FALSE(label.BufferValid());
  // Assigning a light copies its values; a null light changes nothing.
  TMlLightClass light;
  light.SetActive(false);
  light.SetColor(0x123456);
  label.SetLight(&light);
  label.SetLight(nullptr);
  EXPECT_FALSE(label.Light().Active());
  EXPECT_EQ(label.Light().Color(), 0x123456);
  // A change of the light repaints.
  Session.RunUntilIdle();
  ASSERT_TRUE(label.BufferValid());
  label.Light().SetBlurRadius(4);
  EXPECT_FALSE(label.BufferValid());
}

}  // namespace
}  // namespace dorv::skin

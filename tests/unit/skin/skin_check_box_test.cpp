// The skin check box on a headless form, as a user meets it: the box frame for each state, the
// caption beside it (left to right and right to left), toggling on the press and on each Space
// key-down, the accelerator, the check message's answer, and what bad pictures and sizes do.
#include "skin/skin_check_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "raster/blend.h"
#include "raster/recording_text.h"
#include "skin/skin_panel.h"
#include "skin_panel_fixture.h"
#include "skin_test_support.h"

namespace dorv::skin {
namespace {

using raster::TColor32;
using raster::TRect;
using testing::DrawCalls;
using testing::PixelsOf;

// Frames of the test strip: unticked, unticked-hot, ticked, ticked-hot.
const std::vector<TColor32> kFrames{0xFF112233u, 0xFF445566u, 0xFF778899u, 0xFFAABBCCu};

class SkinCheckBox : public testing::TSkinForm {
 protected:
  void SetUp() override {
    TSkinForm::SetUp();
    Strip = testing::StripOf(68, 17, kFrames);
    testing::UseBuiltInPictures({{L"MlSkinCheckBox", Strip.get()}});
    Box.Light().SetActive(false);
    Box.SetCaption(L"&Visual");
    Place(Box, 10, 20, 113, 17);
    Box.OnChanged = [this](ui::TControl&) { ++Changes; };
    Box.OnClick = [this](ui::TControl&) { ++Clicks; };
    Session.RunUntilIdle();
  }
  // The frame colour the box shows on the screen.
  TColor32 BoxColor() { return Screen(10 + 8, 20 + 8); }
  // Frame I drawn blended over the ground (the frames are opaque, but the blend of a row rounds
  // its two terms separately even at full alpha).
  static TColor32 Shown(std::size_t I) { return raster::BlendRowPixel(kFrames[I], kGround); }

  std::unique_ptr<TMlSkinImage> Strip;
  TMlSkinCheckBox Box;
  int Changes = 0;
  int Clicks = 0;
};

TEST(SkinCheckBoxDefaults, AsConstructed) {
  TMlSkinCheckBox box;
  EXPECT_FALSE(box.Checked());
  EXPECT_EQ(box.Pictures(), L"MlSkinCheckBox");
  EXPECT_TRUE(box.TabStop);
  EXPECT_EQ(box.Width(), 113);
  EXPECT_EQ(box.Height(), 17);
  EXPECT_TRUE(box.Light().Active());
  EXPECT_EQ(box.Light().Color(), 0xFFFFFE);
  EXPECT_EQ(box.Light().BlurRadius(), 1);
  EXPECT_EQ(box.BiDiMode(), TBiDiMode::bdLeftToRight);
}

TEST_F(SkinCheckBox, FrameForEachStateAndCaptionBesideTheBox) {
  struct TCase {
    bool Checked, Hot;
    TColor32 Frame;
  };
  const TCase cases[] = {{false, false, Shown(0)},
                         {false, true, Shown(1)},
                         {true, false, Shown(2)},
                         {true, true, Shown(3)}};
  for (const TCase& c : cases) {
    Box.SetChecked(c.Checked);
    if (c.Hot) {
      Window().MoveTo(100, 28);
    } else {
      Window().MoveTo(150, 50);
    }
    testing::ClearCalls(Box.Buffer());
    Box.Invalidate();
    Session.RunUntilIdle();
    EXPECT_EQ(Box.MouseInControl(), c.Hot);
    // The 17 x 17 frame at (0, 0), the caption from x = 20.
    EXPECT_EQ(Screen(10, 20), c.Frame);
    EXPECT_EQ(Screen(26, 36), c.Frame);
    EXPECT_EQ(Screen(27, 28), kGround);
    const auto calls = DrawCalls(Box.Buffer());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Rect, (TRect{20, 0, 113, 17}));
    EXPECT_EQ(calls[0].Flags, 0x24u);
    EXPECT_EQ(calls[0].Lines, std::vector<std::wstring>{L"Visual"});
    // Vertically centred: (17 - 11) div 2 = 3.
    EXPECT_EQ(calls[0].Marked, (TRect{20, 3, 56, 14}));
  }
}

// The frame's translucent pixels blend over the background; the box is centred vertically with
// each halving truncated.
TEST_F(SkinCheckBox, FrameBlendedAndCentredInATallerBox) {
  Strip = testing::StripOf(40, 9, {0x80FFFFFFu, 0xFF000001u, 0xFF000002u, 0xFF000003u});
  testing::UseBuiltInPictures({{L"MlSkinCheckBox", Strip.get()}});
  Box.SetBounds(10, 20, 60, 24);
  Session.RunUntilIdle();
  // y = 24 div 2 - 9 div 2 = 8 (not (24 - 9) div 2 = 7); white at alpha 128 over 0x204080.
  EXPECT_EQ(Box.Buffer().Pixel(0, 8), 0xFF90A0C0u);
  EXPECT_EQ(Box.Buffer().Pixel(9, 16), 0xFF90A0C0u);
  EXPECT_EQ(Box.Buffer().Pixel(0, 7), kGround);
  EXPECT_EQ(Box.Buffer().Pixel(0, 17), kGround);
  EXPECT_EQ(Box.Buffer().Pixel(10, 8), kGround);
  EXPECT_EQ(DrawCalls(Box.Buffer()).back().Rect, (TRect{13, 0, 60, 24}));
}

// A strip whose width is no multiple of 4: frames of width div 4 taken from i x (width div 4);
// the last columns belong to no frame.
TEST_F(SkinCheckBox, StripWidthNotAMultipleOfFour) {
  Strip = testing::StripOf(70, 17, kFrames, 0xFFFF0000u);
  testing::UseBuiltInPictures({{L"MlSkinCheckBox", Strip.get()}});
  Box.SetChecked(true);
  Window().MoveTo(100, 28);
  Session.RunUntilIdle();
  EXPECT_EQ(Screen(10, 20), Shown(3));
  EXPECT_EQ(Screen(26, 20), Shown(3));
  EXPECT_EQ(Screen(27, 20), kGround) << "frame width 70 div 4 = 17";
  EXPECT_EQ(DrawCalls(Box.Buffer()).back().Rect.Left, 20);
}

TEST_F(SkinCheckBox, PressTogglesAtOnceReleaseOutsideKeepsItWithoutClick) {
  Window().MoveTo(15, 25);
  Window().Press(15, 25);
  EXPECT_TRUE(Box.Checked());
  EXPECT_EQ(Changes, 1);
  EXPECT_TRUE(Box.Focused());
  Window().MoveTo(150, 55);
  Window().Release(150, 55);
  EXPECT_TRUE(Box.Checked());
  EXPECT_EQ(Clicks, 0);
  // Released over the control: the framework's click, no second toggle.
  Window().Click(15, 25);
  EXPECT_FALSE(Box.Checked());
  EXPECT_EQ(Changes, 2);
  EXPECT_EQ(Clicks, 1);
  // The right button does not toggle.
  Window().Click(15, 25, ui::TMouseButton::mbRight);
  EXPECT_FALSE(Box.Checked());
  Session.RunUntilIdle();
  EXPECT_EQ(BoxColor(), Shown(1));
}

TEST_F(SkinCheckBox, DoubleClickTogglesOnce) {
  Window().MoveTo(15, 25);
  Window().Press(15, 25);
  Window().Release(15, 25);
  Window().Press(15, 25, ui::TMouseButton::mbLeft, 0, true);
  Window().Release(15, 25);
  EXPECT_TRUE(Box.Checked());
  EXPECT_EQ(Changes, 1);
}

TEST_F(SkinCheckBox, EverySpaceKeyDownTogglesAutoRepeatIncluded) {
  Box.SetFocus();
  Window().KeyDown(ui::kVkSpace);
  EXPECT_TRUE(Box.Checked());
  Window().KeyDown(ui::kVkSpace);
  Window().KeyDown(ui::kVkSpace);
  EXPECT_TRUE(Box.Checked());
  EXPECT_EQ(Changes, 3);
  Window().KeyUp(ui::kVkSpace);
  EXPECT_EQ(Changes, 3);
  // Another key, or a Space that OnKeyDown swallowed, does nothing.
  Window().KeyDown('A');
  Box.OnKeyDown = [](ui::TControl&, std::uint16_t& Key, ui::TShiftState) { Key = 0; };
  Window().KeyDown(ui::kVkSpace);
  EXPECT_EQ(Changes, 3);
}

TEST_F(SkinCheckBox, CheckedFromCodeNotifiesOncePerChange) {
  Box.SetChecked(false);
  EXPECT_EQ(Changes, 0);
  Box.SetChecked(true);
  EXPECT_EQ(Changes, 1);
  EXPECT_FALSE(Box.BufferValid()) << "repaint requested before the notification";
  Box.SetChecked(true);
  EXPECT_EQ(Changes, 1);
}

TEST_F(SkinCheckBox, AcceleratorFocusesWithoutToggling) {
  TMlSkinCheckBox other;
  other.SetCaption(L"&Other");
  Place(other, 10, 40, 113, 17);
  other.SetFocus();
  Window().Char(L'v', ui::ssAlt);
  EXPECT_TRUE(Box.Focused());
  EXPECT_FALSE(Box.Checked());
  EXPECT_EQ(Changes, 0);
  Window().Char(L'o', ui::ssAlt);
  EXPECT_TRUE(other.Focused());
  // A disabled box does not take it.
  Box.SetEnabled(false);
  Window().Char(L'v', ui::ssAlt);
  EXPECT_TRUE(other.Focused());
}

// Focus gained or lost only repaints (no focus mark); a change of the light shows at the next
// repaint without asking for one.
TEST_F(SkinCheckBox, FocusRepaintsLightDoesNot) {
  const auto before = PixelsOf(Box.Buffer());
  Box.SetFocus();
  EXPECT_FALSE(Box.BufferValid());
  Session.RunUntilIdle();
  EXPECT_TRUE(PixelsOf(Box.Buffer()) == before);
  Form.FocusControl(nullptr);
  EXPECT_FALSE(Box.BufferValid());
  Session.RunUntilIdle();
  Box.Light().SetActive(true);
  EXPECT_TRUE(Box.BufferValid());
}

TEST_F(SkinCheckBox, CheckMessageAnswersTheStateWithoutChangingIt) {
  EXPECT_EQ(Box.Perform(kBmSetCheck, 1), 0);
  EXPECT_FALSE(Box.Checked());
  Box.SetChecked(true);
  Session.RunUntilIdle();
  EXPECT_EQ(Box.Perform(kBmSetCheck, 0), 1);
  EXPECT_TRUE(Box.Checked());
  EXPECT_FALSE(Box.BufferValid()) << "repaints";
  EXPECT_EQ(Box.Perform(0x0400), 0);
  // Posted, it is handled later the same way.
  Session.RunUntilIdle();
  Box.PostMessage(kBmSetCheck, 0);
  Session.RunUntilIdle();
  EXPECT_TRUE(Box.Checked());
  EXPECT_EQ(Changes, 1);
}

TEST_F(SkinCheckBox, RightToLeftBoxAtTheRightEdgeCaptionBeforeIt) {
  Box.SetBiDiMode(TBiDiMode::bdRightToLeft);
  Session.RunUntilIdle();
  EXPECT_EQ(Screen(10 + 113 - 17, 20), Shown(0));
  EXPECT_EQ(Screen(10 + 112, 36), Shown(0));
  EXPECT_EQ(Screen(10 + 113 - 18, 20), kGround);
  EXPECT_EQ(Screen(10, 20), kGround);
  const auto calls = DrawCalls(Box.Buffer());
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().Rect, (TRect{0, 0, 93, 17}));
  EXPECT_EQ(calls.back().Flags, 0x26u);
  EXPECT_EQ(calls.back().Marked.Right, 93) << "flush 3 pixels left of the box";
}

TEST_F(SkinCheckBox, DisabledDrawsNormalFramesAndAGreyCaptionAndTakesNoInput) {
  Box.SetChecked(true);
  Box.SetEnabled(false);
  Session.RunUntilIdle();
  EXPECT_EQ(BoxColor(), Shown(2));
  EXPECT_EQ(DrawCalls(Box.Buffer()).back().Font.Color, 0xD1D1D1);
  EXPECT_EQ(Screen(30, 23), 0x00D1D1D1u);
  Window().Click(15, 25);
  Window().KeyDown(ui::kVkSpace);
  EXPECT_TRUE(Box.Checked());
  EXPECT_EQ(Changes, 1);
}

TEST_F(SkinCheckBox, MissingPictureShowsOnlyTheBackground) {
  Box.SetPictures(L"NoSuchPicture");
  testing::ClearCalls(Box.Buffer());
  Session.RunUntilIdle();
  for (std::int32_t y = 0; y < 17; ++y)
    for (std::int32_t x = 0; x < 113; ++x) ASSERT_EQ(Box.Buffer().Pixel(x, y), kGround);
  EXPECT_TRUE(DrawCalls(Box.Buffer()).empty());
}

// Sizes smaller than the box, empty and huge captions, and a strip narrower than four pixels
// never crash nor draw outside the control.
TEST_F(SkinCheckBox, BadSizesCaptionsAndStrips) {
  Box.Light().SetActive(true);
  Box.SetBiDiMode(TBiDiMode::bdRightToLeft);
  const TRect sizes[] = {{10, 20, 5, 4}, {10, 20, 0, 0}, {10, 20, -3, -8}, {10, 20, 19, 17}};
  for (const TRect& size : sizes) {
    Box.SetBounds(size.Left, size.Top, size.Right, size.Bottom);
    Session.RunUntilIdle();
  }
  Box.SetBounds(10, 20, 30, 17);
  Box.SetCaption(std::wstring(5000, L'W'));
  Session.RunUntilIdle();
  Box.SetCaption(L"");
  Session.RunUntilIdle();
  Strip = testing::StripOf(3, 17, {0xFF000001u, 0xFF000002u, 0xFF000003u});
  testing::UseBuiltInPictures({{L"MlSkinCheckBox", Strip.get()}});
  Box.Invalidate();
  Session.RunUntilIdle();
  EXPECT_EQ(Screen(9, 20), kGround);
  EXPECT_EQ(Screen(40, 20), kGround);
  EXPECT_EQ(Screen(10, 37), kGround);
}

TEST_F(SkinCheckBox, PictureIdenticalAfterInvalidateWithNothingChanged) {
  UseCoordinateGround();
  Box.Light().SetActive(true);
  Box.Light().SetBlurRadius(2);
  Box.SetChecked(true);
  Session.RunUntilIdle();
  const auto first = PixelsOf(Box.Buffer());
  for (int i = 0; i < 3; ++i) {
    Box.Invalidate();
    Session.RunUntilIdle();
    EXPECT_TRUE(PixelsOf(Box.Buffer()) == first) << "repaint " << i;
  }
}

// Inside a skin panel the box shows the panel's fill and border under it, not the window's
// picture.
TEST_F(SkinCheckBox, InsideAPanelShowsThePanelUnderIt) {
  TMlSkinPanel panel;
  Place(panel, 0, 0, 150, 50);
  TMlSkinCheckBox inner;
  inner.Light().SetActive(false);
  Place(inner, 0, 30, 40, 17, &panel);
  inner.SetPictures(L"None");
  Session.RunUntilIdle();
  EXPECT_EQ(inner.Buffer().Pixel(0, 0), 0xFFBACBD9u) << "the panel's outer border line";
  EXPECT_EQ(inner.Buffer().Pixel(1, 0), 0xFFFFFFFFu) << "its inner white line";
  // White at 192 combined over the ground, alpha channel included: (255 * 64 + 192 * 192 + 128)
  // >> 8 = 0xD0.
  EXPECT_EQ(inner.Buffer().Pixel(5, 5), 0xD0C7CFDFu) << "the panel's fill";
}

}  // namespace
}  // namespace dorv::skin

// The skinned control base on a headless form: the buffer holds what the parent shows behind the
// control (or its colour), then the control's own picture; the repaint rules for moves, controls
// sticking out of their parent, refresh messages and the message table.
#include <gtest/gtest.h>

#include <memory>

#include "raster/color32.h"
#include "skin/skin_custom_control.h"
#include "skin/skin_messages.h"
#include "ui/picture_box.h"
#include "ui_session.h"

namespace dorv::skin {
namespace {

using raster::TBitmap32;
using raster::TColor32;
using ui::test::TSession;

// Every pixel of the form's picture tells where it is.
TColor32 Ground(std::int32_t x, std::int32_t y) {
  // x sits in bits 8 to 15 and y in the low byte. Within the 100 x 60 form every pixel gets a
  // distinct value, and red is always 0.
  return 0xFF000000u | (static_cast<TColor32>(x) << 8) | static_cast<TColor32>(y);
}

// Its red byte is nonzero, so it can never equal any Ground value.
constexpr TColor32 kMark = 0xFFABCDEF;

// A skin control that marks its top-left pixel and counts its renders.
class TSwatch : public TMlSkinCustomControl {
 public:
  void DrawSkin(TBitmap32& Target) override {
    // Each render of the buffer calls DrawSkin once, so Renders counts how many times the buffer
    // was rebuilt.
    ++Renders;
    Target.SetPixel(0, 0, kMark);
  }
  int Renders = 0;
};

// A container that draws a frame in its own colour over its background.
class TFramed : public TMlSkinCustomControl {
 public:
  void DrawSkin(TBitmap32& Target) override {
    Target.FrameRectS(0, 0, Width(), Height(), 0xFF112233);
  }
};

// The form is fully covered by a picture box of Ground pixels, so any pixel a test reads tells
// where its background came from.
struct SkinBase : ::testing::Test {
  TSession session;
  ui::TForm form{session.App};
  ui::TPictureBox ground;
  ui::THeadlessWindow& window = TSession::Window(form);

  void SetUp() override {
    form.SetBounds(0, 0, 100, 60);
    ground.SetParent(&form);
    ground.Picture().SetSize(100, 60);
    for (std::int32_t y = 0; y < 60; ++y)
      for (std::int32_t x = 0; x < 100; ++x) ground.Picture().SetPixel(x, y, Ground(x, y));
    // The picture is filled before the box is sized and the form is shown, so the first paint
    // already sees Ground.
    ground.SetBounds(0, 0, 100, 60);
    form.Show();
  }
  void Place(ui::TControl& control, ui::TWinControl& parent, std::int32_t x, std::int32_t y,
             std::int32_t w, std::int32_t h) {
    control.SetParent(&parent);
    control.SetBounds(x, y, w, h);
  }
  TColor32 Screen(std::int32_t x, std::int32_t y) { return window.Screen().Pixel(x, y); }
};

TEST_F(SkinBase, ATransparentControlShowsThePictureBeneathThenItsOwnPicture) {
  TSwatch swatch;
  Place(swatch, form, 20, 10, 30, 20);
  session.RunUntilIdle();
  EXPECT_EQ(Screen(20, 10), kMark);
  EXPECT_EQ(Screen(21, 10), Ground(21, 10));
  EXPECT_EQ(Screen(49, 29), Ground(49, 29));
  EXPECT_EQ(swatch.Buffer().Pixel(5, 5), Ground(25, 15));
  EXPECT_EQ(swatch.Buffer().Width(), 30);
  EXPECT_EQ(swatch.Buffer().Height(), 20);
  EXPECT_TRUE(swatch.BufferValid());
  EXPECT_EQ(swatch.Renders, 1);
  // A valid buffer is only copied again.
  form.InvalidateRect(form.ClientRect());
  session.RunUntilIdle();
  EXPECT_EQ(swatch.Renders, 1);
}

TEST_F(SkinBase, AutoInvalidateDecidesWhetherAMoveShowsTheNewBackground) {
  TSwatch still;
  TSwatch follows;
  Place(still, form, 10, 5, 20, 10);
  Place(follows, form, 10, 30, 20, 10);
  follows.SetAutoInvalidate(true);
  session.RunUntilIdle();
  // Only follows has AutoInvalidate. still keeps the background it captured at x = 10: screen (65,
  // 8) is offset 5 into the control, so it shows Ground(15, 8).
  still.SetLeft(60);
  follows.SetLeft(60);
  session.RunUntilIdle();
  EXPECT_EQ(Screen(65, 8), Ground(15, 8)) << "the old background stays until something invalidates";
  EXPECT_EQ(Screen(65, 33), Ground(65, 33));
  EXPECT_EQ(Screen(15, 8), Ground(15, 8)) << "the old place shows the picture again";
  still.Invalidate();
  session.RunUntilIdle();
  EXPECT_EQ(Screen(65, 8), Ground(65, 8));
}

TEST_F(SkinBase, AControlStickingOutOfItsParentIsRebuiltAtEveryPaint) {
  TSwatch inside;
  TSwatch outside;
  Place(inside, form, 0, 0, 100, 60);
  // The control spans 90..110 by 50..70, past the form's 100 x 60, so its buffer never becomes
  // valid. That gives one render for the first paint and one for each of the 3 invalidations, 4 in
  // all.
  Place(outside, form, 90, 50, 20, 20);
  session.RunUntilIdle();
  EXPECT_TRUE(inside.BufferValid());
  EXPECT_FALSE(outside.BufferValid());
  for (int i = 0; i < 3; ++i) {
    form.InvalidateRect(form.ClientRect());
    session.RunUntilIdle();
  }
  EXPECT_EQ(inside.Renders, 1);
  EXPECT_EQ(outside.Renders, 4);
  EXPECT_EQ(Screen(91, 51), Ground(91, 51)) << "its part inside shows, clipped";
  EXPECT_EQ(Screen(90, 50), kMark);
}

TEST_F(SkinBase, AControlInsideASkinControlShowsItsContainersFinishedPicture) {
  TFramed panel;
  Place(panel, form, 10, 10, 40, 30);
  // Not transparent, so the panel fills with its colour and then draws its frame; the box's
  // background is taken from that finished buffer.
  panel.SetTransparent(false);
  panel.SetColor(0x00FF00);  // 0x00BBGGRR: green
  TSwatch box;
  Place(box, panel, 0, 5, 10, 10);
  session.RunUntilIdle();
  EXPECT_EQ(box.Buffer().Pixel(0, 0), kMark);
  // Box pixel (0, 1) lies at panel (0, 6), on the frame's left column.
  EXPECT_EQ(box.Buffer().Pixel(0, 1), 0xFF112233u) << "the container's frame";
  EXPECT_EQ(box.Buffer().Pixel(5, 5), 0xFF00FF00u)
      << "the container's colour, not the form's picture";
  EXPECT_EQ(Screen(10, 16), 0xFF112233u);
  EXPECT_EQ(Screen(15, 20), 0xFF00FF00u);
  // A control half outside its container gets what the container's buffer has, the rest cut
  // away (the buffer keeps what it held there).
  box.SetLeft(35);
  box.Invalidate();
  session.RunUntilIdle();
  EXPECT_EQ(box.Buffer().Pixel(4, 3), 0xFF112233u) << "the container's right edge";
  EXPECT_FALSE(box.BufferValid());
}

TEST_F(SkinBase, NotTransparentFillsWithTheColourSystemColoursConverted) {
  TSwatch swatch;
  Place(swatch, form, 0, 0, 10, 10);
  session.RunUntilIdle();
  // Changing Transparent alone does not repaint, as the next check shows.
  swatch.SetTransparent(false);
  session.RunUntilIdle();
  EXPECT_EQ(swatch.Buffer().Pixel(5, 5), Ground(5, 5)) << "Transparent only stores";
  // Setting the same colour still repaints.
  swatch.SetColor(swatch.Color());
  session.RunUntilIdle();
  EXPECT_EQ(swatch.Buffer().Pixel(5, 5), 0xFFFFFFFFu) << "white by default; Color always repaints";
  // A system colour is converted first and then turned from BGR into ARGB.
  swatch.SetColor(raster::SystemColor(13));  // the highlight colour, 0x00D77800 as BGR
  session.RunUntilIdle();
  EXPECT_EQ(swatch.Buffer().Pixel(5, 5), 0xFF0078D7u);
  EXPECT_EQ(Screen(5, 5), 0xFF0078D7u);
}

TEST_F(SkinBase, BackgroundEventsMaySupplyTheBackground) {
  TSwatch swatch;
  Place(swatch, form, 0, 0, 10, 10);
  int changed = 0;
  TColor32 seen = 0;
  // This fires after the background is in place and sees it; here that is the fill from
  // OnBackgroundChanging.
  swatch.OnBackgroundChanged = [&](ui::TControl&, TBitmap32& buffer) {
    ++changed;
    seen = buffer.Pixel(3, 3);
  };
  // Setting handled replaces the parent's background with whatever the handler drew; DrawSkin
  // still marks (0, 0) afterwards.
  swatch.OnBackgroundChanging = [](ui::TControl&, TBitmap32& buffer, bool& handled) {
    buffer.FillRectS(0, 0, 10, 10, 0xFF445566);
    handled = true;
  };
  session.RunUntilIdle();
  EXPECT_EQ(swatch.Buffer().Pixel(3, 3), 0xFF445566u);
  EXPECT_EQ(swatch.Buffer().Pixel(0, 0), kMark);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(seen, 0xFF445566u);
  // Handled without drawing: the buffer keeps what it held.
  swatch.OnBackgroundChanging = [](ui::TControl&, TBitmap32& buffer, bool& handled) {
    buffer.SetPixel(1, 1, 0xFF000001);
    handled = true;
  };
  swatch.Invalidate();
  session.RunUntilIdle();
  EXPECT_EQ(swatch.Buffer().Pixel(3, 3), 0xFF445566u);
  EXPECT_EQ(swatch.Buffer().Pixel(1, 1), 0xFF000001u);
  // Not handled: the parent's background as usual.
  swatch.OnBackgroundChanging = [](ui::TControl&, TBitmap32&, bool&) {};
  swatch.Invalidate();
  session.RunUntilIdle();
  EXPECT_EQ(swatch.Buffer().Pixel(3, 3), Ground(3, 3));
}

TEST_F(SkinBase, BufferSizes) {
  TSwatch zero;
  Place(zero, form, 5, 5, 0, 0);
  // A 0 x 0 control still gets a 1 x 1 buffer.
  EXPECT_EQ(zero.Buffer().Width(), 1);
  EXPECT_EQ(zero.Buffer().Height(), 1);
  session.RunUntilIdle();
  zero.SetBounds(5, 5, 7, 3);
  EXPECT_EQ(zero.Buffer().Width(), 7);
  EXPECT_EQ(zero.Buffer().Height(), 3);

  // The plain paint box grows with slack and shrinks only below its slack.
  TCustomPaintBox32_ml box;
  EXPECT_EQ(box.Width(), 192);
  EXPECT_EQ(box.Buffer().Width(), 232);
  struct Step {
    std::int32_t Width, BufferWidth;
  } steps[] = {{200, 232}, {240, 280}, {241, 280}, {240, 280},
               {239, 239}, {230, 239}, {150, 150}, {0, 1}};
  for (const Step& s : steps) {
    box.SetWidth(s.Width);
    EXPECT_EQ(box.Buffer().Width(), s.BufferWidth) << s.Width;
  }

  // A resize fills the buffer with the colour until the next render.
  TSwatch swatch;
  Place(swatch, form, 0, 0, 10, 10);
  session.RunUntilIdle();
  // 0x0000FF in BGR is red, which reads back as 0xFF0000FF in the buffer's layout.
  swatch.SetColor(0x0000FF);
  swatch.SetWidth(12);
  EXPECT_FALSE(swatch.BufferValid());
  EXPECT_EQ(swatch.Buffer().Pixel(11, 9), 0xFFFF0000u);
}

TEST_F(SkinBase, RefreshSubControlPostsToEveryWindowedChild) {
  TFramed panel;
  Place(panel, form, 0, 0, 60, 40);
  TSwatch a;
  Place(a, panel, 1, 1, 10, 10);
  auto b = std::make_unique<TSwatch>();
  Place(*b, panel, 20, 1, 10, 10);
  ui::TPictureBox picture;
  Place(picture, panel, 40, 1, 5, 5);
  session.RunUntilIdle();
  ASSERT_TRUE(a.BufferValid());
  panel.RefreshSubControl();
  EXPECT_TRUE(a.BufferValid()) << "posted, not sent";
  // b is destroyed before its posted refresh message is delivered.
  b.reset();  // gone before its message arrives
  session.RunUntilIdle();
  // a rendered once at the first paint and once more for the posted refresh.
  EXPECT_EQ(a.Renders, 2);
  // Moving a container with AutoInvalidate refreshes its children too.
  panel.SetAutoInvalidate(true);
  panel.SetLeft(2);
  session.RunUntilIdle();
  EXPECT_EQ(a.Renders, 3);
  // With true, the call is treated as design time and no render follows.
  panel.RefreshSubControl(true);
  session.RunUntilIdle();
  EXPECT_EQ(a.Renders, 3) << "not at design time";
}

TEST_F(SkinBase, MessageTable) {
  TSwatch swatch;
  Place(swatch, form, 10, 10, 20, 20);
  swatch.Options = pboAutoFocus;
  session.RunUntilIdle();
  // The helper settles the session, checks that the buffer is valid, applies the change and
  // records whether the buffer became invalid before settling again.
  const auto invalidates = [&](auto change) {
    session.RunUntilIdle();
    EXPECT_TRUE(swatch.BufferValid());
    change();
    const bool invalid = !swatch.BufferValid();
    session.RunUntilIdle();
    return invalid;
  };
  EXPECT_TRUE(invalidates([&] { swatch.SetEnabled(false); }));
  EXPECT_TRUE(invalidates([&] { swatch.SetEnabled(true); }));
  EXPECT_TRUE(invalidates([&] { swatch.SetText(L"caption"); }));
  EXPECT_TRUE(invalidates([&] { swatch.HandleMessage({MSG_SKIN_REFRESH, 0, 0}); }));
  EXPECT_FALSE(invalidates([&] { swatch.SetTransparent(false); }));
  // With AutoInvalidate off, a move keeps the old buffer.
  EXPECT_FALSE(invalidates([&] { swatch.SetLeft(12); })) << "moved, AutoInvalidate off";

  window.MoveTo(15, 15);
  EXPECT_TRUE(swatch.MouseInControl());
  window.Press(15, 15);
  window.Release(15, 15);
  EXPECT_TRUE(swatch.Focused()) << "pboAutoFocus";
  window.MoveTo(90, 50);
  EXPECT_FALSE(swatch.MouseInControl());

  // The arrow bit appears in the dialog code only with pboWantArrowKeys.
  EXPECT_EQ(swatch.DialogCode() & ui::kDlgcWantArrows, 0u);
  swatch.Options = pboWantArrowKeys;
  EXPECT_EQ(swatch.DialogCode() & ui::kDlgcWantArrows, ui::kDlgcWantArrows);
  int arrows = 0;
  swatch.OnKeyDown = [&](ui::TControl&, std::uint16_t& key, ui::TShiftState) {
    arrows += key == ui::kVkDown;
  };
  window.Key(ui::kVkDown);
  EXPECT_EQ(arrows, 1) << "the arrow reaches the control instead of moving the focus";
}

TEST_F(SkinBase, EraseBackgroundAnswersAChildsRequestWithTheBuffer) {
  TSwatch swatch;
  Place(swatch, form, 0, 0, 4, 4);
  session.RunUntilIdle();
  TBitmap32 target;
  target.SetSize(4, 4);
  target.Clear(0xFF000000);
  // Only a context built with the third argument set to true counts as a child's request; the
  // form's own composition uses the two-argument form.
  ui::TPaintContext composing{target, {0, 0}};
  ui::TPaintContext forChild{target, {0, 0}, true};
  swatch.EraseBackground(forChild);
  EXPECT_EQ(target.Pixel(0, 0), 0xFF000000u) << "off: nothing drawn";
  swatch.SetEraseBackground(true);
  swatch.EraseBackground(composing);
  EXPECT_EQ(target.Pixel(0, 0), 0xFF000000u) << "the form's composition never clears the window";
  swatch.EraseBackground(forChild);
  EXPECT_EQ(target.Pixel(0, 0), kMark);
  EXPECT_EQ(target.Pixel(3, 3), Ground(3, 3));
}

TEST_F(SkinBase, BehindAControlOnAPlainParentLieOnlyTheNonWindowedSiblings) {
  // A windowed sibling is not copied into the control's background, so under's red never shows in
  // the swatch's buffer.
  ui::TWinControl under;  // a window under the control is not part of its background
  Place(under, form, 0, 0, 50, 50);
  under.SetColor(0xFF0000);
  TSwatch swatch;
  Place(swatch, form, 10, 10, 10, 10);
  ui::TPictureBox later;  // added after, but non-windowed: beneath every window
  Place(later, form, 15, 15, 0, 0);
  later.Picture().SetSize(2, 2);
  later.Picture().Clear(0xFF010203);
  later.SetBounds(15, 15, 2, 2);
  session.RunUntilIdle();
  // Swatch pixel (5, 5) is form (15, 15), where the 2 x 2 picture box lies, while pixel (2, 2)
  // falls outside it and shows Ground.
  EXPECT_EQ(swatch.Buffer().Pixel(2, 2), Ground(12, 12));
  EXPECT_EQ(swatch.Buffer().Pixel(5, 5), 0xFF010203u);
  // Screen (25, 25) lies outside the swatch but inside under, whose BGR red shows as 0xFF0000FF.
  EXPECT_EQ(Screen(25, 25), 0xFF0000FFu) << "the plain window itself shows on the form";
}

}  // namespace
}  // namespace dorv::skin

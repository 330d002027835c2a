// The skin scroll bar on a headless form: range rules and their notifications, the pictures each
// part shows in each state, arrow and page repeat on the virtual clock, thumb drag, keys and
// wheel, and bad values that must not crash.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "skin/skin_scroll_bar.h"
#include "skin_picture_set.h"
#include "skin_test_support.h"
#include "ui_session.h"

namespace dorv::skin {
namespace {

using raster::TColor32;
using raster::TRect;
using testing::TSkinPictureSet;
using ui::test::TSession;
using TBar = TMlSkinScrollBar;

// The form's colour 0x808080 with full alpha, which the bar's buffer shows wherever no picture is
// drawn, for instance at the arrows while the pointer is away.
constexpr TColor32 kGround = 0xFF808080;

// One colour per picture, drawn opaque so that every pixel tells which picture it came from.
struct TPictureColour {
  const wchar_t* Name;
  std::int32_t Width, Height;
  TColor32 Colour;
};
// Vertical pictures are 10 wide to match the bar and horizontal ones 10 tall. Both arrow kinds are
// 9 long, so the vertical track of a 151-high bar runs from row 9 to row 141. All colours differ.
constexpr TPictureColour kPictures[] = {
    {L"MlSkinScrollbar_bkg", 10, 62, 0xFF000001},
    {L"MlSkinScrollbar_bar_normal", 10, 42, 0xFF000010},
    {L"MlSkinScrollbar_bar_highlight", 10, 42, 0xFF000011},
    {L"MlSkinScrollbar_bar_down", 10, 42, 0xFF000012},
    {L"MlSkinScrollbar_arrowup_normal", 10, 9, 0xFF000020},
    {L"MlSkinScrollbar_arrowup_highlight", 10, 9, 0xFF000021},
    {L"MlSkinScrollbar_arrowup_down", 10, 9, 0xFF000022},
    {L"MlSkinScrollbar_arrowdown_normal", 10, 9, 0xFF000030},
    {L"MlSkinScrollbar_arrowdown_highlight", 10, 9, 0xFF000031},
    {L"MlSkinScrollbar_arrowdown_down", 10, 9, 0xFF000032},
    {L"MlSkinScrollbar_horz_bkg", 34, 10, 0xFF000002},
    {L"MlSkinScrollbar_horzbar_normal", 34, 10, 0xFF000040},
    {L"MlSkinScrollbar_horzbar_highlight", 34, 10, 0xFF000041},
    {L"MlSkinScrollbar_horzbar_down", 34, 10, 0xFF000042},
    {L"MlSkinScrollbar_arrowleft_normal", 9, 10, 0xFF000050},
    {L"MlSkinScrollbar_arrowleft_highlight", 9, 10, 0xFF000051},
    {L"MlSkinScrollbar_arrowleft_down", 9, 10, 0xFF000052},
    {L"MlSkinScrollbar_arrowright_normal", 9, 10, 0xFF000060},
    {L"MlSkinScrollbar_arrowright_highlight", 9, 10, 0xFF000061},
    {L"MlSkinScrollbar_arrowright_down", 9, 10, 0xFF000062},
};

// Matches the full name, "MlSkinScrollbar_" plus the suffix. An unknown suffix gives 0, a colour
// no picture uses, so a misspelt suffix fails its comparison instead of passing.
TColor32 Colour(const std::wstring& Suffix) {
  for (const TPictureColour& p : kPictures)
    if (std::wstring(p.Name) == L"MlSkinScrollbar_" + Suffix) return p.Colour;
  return 0;
}

// A vertical bar 10 by 151 at (20, 10) on a 300 by 200 form. Every notification is recorded in log
// as its name and the position at the moment it fired.
struct ScrollBar : ::testing::Test {
  TSkinPictureSet pictures;
  TSession session;
  ui::TForm form{session.App};
  TBar bar;
  ui::THeadlessWindow& window = TSession::Window(form);
  std::vector<std::string> log;

  // Runs before SetUp, so every picture is in the set before the bar gets a parent and first
  // paints. dmOpaque keeps each pixel exactly one picture's colour.
  ScrollBar() {
    for (const TPictureColour& p : kPictures)
      pictures.Add(p.Name, p.Width, p.Height, p.Colour, raster::TDrawMode::dmOpaque);
  }
  void SetUp() override {
    form.SetBounds(0, 0, 300, 200);
    form.SetColor(0x808080);
    bar.SetParent(&form);
    bar.SetKind(TScrollBarKind::sbVertical);
    bar.SetBounds(20, 10, 10, 151);
    // 300 values with a page of 151, so the last position is 299 - 151 + 1 = 149.
    bar.SetRange(0, 299, 0, 151);
    bar.OnChange = [this](ui::TControl&) { log.push_back("change " + Pos()); };
    bar.OnLastChange = [this](ui::TControl&) { log.push_back("last " + Pos()); };
    bar.OnPageUp = [this](ui::TControl&) { log.push_back("pageup " + Pos()); };
    bar.OnPageDown = [this](ui::TControl&) { log.push_back("pagedown " + Pos()); };
    form.Show();
    session.RunUntilIdle();
  }
  std::string Pos() { return std::to_string(bar.Position()); }
  // Runs the session until idle so pending repaints land, then returns the bar's own buffer, which
  // uses the bar's client coordinates.
  const raster::TBitmap32& Paint() {
    session.RunUntilIdle();
    return bar.Buffer();
  }
  // Column 5 is the middle of the 10-wide bar.
  TColor32 At(std::int32_t y) { return Paint().Pixel(5, y); }
  // Bar client coordinates to the window's.
  void Move(std::int32_t y, ui::TShiftState shift = 0) { window.MoveTo(25, y + 10, shift); }
  void Press(std::int32_t y) { window.Press(25, y + 10); }
  void Release(std::int32_t y) { window.Release(25, y + 10); }
  // Returns the recorded notifications and empties the log, so later checks see only what
  // followed.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

TEST_F(ScrollBar, DefaultsOfANewBar) {
  TBar fresh;
  EXPECT_EQ(fresh.Kind(), TScrollBarKind::sbHorizontal);
  EXPECT_EQ(fresh.Min(), 0);
  EXPECT_EQ(fresh.Max(), 100);
  EXPECT_EQ(fresh.Position(), 0);
  EXPECT_EQ(fresh.SmallChange(), 1);
  EXPECT_EQ(fresh.LargeChange(), 1);
  EXPECT_EQ(fresh.PageSize(), 0);
  EXPECT_FALSE(fresh.AutoHide());
  EXPECT_FALSE(fresh.CanFocused());
  EXPECT_FALSE(fresh.TabStop);
  EXPECT_EQ(fresh.Color(), 0xFFFFFF);
  EXPECT_EQ(fresh.ActiveButton(), -1);
  EXPECT_EQ(fresh.CaptureButton(), -1);
  EXPECT_EQ(fresh.TimerMode(), 0);
  EXPECT_EQ(fresh.PictureName(TBar::arrowup_highlight), L"MlSkinScrollbar_arrowup_highlight");
  EXPECT_EQ(fresh.PictureName(TBar::horz_bkg), L"MlSkinScrollbar_horz_bkg");
  // 200 x 19, then the height of its track picture.
  EXPECT_EQ(fresh.Width(), 200);
  EXPECT_EQ(fresh.Height(), 10);
  fresh.SetKind(TScrollBarKind::sbVertical);
  EXPECT_EQ(fresh.Width(), 10) << "swapped, then the width of its track picture";
  EXPECT_EQ(fresh.Height(), 200);
  fresh.SetCanFocused(true);
  EXPECT_TRUE(fresh.TabStop);
  // Once focusable, the bar asks for arrow keys; without CanFocused its dialog code is 0, as the
  // key test checks.
  EXPECT_EQ(fresh.DialogCode(), ui::kDlgcWantArrows);
}

TEST_F(ScrollBar, RangeRulesAndTheirNotifications) {
  // Each step is a name, an action, the position expected afterwards and the number of
  // notifications it may raise. The steps run in order, each from the state the previous one left.
  const std::vector<std::tuple<const char*, std::function<void()>, std::int32_t, std::size_t>>
      steps = {
          {"content 300 in 151: the last position", [&] { bar.SetPosition(400); }, 149, 1},
          {"the same", [&] { bar.SetPosition(149); }, 149, 0},
          {"below the minimum", [&] { bar.SetPosition(-1); }, 0, 1},
          {"range with a position inside: stored quietly", [&] { bar.SetRange(0, 299, 80, 151); },
           80, 0},
          {"range with a position beyond: through the setter",
           [&] { bar.SetRange(0, 199, 80, 151); }, 49, 1},
          {"max without room for the page", [&] { bar.SetMax(180); }, 30, 0},
          {"min above the position", [&] { bar.SetMin(40); }, 40, 0},
          {"page that does not fit is ignored", [&] { bar.SetPageSize(150); }, 40, 0},
          {"no page: max below the position", [&] { bar.SetRange(0, 100, 90, 0), bar.SetMax(50); },
           50, 0},
      };
  // Trace: 400 clamps to 149. A maximum of 199 gives 199 - 151 + 1 = 49, and SetMax(180) gives 180
  // - 151 + 1 = 30. After SetMin(40) the range 40..180 holds 141 values, fewer than a page of 150,
  // so that page is refused.
  for (const auto& [name, step, position, events] : steps) {
    // Clearing first makes log.size() count only this step's notifications.
    TakeLog();
    step();
    EXPECT_EQ(bar.Position(), position) << name;
    EXPECT_EQ(log.size(), events) << name;
  }
  EXPECT_EQ(bar.PageSize(), 0);
  bar.SetRange(0, 299, 0, 100);
  bar.SetPageSize(300);
  EXPECT_EQ(bar.PageSize(), 300) << "299 - 0 + 1 >= 300 + 0";
  // 301 is more than the 300 values of 0..299, so the page stays 300.
  bar.SetPageSize(301);
  EXPECT_EQ(bar.PageSize(), 300);
  // AutoHide hides at once and then shows the bar exactly while it has a page.
  bar.SetAutoHide(true);
  // A page of 300 covers all 300 values, leaving nothing to scroll.
  EXPECT_FALSE(bar.Visible());
  // A page of 151 out of 300 values leaves 149 positions to scroll, so the bar shows.
  bar.SetRange(0, 299, 0, 151);
  EXPECT_TRUE(bar.Visible());
  bar.SetRange(0, 0, 0, 0);
  EXPECT_FALSE(bar.Visible());
}

TEST_F(ScrollBar, PicturesOfEachPartInEachState) {
  const TColor32 track = Colour(L"bkg");
  // Pointer elsewhere: no arrows, the thumb (0..299 with a page of 151 is 67 long) at the top.
  EXPECT_EQ(At(0), kGround);
  EXPECT_EQ(At(150), kGround);
  EXPECT_EQ(At(9), Colour(L"bar_normal"));
  EXPECT_EQ(At(74), Colour(L"bar_normal"));
  EXPECT_EQ(At(75), track);
  EXPECT_EQ(At(141), track);
  // Parts[0] is the thumb, with an exclusive bottom. Rows 9..74 are 66 pixels, leaving 133 - 66 =
  // 67 pixels of travel in the 133-row track.
  EXPECT_EQ(bar.Layout().Parts[0], (TRect{0, 9, 10, 75}));
  // Pointer over the track: both arrows in their normal look.
  Move(100);
  EXPECT_EQ(At(0), Colour(L"arrowup_normal"));
  EXPECT_EQ(At(150), Colour(L"arrowdown_normal"));
  EXPECT_EQ(bar.ActiveButton(), -1);
  // Row 40 lies on the thumb (part 0). Row 145 lies on the down arrow (part 1), which covers rows
  // 142..150.
  Move(40);
  EXPECT_EQ(bar.ActiveButton(), 0);
  EXPECT_EQ(At(40), Colour(L"bar_highlight"));
  Move(145);
  EXPECT_EQ(bar.ActiveButton(), 1);
  EXPECT_EQ(At(150), Colour(L"arrowdown_highlight"));
  EXPECT_EQ(At(40), Colour(L"bar_normal"));
  // Pressing shows the down picture. Releasing with the pointer still there goes back to the
  // highlight, not to normal.
  Press(145);
  EXPECT_EQ(At(150), Colour(L"arrowdown_down"));
  Release(145);
  EXPECT_EQ(At(150), Colour(L"arrowdown_highlight"));
  Move(3);
  EXPECT_EQ(At(0), Colour(L"arrowup_highlight"));
  // Disabled: only the arrows.
  bar.SetEnabled(false);
  EXPECT_EQ(At(40), track);
  EXPECT_EQ(At(0), Colour(L"arrowup_highlight"));
  bar.SetEnabled(true);
  // Focused with CanFocused: every part pressed-looking.
  bar.SetCanFocused(true);
  bar.SetFocus();
  // Leave takes the hover away, so the pressed look below comes from focus alone.
  window.Leave();
  EXPECT_EQ(At(0), Colour(L"arrowup_down"));
  EXPECT_EQ(At(40), Colour(L"bar_down"));
  EXPECT_EQ(At(150), Colour(L"arrowdown_down"));
}

TEST_F(ScrollBar, HorizontalBarPicturesAndThumb) {
  // Switching kind swaps the sides: 10 by 151 becomes 151 by 10.
  bar.SetKind(TScrollBarKind::sbHorizontal);
  EXPECT_EQ(bar.Width(), 151);
  EXPECT_EQ(bar.Height(), 10);
  bar.SetBounds(20, 10, 200, 10);
  bar.SetRange(0, 100, 50, 0);
  const auto& buffer = Paint();
  // Worked example: a 200-wide bar less two 9-wide arrows leaves the track at 9..190, 182 long.
  // With a 20-wide thumb at position 50 of 100, its left edge is 9 + (182 - 20) x 50 / 100 = 90.
  EXPECT_EQ(bar.Layout().Parts[0], (TRect{90, 0, 110, 10}));
  EXPECT_EQ(buffer.Pixel(90, 5), Colour(L"horzbar_normal"));
  EXPECT_EQ(buffer.Pixel(109, 5), Colour(L"horzbar_normal"));
  EXPECT_EQ(buffer.Pixel(110, 5), Colour(L"horz_bkg"));
  EXPECT_EQ(buffer.Pixel(9, 5), Colour(L"horz_bkg"));
  // Column 8 belongs to the left arrow, which is not drawn while the pointer is away.
  EXPECT_EQ(buffer.Pixel(8, 5), kGround);
  // Window point (25, 15) is bar point (5, 5), on the left arrow.
  window.MoveTo(25, 15);
  EXPECT_EQ(Paint().Pixel(3, 5), Colour(L"arrowleft_highlight"));
  EXPECT_EQ(Paint().Pixel(195, 5), Colour(L"arrowright_normal"));
}

TEST_F(ScrollBar, ArrowPressStepsAndRepeatsWhileHeld) {
  int ups = 0;
  // Row 145 is on the down arrow. The first step happens on the press itself, before any timer
  // tick.
  Move(145);
  Press(145);
  EXPECT_EQ(bar.Position(), 1);
  // TimerMode 2 marks a held down arrow. The up arrow gives 1, and the track gives 3 for page back
  // or 4 for page forward, as the later tests show.
  EXPECT_EQ(bar.TimerMode(), 2);
  EXPECT_EQ(bar.CaptureButton(), 1);
  EXPECT_EQ(bar.RepeatTimer().Interval(), 11u);
  session.Advance(11);
  EXPECT_EQ(bar.Position(), 1) << "the first tick only ends the wait";
  EXPECT_EQ(bar.RepeatTimer().Interval(), 50u);
  // At the 50 ms interval, 100 ms gives two steps, from 1 to 3.
  session.Advance(100);
  EXPECT_EQ(bar.Position(), 3);
  // Off the held arrow the repeat pauses, and comes back 50 ms after re-entering.
  Move(100, ui::ssLeft);
  EXPECT_FALSE(bar.RepeatTimer().Running());
  EXPECT_EQ(bar.ActiveButton(), -1) << "another part does not count while one is captured";
  session.Advance(200);
  EXPECT_EQ(bar.Position(), 3);
  Move(146, ui::ssLeft);
  session.Advance(49);
  EXPECT_EQ(bar.Position(), 3);
  session.Advance(1);
  EXPECT_EQ(bar.Position(), 4);
  Release(146);
  EXPECT_EQ(bar.TimerMode(), 0);
  EXPECT_FALSE(bar.RepeatTimer().Running());
  EXPECT_EQ(bar.CaptureButton(), -1);
  EXPECT_FALSE(bar.PartDown(1));
  EXPECT_TRUE(bar.PartHot(1)) << "still under the pointer";
  // The up arrow steps back; an assigned click event replaces the step.
  bar.OnUpButtonClick = [&](ui::TControl&) { ++ups; };
  Move(3);
  Press(3);
  EXPECT_EQ(bar.Position(), 3);
  EXPECT_EQ(bar.TimerMode(), 1);
  Release(3);
  Move(147);
  Press(147);
  // 11 ms of wait plus one 50 ms interval is 61 ms, the moment of the first repeat.
  session.Advance(61);
  Release(147);
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(bar.Position(), 3);
}

TEST_F(ScrollBar, PressOnTheTrackPagesUntilThePointerIsReached) {
  bar.SetLargeChange(40);
  Move(110);
  TakeLog();
  // Row 110 is below the thumb (9..74), so the press pages forward by 40 at once.
  Press(110);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"change 40", "pagedown 40"}));
  EXPECT_EQ(bar.TimerMode(), 4);
  // The 11 ms wait and then one 50 ms repeat give a second page, from 40 to 80.
  session.Advance(11 + 50);
  EXPECT_EQ(bar.Position(), 80);
  // The thumb (45..111) now covers the pointer: the repeat stops.
  session.Advance(50);
  EXPECT_EQ(bar.Position(), 80);
  EXPECT_EQ(bar.TimerMode(), 0);
  Release(110);
  // The log was last taken right after the press, so it now holds the repeated page's
  // notifications.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"change 80", "pagedown 80"}));
  // Before the thumb: page back; leaving the bar does not stop a page-back repeat...
  Press(12);
  EXPECT_EQ(bar.Position(), 40);
  EXPECT_EQ(bar.TimerMode(), 3);
  Release(12);
  // ...but stops a page-forward repeat with the button held.
  Press(140);
  EXPECT_EQ(bar.TimerMode(), 4);
  // The framework's leave notification; this one keeps delivering to the capturing control.
  bar.MouseLeave();
  EXPECT_EQ(bar.TimerMode(), 0);
  Release(140);
}

TEST_F(ScrollBar, DraggingTheThumbSetsThePositionAndEndsWithLastChange) {
  Move(20);
  // Row 20 lies on the thumb, so the press starts a drag instead of a page.
  Press(20);
  EXPECT_TRUE(bar.Dragging());
  EXPECT_TRUE(bar.PartDown(0));
  TakeLog();
  // 33 of the 67 pixels the thumb's centre can travel: 149 x 33 / 67 = 73.4.
  Move(53, ui::ssLeft);
  EXPECT_EQ(bar.Position(), 73);
  // Far beyond the bar the position clamps to the last one, 149, and going the other way it clamps
  // to the minimum 0.
  Move(500, ui::ssLeft);
  EXPECT_EQ(bar.Position(), 149);
  EXPECT_EQ(bar.ActiveButton(), -1);
  Move(-500, ui::ssLeft);
  EXPECT_EQ(bar.Position(), 0);
  Release(-500);
  EXPECT_FALSE(bar.Dragging());
  // Each drag move that changes the position raises change. last comes once, on release, with the
  // final position.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"change 73", "change 149", "change 0", "last 0"}));
  // A release off the thumb clears its hot look.
  EXPECT_FALSE(bar.PartHot(0));
}

TEST_F(ScrollBar, KeysAndWheelOnlyWithCanFocused) {
  // Without CanFocused the focused bar ignores arrow keys, and the wheel returns false.
  bar.SetFocus();
  window.Key(ui::kVkDown);
  EXPECT_FALSE(bar.MouseWheel(-120));
  EXPECT_EQ(bar.Position(), 0);
  EXPECT_EQ(bar.DialogCode(), 0u);
  bar.SetCanFocused(true);
  bar.SetSmallChange(5);
  // SmallChange is 5 per key. Down and right add 5, up and left subtract 5, and the second left
  // stays at the minimum 0.
  const std::vector<std::pair<std::uint16_t, std::int32_t>> keys = {
      {ui::kVkDown, 5}, {ui::kVkRight, 10}, {ui::kVkUp, 5}, {ui::kVkLeft, 0}, {ui::kVkLeft, 0}};
  for (const auto& [key, position] : keys) {
    window.Key(key);
    EXPECT_EQ(bar.Position(), position) << key;
  }
  EXPECT_TRUE(bar.MouseWheel(-120));
  EXPECT_TRUE(bar.MouseWheel(0));
  EXPECT_EQ(bar.Position(), 10);
  // A positive wheel turn steps back by SmallChange, from 10 to 5.
  EXPECT_TRUE(bar.MouseWheel(120));
  EXPECT_EQ(bar.Position(), 5);
  // With the focus gone, the wheel is refused again.
  form.FocusControl(nullptr);
  EXPECT_FALSE(bar.MouseWheel(-120));
  // A left press takes the focus.
  Press(100);
  EXPECT_TRUE(bar.Focused());
  Release(100);
}

TEST_F(ScrollBar, BadValuesNeverCrashOrDrawOutside) {
  // Each case is minimum, maximum, position, page, width and height. They cover an empty range,
  // and INT_MIN..INT_MAX, whose value count does not fit in 32 bits. They also cover an inverted
  // range, heights 5 and 0 too small for two 9-row arrows, a negative page, and a page larger than
  // the range.
  const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                               std::int32_t>>
      cases = {
          {0, 0, 0, 0, 10, 151},
          {5, 5, 5, 0, 10, 151},
          {INT_MIN, INT_MAX, 0, INT_MAX, 10, 151},
          {INT_MAX, INT_MIN, 0, INT_MIN, 10, 151},
          {0, 100, 50, 0, 10, 5},
          {0, 100, 50, 0, 10, 0},
          {0, 100, 50, -40, 10, 151},
          {0, 10, 5, 1000, 10, 151},
      };
  for (const auto& [minimum, maximum, position, page, width, height] : cases) {
    bar.SetRange(minimum, maximum, position, page);
    bar.SetBounds(20, 10, width, height);
    Paint();
    // At each point the button is pressed, held 70 ms (past the 11 ms wait and one 50 ms repeat),
    // dragged 30 rows and released. The points run from -5, above the bar, down to 149.
    for (std::int32_t y : {-5, 0, 4, 100, 149}) {
      Move(y);
      Press(y);
      session.Advance(70);
      Move(y + 30, ui::ssLeft);
      Release(y + 30);
    }
    // The buffer follows the height but keeps at least one row, even for height 0.
    EXPECT_EQ(bar.Buffer().Height(), std::max(1, height));
  }
}

TEST_F(ScrollBar, MissingPicturesDrawNothingAndKeepTheLayout) {
  // Moving onto the track makes both arrows drawn, so the layout taken next includes their
  // rectangles.
  Move(100);
  const TScrollBarLayout before = bar.Layout();
  bar.SetPictureName(TBar::arrowup_normal, L"missing");
  bar.SetRange(0, 299, 149, 151);
  EXPECT_EQ(bar.Layout().Parts[2], before.Parts[2]) << "arrows keep their earlier rectangles";
  // At the last position, 149, the thumb's bottom meets the track's end at 142, so its 66 rows
  // start at 76.
  EXPECT_EQ(bar.Layout().Parts[0], (TRect{0, 76, 10, 142}));
  bar.SetPictureName(TBar::bkg, L"missing");
  const auto& buffer = Paint();
  // With the track picture missing, the whole column shows the ground, the thumb and down arrow
  // included.
  for (std::int32_t y = 0; y < buffer.Height(); ++y) EXPECT_EQ(buffer.Pixel(5, y), kGround) << y;
  // Only stored, without a repaint.
  bar.SetPictureName(TBar::arrowup_down, L"other");
  // BufferValid is still true, so no repaint was asked for.
  EXPECT_TRUE(bar.BufferValid());
  EXPECT_EQ(bar.PictureName(TBar::arrowup_down), L"other");
}

TEST_F(ScrollBar, PictureIsTheSameAfterAnInvalidateWithNothingChanged) {
  // The hovered thumb makes its highlight part of what each repaint must reproduce.
  Move(40);
  const auto before = testing::PixelsOf(Paint());
  for (int i = 0; i < 3; ++i) {
    bar.Invalidate();
    EXPECT_EQ(testing::PixelsOf(Paint()), before);
  }
}

}  // namespace
}  // namespace dorv::skin

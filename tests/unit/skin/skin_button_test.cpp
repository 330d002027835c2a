// The skin button on the headless backend, as a user meets it: the frame each state shows, the
// caption's place, and what presses, drags, releases, keys, accelerators, groups, the repeat and
// the dropdown menu do.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "skin/popup_menu.h"
#include "skin/skin_button.h"
#include "skin_button_test_support.h"

namespace dorv::skin::test {
namespace {

using raster::TColor32;
using raster::TRect;

// The recorded popup requests and the chosen item are shared across tests, so TearDown empties
// them and sets the choice back to -1.
class SkinButton : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadTestStrips(); }
  void TearDown() override {
    RecordedPopupRequests().clear();
    RecordedPopupChoice() = -1;
  }

  // A press, or a move to, at a point of the button.
  void MoveTo(std::int32_t x, std::int32_t y) { W.Window().MoveTo(10 + x, 10 + y); }
  // The helpers add 10 because the world's button sits at (10, 10) of the window; doubleClick
  // marks the press as the second of a double click.
  void Press(std::int32_t x, std::int32_t y, bool doubleClick = false) {
    W.Window().Press(10 + x, 10 + y, ui::TMouseButton::mbLeft, 0, doubleClick);
  }
  void Release(std::int32_t x, std::int32_t y) { W.Window().Release(10 + x, 10 + y); }
  // One pixel inside the button, enough to tell which face frame is drawn.
  TColor32 Shows() { return W.At(W.Button, 12, 10); }

  TButtonWorld W;
};

TEST_F(SkinButton, Defaults) {
  TMlSkinButton button;
  EXPECT_EQ(button.Width(), 75);
  EXPECT_EQ(button.Height(), 27);
  EXPECT_TRUE(button.CaptionVisible());
  EXPECT_TRUE(button.CanFocused());
  EXPECT_TRUE(button.TabStop);
  EXPECT_TRUE(button.AutoInvalidate());
  EXPECT_EQ(button.PressedOffset(), 1);
  EXPECT_EQ(button.DropdownMenuOffset().X(), -4);
  EXPECT_EQ(button.DropdownMenuOffset().Y(), -4);
  // Mouse capture and double clicks are the only default control styles.
  EXPECT_EQ(button.ControlStyle, ui::csCaptureMouse | ui::csDoubleClicks);
  const TPngPictures& pictures = button.Pictures();
  EXPECT_EQ(pictures.Image(), L"MlSkinButton");
  EXPECT_EQ(pictures.Count(), 5);
  EXPECT_EQ(pictures.Normal(), 0);
  EXPECT_EQ(pictures.Hot(), 1);
  EXPECT_EQ(pictures.Pressed(), 2);
  EXPECT_EQ(pictures.Disable(), 3);
  EXPECT_TRUE(pictures.Active());
  EXPECT_FALSE(button.Layers().Active());
  EXPECT_EQ(button.DropdownMenu(), nullptr);
  EXPECT_TRUE(button.DropdownMenuRect().IsEmpty());
}

// The world's button is 24 x 20 at (10, 10): (9, 9) and (34, 30) lie just outside it.
TEST_F(SkinButton, EachStateShowsItsFrame) {
  MoveTo(100, 50);
  EXPECT_EQ(Shows(), Face(0)) << "normal";
  EXPECT_EQ(W.At(W.Button, 0, 0), Face(0));
  EXPECT_EQ(W.At(W.Button, 23, 19), Face(0));
  EXPECT_EQ(W.Screen().Pixel(9, 9), kFormPixel) << "nothing drawn outside the button";
  EXPECT_EQ(W.Screen().Pixel(34, 30), kFormPixel);
  MoveTo(5, 5);
  EXPECT_EQ(Shows(), Face(1)) << "hot";
  Press(5, 5);
  EXPECT_EQ(Shows(), Face(2)) << "pressed: down is not hot";
  Release(5, 5);
  EXPECT_EQ(Shows(), Face(1)) << "hot again after the release";
  W.Button.SetEnabled(false);
  // A disabled button under the pointer keeps the hot frame; the disabled frame shows only once
  // the pointer leaves.
  EXPECT_EQ(Shows(), Face(1)) << "disabled under the pointer shows the hot frame";
  MoveTo(100, 50);
  EXPECT_EQ(Shows(), Face(3)) << "disabled";
  W.Button.SetDown(true);
  EXPECT_EQ(Shows(), Face(3)) << "disabled and down";
  W.Button.SetEnabled(true);
  // Down and disabled shows the disabled frame; re-enabled, Down alone shows the pressed one.
  EXPECT_EQ(Shows(), Face(2)) << "down";
}

// Red traced: 0x11 = 17, so 17 + 128 - (2176 + 128) / 256 = 145 - 9 = 136 = 0x88; green and blue
// give 0x91 and 0x99 the same way.
TEST_F(SkinButton, HalfTransparentFrameBlendsOverTheBackground) {
  W.Button.Pictures().SetImage(L"half");
  // White at alpha 128 over 0x112233: each channel d + 128 - (d * 128 + 128) / 256.
  EXPECT_EQ(Shows(), 0xFF889199u);
}

// Inactive pictures and an unknown image name both leave the form colour at the button's corner
// while the caption is still drawn.
TEST_F(SkinButton, InactivePicturesOrMissingImageDrawBackgroundAndCaption) {
  W.Button.SetCaption(L"OK");
  W.Button.Pictures().SetActive(false);
  EXPECT_EQ(W.At(W.Button, 0, 0), kFormPixel);
  EXPECT_FALSE(TextMarks(W.Button, kCaptionColor).IsEmpty());
  W.Button.Pictures().SetActive(true);
  W.Button.Pictures().SetImage(L"no such picture");
  EXPECT_EQ(W.At(W.Button, 0, 0), kFormPixel);
  EXPECT_FALSE(TextMarks(W.Button, kCaptionColor).IsEmpty());
}

TEST_F(SkinButton, FrameStretchedKeepsItsCornersAndFrameOfAnUnevenStrip) {
  // 100 / 3: frames of 33 columns; column 99 belongs to none.
  TPngPictures& pictures = W.Button.Pictures();
  pictures.SetImage(L"uneven");
  pictures.SetCount(3);
  pictures.SetNormal(2);
  W.Button.SetBounds(10, 10, 33, 10);
  // The expected strip colour at (x, y): x in red, y in green, blue 7, fully opaque, so a pixel
  // tells which source column and row it came from.
  const auto source = [](std::int32_t x, std::int32_t y) {
    return 0xFF000000u | static_cast<TColor32>(x) << 16 | static_cast<TColor32>(y) << 8 | 7u;
  };
  MoveTo(150, 80);
  EXPECT_EQ(W.At(W.Button, 0, 0), source(66, 0)) << "frame 2 starts at 66";
  EXPECT_EQ(W.At(W.Button, 32, 9), source(98, 9)) << "and ends at 98";
  W.Button.SetBounds(10, 10, 99, 30);
  // Corners of a third (11 x 3) keep their size at each corner of the button.
  EXPECT_EQ(W.At(W.Button, 0, 0), source(66, 0));
  EXPECT_EQ(W.At(W.Button, 10, 2), source(76, 2));
  // Bottom-right corner: button (98, 29) maps to the frame's last pixel (98, 9); (88, 27) sits 10
  // columns and 2 rows in from it, so it reads (88, 7).
  EXPECT_EQ(W.At(W.Button, 98, 29), source(98, 9));
  EXPECT_EQ(W.At(W.Button, 88, 27), source(88, 7));
  EXPECT_EQ(W.At(W.Button, 0, 29), source(66, 9));
  EXPECT_EQ(W.At(W.Button, 98, 0), source(98, 0));
}

// Worked numbers: "OK" is 2 cells of 6 = 12 wide, so left = (75 - 12) / 2 = 31 rounded down, top =
// (27 - 11) / 2 = 8; Down shifts by PressedOffset, 1 then 3.
TEST_F(SkinButton, CaptionCentredShiftedWhenPressedGreyWhenDisabled) {
  W.Button.SetBounds(10, 10, 75, 27);
  W.Button.SetCaption(L"OK");
  MoveTo(150, 80);
  W.Idle();
  // Cells of 6 x 11 for an 11-pixel font: "OK" is 12 wide.
  EXPECT_EQ(TextMarks(W.Button, kCaptionColor), (TRect{31, 8, 43, 19}));
  W.Button.SetDown(true);
  W.Idle();
  EXPECT_EQ(TextMarks(W.Button, kCaptionColor), (TRect{32, 9, 44, 20}));
  W.Button.SetPressedOffset(3);
  W.Button.Invalidate();
  W.Idle();
  EXPECT_EQ(TextMarks(W.Button, kCaptionColor), (TRect{34, 11, 46, 22}));
  W.Button.SetDown(false);
  W.Button.SetEnabled(false);
  W.Idle();
  // Disabled, the caption changes colour and, being no longer down, returns to its unshifted
  // place.
  EXPECT_TRUE(TextMarks(W.Button, kCaptionColor).IsEmpty());
  EXPECT_EQ(TextMarks(W.Button, TMlSkinCustomButton::kDisabledCaptionColor),
            (TRect{31, 8, 43, 19}));
  W.Button.SetCaptionVisible(false);
  W.Idle();
  EXPECT_TRUE(TextMarks(W.Button, TMlSkinCustomButton::kDisabledCaptionColor).IsEmpty());
}

// "OK" in 8-wide cells is 16 wide: left (75 - 16) / 2 = 29, top (27 - 15) / 2 = 6, and no pixel
// keeps the normal caption colour.
TEST_F(SkinButton, HotCaptionUsesTheHotFont) {
  W.Button.SetBounds(10, 10, 75, 27);
  W.Button.SetCaption(L"OK");
  constexpr raster::TColor kHot = 0x0000FF00;
  W.Button.HotFont().SetColor(kHot);
  W.Button.HotFont().SetHeight(15);
  MoveTo(5, 5);
  W.Idle();
  EXPECT_TRUE(TextMarks(W.Button, kCaptionColor).IsEmpty());
  // Cells of 8 x 15.
  EXPECT_EQ(TextMarks(W.Button, kHot), (TRect{29, 6, 45, 21}));
}

TEST_F(SkinButton, WordWrapPlacesTheTopFromTheMeasuredHeight) {
  W.Button.SetBounds(10, 10, 75, 40);
  W.Button.SetWordWrap(true);
  W.Button.SetCaption(L"aaaa bbbb cccc");
  MoveTo(150, 80);
  W.Idle();
  // Measured as one line of 11: top (40 - 11) / 2 = 14; 75 / 6 = 12 characters a line, so two
  // lines from there, centred.
  EXPECT_EQ(TextMarks(W.Button, kCaptionColor), (TRect{10, 14, 64, 36}));
  W.Button.SetDown(true);
  W.Idle();
  EXPECT_EQ(TextMarks(W.Button, kCaptionColor).Top, 14) << "the top is set, not moved";
  // Pressed, the caption moves one column right while its top stays.
  EXPECT_EQ(TextMarks(W.Button, kCaptionColor).Left, 11);
}

// The button stays Down while the pointer is held outside; the release outside gives no click and
// the normal face, as the pointer is off.
TEST_F(SkinButton, PressDragOffReleaseOutsideDoesNotClick) {
  MoveTo(5, 5);
  Press(5, 5);
  MoveTo(60, 60);
  EXPECT_EQ(Shows(), Face(2)) << "held outside: still drawn pressed";
  EXPECT_TRUE(W.Button.Down());
  Release(60, 60);
  EXPECT_EQ(W.Clicks, 0);
  EXPECT_FALSE(W.Button.Down());
  EXPECT_EQ(Shows(), Face(0));
}

// Leaving and coming back before the release still counts as one click inside, and the face is hot
// since the pointer is over it.
TEST_F(SkinButton, PressDragOffAndBackReleaseInsideClicksOnce) {
  MoveTo(5, 5);
  Press(5, 5);
  MoveTo(60, 60);
  MoveTo(6, 6);
  Release(6, 6);
  EXPECT_EQ(W.Clicks, 1);
  EXPECT_FALSE(W.Button.Down());
  EXPECT_EQ(Shows(), Face(1));
  EXPECT_EQ(W.Button.LastClick(), 0);
}

// The second press, flagged as a double click, raises OnDblClick instead of pressing, so only the
// first pair clicks.
TEST_F(SkinButton, DoubleClickClicksOnce) {
  int doubles = 0;
  W.Button.OnDblClick = [&](ui::TControl&) { ++doubles; };
  MoveTo(5, 5);
  Press(5, 5);
  Release(5, 5);
  Press(5, 5, true);
  EXPECT_FALSE(W.Button.Down()) << "the double-click press does not press the button";
  Release(5, 5);
  EXPECT_EQ(W.Clicks, 1);
  EXPECT_EQ(doubles, 1);
}

TEST_F(SkinButton, DisabledButtonIgnoresClicks) {
  W.Button.SetEnabled(false);
  MoveTo(5, 5);
  Press(5, 5);
  Release(5, 5);
  EXPECT_EQ(W.Clicks, 0);
  EXPECT_FALSE(W.Button.Down());
}

// IgnoreMouse removes every mouse effect: no hot face, no click and no focus.
TEST_F(SkinButton, IgnoreMouseTakesNoPartInMouseInput) {
  W.Button.SetIgnoreMouse(true);
  MoveTo(5, 5);
  EXPECT_EQ(Shows(), Face(0)) << "never hot";
  Press(5, 5);
  Release(5, 5);
  EXPECT_EQ(W.Clicks, 0);
  EXPECT_FALSE(W.Button.Focused());
}

TEST_F(SkinButton, PressFocusesUnlessCanFocusedIsOff) {
  MoveTo(5, 5);
  Press(5, 5);
  EXPECT_TRUE(W.Button.Focused());
  Release(5, 5);
  W.Form.FocusControl(nullptr);
  W.Button.SetCanFocused(false);
  // With CanFocused off the press still clicks; only the focus is withheld, so the count reaches
  // 2.
  Press(5, 5);
  Release(5, 5);
  EXPECT_FALSE(W.Button.Focused());
  EXPECT_EQ(W.Clicks, 2);
}

TEST_F(SkinButton, ClickCopiesModalResultToTheForm) {
  W.Button.SetModalResult(2);
  MoveTo(5, 5);
  Press(5, 5);
  Release(5, 5);
  EXPECT_EQ(W.Form.ModalResult, 2);
  W.Form.ModalResult = 0;
  // With CanFocused off, Click leaves the form's ModalResult at 0.
  W.Button.SetCanFocused(false);
  W.Button.Click();
  EXPECT_EQ(W.Form.ModalResult, 0);
}

TEST_F(SkinButton, SpacePressesAndClicksOnRelease) {
  W.Button.SetFocus();
  // The pointer is parked away so the face after the release is normal, not hot.
  MoveTo(150, 80);
  W.Window().KeyDown(ui::kVkSpace);
  EXPECT_EQ(Shows(), Face(2));
  EXPECT_EQ(W.Clicks, 0);
  // Auto-repeated KeyDowns of a held Space give no further click; only the KeyUp clicks.
  W.Window().KeyDown(ui::kVkSpace);
  W.Window().KeyDown(ui::kVkSpace);
  EXPECT_EQ(W.Clicks, 0) << "holding Space does not repeat";
  W.Window().KeyUp(ui::kVkSpace);
  EXPECT_EQ(W.Clicks, 1);
  EXPECT_EQ(Shows(), Face(0));
}

// Enter clicks on each KeyDown and the KeyUp adds none, so two downs give two clicks.
TEST_F(SkinButton, EachEnterClicksOnce) {
  W.Button.SetFocus();
  W.Window().KeyDown(ui::kVkReturn);
  W.Window().KeyDown(ui::kVkReturn);
  W.Window().KeyUp(ui::kVkReturn);
  EXPECT_EQ(W.Clicks, 2);
}

TEST_F(SkinButton, KeysNeedCanFocused) {
  W.Button.SetFocus();
  W.Button.SetCanFocused(false);
  W.Window().KeyDown(ui::kVkSpace);
  W.Window().KeyUp(ui::kVkSpace);
  // Neither Space nor the Alt accelerator reaches a button with CanFocused off.
  W.Window().Char(L'k', ui::ssAlt);
  EXPECT_EQ(W.Clicks, 0);
}

// A default button answers Enter while a non-button has the focus; a focused button takes Enter
// instead, and a disabled default button answers nothing.
TEST_F(SkinButton, DefaultAnswersEnterWhileANonButtonHasTheFocus) {
  ui::TWinControl other;
  other.SetParent(&W.Form);
  other.SetBounds(100, 50, 20, 20);
  TMlSkinButton second;
  second.SetParent(&W.Form);
  second.SetBounds(40, 10, 24, 20);
  int secondClicks = 0;
  second.OnClick = [&](ui::TControl&) { ++secondClicks; };
  W.Button.SetDefault(true);
  W.Form.FocusControl(&other);
  W.Window().KeyDown(ui::kVkReturn);
  EXPECT_EQ(W.Clicks, 1);
  EXPECT_EQ(secondClicks, 0);
  W.Form.FocusControl(&second);
  EXPECT_FALSE(W.Button.Active()) << "a focused button takes Enter over";
  W.Window().KeyDown(ui::kVkReturn);
  EXPECT_EQ(W.Clicks, 1);
  EXPECT_EQ(secondClicks, 1);
  W.Button.SetEnabled(false);
  W.Form.FocusControl(&other);
  W.Window().KeyDown(ui::kVkReturn);
  EXPECT_EQ(W.Clicks, 1) << "a disabled default button";
}

TEST_F(SkinButton, ADefaultButtonLosesItsHotLookWhenAnotherButtonTakesTheFocus) {
  TMlSkinButton second;
  second.SetParent(&W.Form);
  second.SetBounds(40, 10, 24, 20);
  W.Button.SetDefault(true);
  MoveTo(5, 5);
  EXPECT_EQ(Shows(), Face(1));
  W.Form.FocusControl(&second);
  // Once another button has the focus the default button shows its normal face even under the
  // pointer.
  EXPECT_EQ(Shows(), Face(0)) << "the focused button is now Enter's target";
  EXPECT_FALSE(W.Button.Active());
  MoveTo(100, 50);
  MoveTo(5, 5);
  EXPECT_EQ(Shows(), Face(1)) << "hot again once the pointer comes back";
  W.Button.SetDefault(false);
  W.Form.FocusControl(&second);
  W.Form.FocusControl(nullptr);
  EXPECT_FALSE(W.Button.Active());
  // A button that is not default keeps its hot face when the focus moves away.
  EXPECT_EQ(Shows(), Face(1)) << "only a default button gives up its hot look";
}

TEST_F(SkinButton, EscapeClicksTheCancelButtonWithoutModifiers) {
  W.Window().KeyDown(ui::kVkEscape);
  EXPECT_EQ(W.Clicks, 0);
  W.Button.SetCancel(true);
  // Shift or Ctrl with Escape does not click the cancel button.
  W.Window().KeyDown(ui::kVkEscape, ui::ssShift);
  W.Window().KeyDown(ui::kVkEscape, ui::ssCtrl);
  EXPECT_EQ(W.Clicks, 0);
  W.Window().KeyDown(ui::kVkEscape);
  EXPECT_EQ(W.Clicks, 1);
  W.Button.SetVisible(false);
  W.Window().KeyDown(ui::kVkEscape);
  EXPECT_EQ(W.Clicks, 1) << "a hidden button cannot take the focus";
}

TEST_F(SkinButton, AcceleratorLockedFor100MillisecondsButConsumed) {
  W.Button.SetCaption(L"立即安装(&I)");
  int typed = 0;
  W.Form.OnKeyPress = [&](ui::TControl&, wchar_t&) { ++typed; };
  W.Session.Advance(5000);
  // A plain i without Alt already counts as the accelerator.
  W.Window().Char(L'i');
  EXPECT_EQ(W.Clicks, 1) << "the first accelerator clicks, whatever the clock says";
  W.Session.Advance(100);
  W.Window().Char(L'I', ui::ssAlt);
  EXPECT_EQ(W.Clicks, 1) << "within 100 ms";
  W.Session.Advance(1);
  W.Window().Char(L'i');
  EXPECT_EQ(W.Clicks, 2);
  EXPECT_EQ(typed, 0) << "each accelerator is consumed";
  W.Button.SetCycleDownClick(true);
  W.Window().Char(L'i');
  // With CycleDownClick set, a second accelerator in the same millisecond still clicks.
  EXPECT_EQ(W.Clicks, 3) << "CycleDownClick lifts the lock";
  // x is not the accelerator, so it reaches the form's OnKeyPress.
  W.Window().Char(L'x');
  EXPECT_EQ(typed, 1);
}

// The clock has not moved, so the first click comes at tick 0, no later than any earlier one.
TEST_F(SkinButton, AcceleratorOfAFreshProgramClicks) {
  W.Button.SetCaption(L"&OK");
  W.Window().Char(L'o', ui::ssAlt);
  EXPECT_EQ(W.Clicks, 1) << "at tick 0 no earlier click locks it";
}

// Press and release inside keeps a group button down and clicks; pressing a sibling at (45, 15)
// downs it at once and releases this one, while group 2 keeps its Down.
TEST_F(SkinButton, GroupButtonsStayDownAndReleaseEachOther) {
  TMlSkinButton second;
  second.SetParent(&W.Form);
  second.SetBounds(40, 10, 24, 20);
  UseFaces(second);
  TMlSkinButton otherGroup;
  otherGroup.SetParent(&W.Form);
  otherGroup.SetBounds(70, 10, 24, 20);
  otherGroup.SetGroupIndex(2);
  otherGroup.SetDown(true);
  W.Button.SetGroupIndex(1);
  second.SetGroupIndex(1);
  MoveTo(5, 5);
  Press(5, 5);
  Release(5, 5);
  EXPECT_TRUE(W.Button.Down());
  EXPECT_EQ(W.Clicks, 1);
  MoveTo(150, 80);
  EXPECT_EQ(Shows(), Face(2));
  W.Window().MoveTo(45, 15);
  W.Window().Press(45, 15);
  EXPECT_TRUE(second.Down());
  EXPECT_FALSE(W.Button.Down()) << "the sibling of the group is released";
  W.Window().Release(45, 15);
  EXPECT_TRUE(second.Down());
  EXPECT_TRUE(otherGroup.Down()) << "another group is untouched";
  // Released outside: the group button stays down without a click.
  W.Window().MoveTo(15, 15);
  // (15, 15) is inside the released first button; pressing downs it and the release outside keeps
  // it down without a click.
  W.Window().Press(15, 15);
  W.Window().MoveTo(150, 80);
  W.Window().Release(150, 80);
  EXPECT_TRUE(W.Button.Down());
  EXPECT_EQ(W.Clicks, 1);
  // Space's release sets Down to False, and clicks.
  W.Button.SetFocus();
  W.Window().KeyDown(ui::kVkSpace);
  W.Window().KeyUp(ui::kVkSpace);
  EXPECT_FALSE(W.Button.Down());
  EXPECT_EQ(W.Clicks, 2);
}

// A right press downs the button only once it has a group index, and never clicks.
TEST_F(SkinButton, RightPressDownsAGroupButtonOnly) {
  MoveTo(5, 5);
  W.Window().Press(15, 15, ui::TMouseButton::mbRight);
  EXPECT_FALSE(W.Button.Down());
  W.Window().Release(15, 15, ui::TMouseButton::mbRight);
  W.Button.SetGroupIndex(3);
  W.Window().Press(15, 15, ui::TMouseButton::mbRight);
  EXPECT_TRUE(W.Button.Down());
  W.Window().Release(15, 15, ui::TMouseButton::mbRight);
  EXPECT_EQ(W.Clicks, 0);
}

TEST_F(SkinButton, PressAndHoldRepeats) {
  std::vector<std::uint64_t> repeats;
  W.Button.OnCycleDownClick = [&](ui::TControl&) {
    repeats.push_back(W.Session.Scheduler().Now());
  };
  MoveTo(5, 5);
  Press(5, 5);
  // Without CycleDownClick, holding 1000 ms calls OnCycleDownClick not once.
  W.Session.Advance(1000);
  EXPECT_TRUE(repeats.empty()) << "without CycleDownClick the timers run for nothing";
  Release(5, 5);
  EXPECT_FALSE(W.Button.RepeatTimer().Enabled());
  W.Button.SetCycleDownClick(true);
  Press(5, 5);
  const std::uint64_t pressed = W.Session.Scheduler().Now();
  // Nothing through 309 ms; from 310 ms one repeat every 10 ms, so three by 330.
  W.Session.Advance(309);
  EXPECT_TRUE(repeats.empty());
  W.Session.Advance(21);
  EXPECT_EQ(repeats, (std::vector<std::uint64_t>{pressed + 310, pressed + 320, pressed + 330}));
  EXPECT_FALSE(W.Button.RepeatDelayTimer().Enabled()) << "the delay fires once";
  EXPECT_TRUE(W.Button.RepeatTimer().Enabled());
  Release(5, 5);
  W.Session.Advance(100);
  EXPECT_EQ(repeats.size(), 3u) << "the release stops the repeat";
  EXPECT_FALSE(W.Button.RepeatTimer().Enabled());
  EXPECT_FALSE(W.Button.RepeatDelayTimer().Enabled());
  // Each press and release inside clicked once, repeats or not.
  EXPECT_EQ(W.Clicks, 2);
  Press(5, 5);
  W.Session.Advance(200);
  Release(5, 5);
  W.Session.Advance(500);
  // Released at 200 ms, before the first repeat, so the delay never leads to one.
  EXPECT_EQ(repeats.size(), 3u) << "released before the delay";
}

// The form sits at (300, 200) so popup points can be checked in screen coordinates; the pointer is
// parked at (30, 100), below the 24-row button.
class SkinButtonDropdown : public SkinButton {
 protected:
  void SetUp() override {
    W.Form.SetBounds(300, 200, 200, 100);
    W.Button.SetBounds(10, 10, 60, 24);
    W.Button.SetCaption(L"OK");
    Menu.Items = {{L"one", [this] { Chosen.push_back(1); }},
                  {L"two", [this] { Chosen.push_back(2); }}};
    W.Button.SetDropdownMenu(&Menu);
    MoveTo(30, 100);
  }
  // (50, 12) lies inside the dropdown area, columns 43 to 59.
  TColor32 ArrowShows() { return W.At(W.Button, 50, 12); }

  TPopupMenu Menu;
  std::vector<int> Chosen;
};

TEST_F(SkinButtonDropdown, AreaArrowAndCaption) {
  // The area is the right 17 columns at full height: 60 - 17 = 43.
  EXPECT_EQ(W.Button.DropdownMenuRect(), (TRect{43, 0, 60, 24}));
  // The arrow frame cut to a centred band of 20 rows of its 32, placed at (43, 2).
  EXPECT_EQ(ArrowShows(), Arrow(0, Face(0)));
  EXPECT_EQ(W.At(W.Button, 43, 2), Arrow(0, Face(0)));
  EXPECT_EQ(W.At(W.Button, 57, 21), Arrow(0, Face(0)));
  EXPECT_NE(W.At(W.Button, 43, 1), Arrow(0, Face(0)));
  // The arrow covers columns 43 to 57 and rows 2 to 21: (24 - 20) / 2 = 2 rows above it.
  EXPECT_NE(W.At(W.Button, 58, 12), Arrow(0, Face(0))) << "15 columns wide";
  // The caption is centred in the 43 pixels left of the area.
  EXPECT_EQ(TextMarks(W.Button, kCaptionColor), (TRect{15, 6, 27, 17}));
  MoveTo(50, 12);
  EXPECT_EQ(ArrowShows(), Arrow(1, Face(1))) << "hot over the area";
  MoveTo(20, 12);
  EXPECT_EQ(ArrowShows(), Arrow(0, Face(1)));
  W.Button.SetBounds(10, 10, 80, 24);
  EXPECT_EQ(W.Button.DropdownMenuRect(), (TRect{63, 0, 80, 24})) << "a resize moves the area";
}

TEST_F(SkinButtonDropdown, PressOnTheArrowPopsTheMenuUpBelowTheButton) {
  RecordedPopupChoice() = 1;
  MoveTo(50, 12);
  Press(50, 12);
  ASSERT_EQ(RecordedPopupRequests().size(), 1u);
  EXPECT_EQ(RecordedPopupRequests()[0].Menu, &Menu);
  // Screen: form at (300, 200); (Left - 4, Top + Height - 4) of the form's client area.
  EXPECT_EQ(RecordedPopupRequests()[0].ScreenPoint, (raster::TPoint{306, 230}));
  // Choice 1 runs the second item, which records 2.
  EXPECT_EQ(Chosen, (std::vector<int>{2}));
  EXPECT_FALSE(W.Button.Down());
  EXPECT_EQ(ArrowShows(), Arrow(2, Face(1))) << "pressed until the release";
  Release(50, 12);
  EXPECT_EQ(W.Clicks, 0);
  EXPECT_EQ(ArrowShows(), Arrow(1, Face(1)));
}

// After a popup, the next press only clears the skip: no Down and no click; the press after it
// clicks as usual and no second popup opens.
TEST_F(SkinButtonDropdown, AfterTheMenuTheNextPressIsSwallowedUnlessReleased) {
  MoveTo(50, 12);
  Press(50, 12);
  // The platform's menu took the release: the next press only clears the skip.
  MoveTo(20, 12);
  Press(20, 12);
  EXPECT_FALSE(W.Button.Down());
  Release(20, 12);
  EXPECT_EQ(W.Clicks, 0);
  Press(20, 12);
  Release(20, 12);
  EXPECT_EQ(W.Clicks, 1);
  EXPECT_EQ(RecordedPopupRequests().size(), 1u);
}

// Without OnClick a press off the arrow pops the menu up too, instead of pressing the button.
TEST_F(SkinButtonDropdown, WithoutOnClickAnyPressPopsTheMenuUp) {
  W.Button.OnClick = nullptr;
  MoveTo(20, 12);
  Press(20, 12);
  EXPECT_EQ(RecordedPopupRequests().size(), 1u);
  EXPECT_FALSE(W.Button.Down());
}

TEST_F(SkinButtonDropdown, ARemovedMenuIsForgotten) {
  auto menu = std::make_unique<TPopupMenu>();
  W.Button.SetDropdownMenu(menu.get());
  // Destroying the attached menu clears the button's pointer to it: no arrow is drawn and no press
  // pops anything up.
  menu.reset();
  W.Button.Invalidate();
  EXPECT_EQ(W.Button.DropdownMenu(), nullptr);
  EXPECT_EQ(ArrowShows(), Face(0)) << "no arrow";
  MoveTo(50, 12);
  W.Button.OnClick = nullptr;
  MoveTo(20, 12);
  Press(20, 12);
  Release(20, 12);
  EXPECT_TRUE(RecordedPopupRequests().empty());
}

// The chosen item destroys the button inside its own press; the release and the repaint after it
// must then run without that button.
TEST_F(SkinButtonDropdown, AMenuItemMayFreeTheButton) {
  auto button = std::make_unique<TMlSkinButton>();
  button->SetParent(&W.Form);
  button->SetBounds(100, 50, 60, 24);
  TPopupMenu menu;
  menu.Items = {{L"close", [&] { button.reset(); }}};
  button->SetDropdownMenu(&menu);
  RecordedPopupChoice() = 0;
  W.Window().MoveTo(150, 60);
  W.Window().Press(150, 60);
  EXPECT_EQ(button, nullptr);
  W.Window().Release(150, 60);
  W.Idle();
}

TEST_F(SkinButton, LayersDrawnUnscaledAtTheirOffsetShiftedWhenPressed) {
  W.Button.SetBounds(10, 10, 60, 40);
  W.Button.Layers().SetImage(L"faces");
  W.Button.Layers().SetCount(4);
  W.Button.Layers().SetActive(true);
  W.Button.LayersOffset().SetX(5);
  W.Button.LayersOffset().SetY(6);
  W.Button.Pictures().SetActive(false);
  MoveTo(150, 80);
  // Layers are drawn only once LayerMode is on.
  EXPECT_EQ(W.At(W.Button, 5, 6), kFormPixel) << "no layers without LayerMode";
  W.Button.SetLayerMode(true);
  EXPECT_EQ(W.At(W.Button, 5, 6), Face(0));
  EXPECT_EQ(W.At(W.Button, 28, 25), Face(0));
  // The 24 x 20 layer starts at the (5, 6) offset, so its last pixel is (28, 25).
  EXPECT_EQ(W.At(W.Button, 29, 26), kFormPixel) << "24 x 20, unscaled";
  EXPECT_EQ(W.At(W.Button, 4, 5), kFormPixel);
  MoveTo(20, 20);
  EXPECT_EQ(W.At(W.Button, 5, 6), Face(1)) << "hot";
  W.Button.SetDown(true);
  // Down shifts the layer by PressedOffset 1 as well and shows the pressed frame.
  EXPECT_EQ(W.At(W.Button, 6, 7), Face(2));
  EXPECT_EQ(W.At(W.Button, 5, 6), kFormPixel) << "shifted by PressedOffset";
}

// Five rounds of invalidating the button and the form must leave every screen pixel as after the
// first paint; over a half-transparent picture any blend onto the previous result would show.
TEST_F(SkinButton, PictureUnchangedByRepaintsWithNothingChanged) {
  W.Button.SetBounds(10, 10, 75, 27);
  W.Button.Pictures().SetImage(L"half");
  W.Button.SetCaption(L"Again");
  MoveTo(150, 80);
  W.Idle();
  raster::TBitmap32 first;
  first.Assign(&W.Screen());
  for (int i = 0; i < 5; ++i) {
    W.Button.Invalidate();
    W.Form.InvalidateRect(W.Form.ClientRect());
    W.Idle();
  }
  for (std::int32_t y = 0; y < first.Height(); ++y)
    for (std::int32_t x = 0; x < first.Width(); ++x)
      ASSERT_EQ(W.Screen().Pixel(x, y), first.Pixel(x, y)) << x << "," << y;
}

TEST_F(SkinButton, ExtremeOffsetsNeverOverflow) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  W.Button.SetCaption(L"OK");
  W.Button.Layers().SetImage(L"faces");
  W.Button.Layers().SetCount(4);
  W.Button.Layers().SetActive(true);
  W.Button.SetLayerMode(true);
  TPopupMenu menu;
  W.Button.SetDropdownMenu(&menu);
  W.Button.OnClick = nullptr;
  // OnClick is cleared, so each press pops the menu up: one request per extreme.
  for (const std::int32_t extreme : {kMax, kMin}) {
    SCOPED_TRACE(extreme);
    W.Button.SetPressedOffset(extreme);
    W.Button.LayersOffset().SetX(extreme);
    W.Button.LayersOffset().SetY(extreme);
    W.Button.DropdownMenuOffset().SetX(extreme);
    W.Button.DropdownMenuOffset().SetY(extreme);
    MoveTo(5, 5);
    Press(5, 5);
    EXPECT_EQ(W.At(W.Button, 0, 0), Face(1)) << "caption and layer far away: the face alone";
    Release(5, 5);
  }
  ASSERT_EQ(RecordedPopupRequests().size(), 2u);
  // With kMax the popup's x is held at the largest value, where the sum would not fit.
  EXPECT_EQ(RecordedPopupRequests()[0].ScreenPoint.X, kMax) << "held at the edge";
  // With kMin the y keeps room for the client offset of 30 to be added without wrapping.
  EXPECT_EQ(RecordedPopupRequests()[1].ScreenPoint.Y, kMin + 30);
}

// Zero, negative and out-of-range sizes, counts and indices, huge offsets and captions of any
// length must never crash, never make the paint buffer larger than the button, at least 1, and
// never draw outside it.
TEST_F(SkinButton, BadValuesNeverCrashOrDrawOutside) {
  struct TCase {
    const char* Name;
    std::int32_t Width, Height, Count, Index, Offset;
    const wchar_t* Caption;
  };
  const std::wstring longCaption(5000, L'W');
  const TCase cases[] = {
      {"zero size", 0, 0, 4, 0, 1, L"OK"},
      {"negative size", -20, -5, 4, 0, 1, L"OK"},
      {"count 0", 24, 20, 0, 0, 1, L"OK"},
      {"negative count", 24, 20, -3, 0, 1, L"OK"},
      {"index past count", 24, 20, 4, 9, 1, L"OK"},
      {"negative index", 24, 20, 4, -1, 1, L"OK"},
      {"huge pressed offset", 24, 20, 4, 0, 1 << 30, L"OK"},
      {"empty caption", 24, 20, 4, 0, 1, L""},
      {"long caption", 24, 20, 4, 0, 1, longCaption.c_str()},
      {"narrower than the arrow", 5, 30, 4, 0, -7, L"&&&"},
  };
  TPopupMenu menu;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TMlSkinButton button;
    button.SetParent(&W.Form);
    UseFaces(button);
    button.SetBounds(150, 70, c.Width, c.Height);
    button.Pictures().SetCount(c.Count);
    button.Pictures().SetNormal(c.Index);
    button.Pictures().SetPressed(c.Index);
    button.SetPressedOffset(c.Offset);
    button.SetCaption(c.Caption);
    button.SetWordWrap(true);
    button.SetDropdownMenu(&menu);
    button.SetDown(true);
    W.Idle();
    EXPECT_LE(button.Buffer().Width(), std::max(1, button.Width()));
    EXPECT_LE(button.Buffer().Height(), std::max(1, button.Height()));
    button.SetWordWrap(false);
    button.SetDown(false);
    W.Idle();
    // Checks one form pixel left of and above the button and one right of the widest case.
    EXPECT_EQ(W.Screen().Pixel(149, 69), kFormPixel);
    EXPECT_EQ(W.Screen().Pixel(199, 99), kFormPixel);
  }
}

}  // namespace
}  // namespace dorv::skin::test

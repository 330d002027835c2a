// The framework's input routing on a headless form: hit testing through nested controls, capture
// while a button is held, enter and leave, clicks, focus and tab order, dialog keys, accelerators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/accelerator.h"
#include "ui/picture_box.h"
#include "ui/win_control.h"
#include "ui_session.h"

namespace dorv::ui {
namespace {

using Log = std::vector<std::string>;
using test::TLogged;
using test::TSession;

// A windowed control that answers dialog keys and accelerators like a push button.
class TTestButton : public TLogged<TWinControl> {
 public:
  using TLogged::TLogged;
  // Return and Escape are claimed only when Default or Cancel is set, as for a push button.
  // Returning false lets the form pass the key on.
  bool DialogKey(std::uint16_t Key, TShiftState) override {
    if (!(Key == kVkReturn && Default) && !(Key == kVkEscape && Cancel)) return false;
    Add("dialogkey " + std::to_string(Key));
    return true;
  }
  bool DialogChar(wchar_t Char, TShiftState Shift) override {
    // A character is taken only if it matches the caption's accelerator and the control can take
    // focus, so a disabled button gives up its accelerator.
    if (!IsAccel(Char, Caption()) || !CanFocus()) return false;
    Add(std::string("accel") + ((Shift & ssAlt) != 0 ? " alt" : ""));
    return true;
  }
  void KeyDown(std::uint16_t& Key, TShiftState Shift) override {
    Add("keydown " + std::to_string(Key));
    TWinControl::KeyDown(Key, Shift);
  }
  void KeyPress(wchar_t& Key) override {
    Add("keypress " + std::string(1, static_cast<char>(Key)));
    TWinControl::KeyPress(Key);
  }
  void DoEnter() override {
    Add("focus");
    TWinControl::DoEnter();
  }
  void DoExit() override {
    Add("unfocus");
    TWinControl::DoExit();
  }
  // Wants is the dialog code the form reads to decide whether this control keeps Tab, Enter or
  // characters for itself.
  std::uint32_t DialogCode() const override { return Wants; }
  bool Default = false;
  bool Cancel = false;
  std::uint32_t Wants = 0;
};

// Layout: background covers the form. panel sits at (10,10). inner lies inside it at form (20,20).
// icon covers form (25,25) to (34,34). right sits at (120,10). All of them write into one log,
// tagged by name.
struct Input : ::testing::Test {
  TSession session;
  TForm form{session.App};
  Log log;
  TLogged<TPictureBox> background{log, "bg"};
  TTestButton panel{log, "panel"};
  TTestButton inner{log, "inner"};
  TLogged<TPictureBox> icon{log, "icon"};
  TTestButton right{log, "right"};
  // Pointer and key input is fed into the form through this headless window.
  THeadlessWindow& window = TSession::Window(form);

  void SetUp() override {
    form.SetBounds(0, 0, 200, 100);
    background.SetParent(&form);
    background.SetBounds(0, 0, 200, 100);
    panel.SetParent(&form);
    panel.SetBounds(10, 10, 100, 60);
    inner.SetParent(&panel);
    inner.SetBounds(10, 10, 40, 20);
    icon.SetParent(&inner);
    icon.SetBounds(5, 5, 10, 10);
    right.SetParent(&form);
    right.SetBounds(120, 10, 60, 60);
    form.Show();
    session.RunUntilIdle();
  }
};

TEST_F(Input, HitTestingFindsTheDeepestShowingControl) {
  struct Case {
    std::int32_t X, Y;
    TControl* Expected;
  } cases[] = {
      {0, 0, &background},    {10, 10, &panel},  {15, 15, &panel}, {20, 20, &inner},
      {25, 25, &icon},        {34, 34, &icon},   {35, 35, &inner}, {109, 69, &panel},
      {110, 70, &background}, {150, 40, &right}, {-1, 0, nullptr}, {200, 0, nullptr},
  };
  // (35,35) is one past icon's last pixel, so it falls to inner. (110,70) is one past panel, so it
  // falls to background. Points outside the 200 by 100 form give null.
  for (const Case& c : cases)
    EXPECT_EQ(form.ControlAtPoint({c.X, c.Y}), c.Expected) << c.X << "," << c.Y;
  icon.Hide();
  EXPECT_EQ(form.ControlAtPoint({25, 25}), &inner) << "hidden controls are passed over";
  inner.SetEnabled(false);
  EXPECT_EQ(form.ControlAtPoint({25, 25}), &inner) << "disabled ones are still under the pointer";
  background.Hide();
  // With the background hidden, a point over no child gives the form itself.
  EXPECT_EQ(form.ControlAtPoint({0, 0}), &form);
}

TEST_F(Input, EnterAndLeaveComeInPairs) {
  window.MoveTo(1, 1);
  window.MoveTo(25, 25);
  window.MoveTo(26, 26);
  window.MoveTo(40, 22);
  window.MoveTo(150, 40);
  window.Leave();
  // The move from (25,25) to (26,26) stays on icon and logs nothing. (40,22) lies in inner but
  // outside icon.
  EXPECT_EQ(log, (Log{"bg enter", "bg leave", "icon enter", "icon leave", "inner enter",
                      "inner leave", "right enter", "right leave"}));
  EXPECT_EQ(form.HotControl(), nullptr);
}

TEST_F(Input, CaptureHoldsWhileAButtonIsDownAndReleasedOutside) {
  inner.LogMoves = true;
  window.MoveTo(45, 25);
  window.Press(45, 25);
  EXPECT_EQ(form.CaptureControl(), &inner);
  EXPECT_TRUE(window.Captured());
  window.MoveTo(150, 40);  // over "right", still captured by inner
  window.Release(150, 40);
  EXPECT_EQ(form.CaptureControl(), nullptr);
  EXPECT_FALSE(window.Captured());
  // Coordinates are relative to inner, whose origin is form (20,20): (45,25) becomes 25,5 and
  // (150,40) becomes 130,20. Enter and leave follow the pointer, but moves go to the capturing
  // control.
  EXPECT_EQ(log, (Log{"inner enter", "inner move 25,5", "inner down 25,5", "inner leave",
                      "right enter", "inner move 130,20", "inner up 130,20"}))
      << "no click, and right never sees the press or the release";

  // Dragged off and back, released inside: one click, before the release notification.
  log.clear();
  inner.LogMoves = false;
  window.MoveTo(45, 25);
  window.Press(45, 25);
  window.MoveTo(150, 40);
  window.MoveTo(45, 25);
  window.Release(45, 25);
  // The log starts with "right leave" because the pointer was last over right. The click comes
  // before the release.
  EXPECT_EQ(log, (Log{"right leave", "inner enter", "inner down 25,5", "inner leave", "right enter",
                      "right leave", "inner enter", "inner click", "inner up 25,5"}));

  // A second quick press comes as a double click: no click, a double-click notification.
  log.clear();
  // The last argument marks the press as a double click.
  window.Press(45, 25, TMouseButton::mbLeft, 0, true);
  window.Release(45, 25);
  EXPECT_EQ(log, (Log{"inner dblclick", "inner down 25,5 double", "inner up 25,5"}));
}

TEST_F(Input, DisabledControlsTakeNoPress) {
  inner.SetEnabled(false);
  window.Click(45, 25);
  // Only the enter is logged, because the disabled windowed control takes the press without
  // passing it on.
  EXPECT_EQ(log, (Log{"inner enter"})) << "a disabled window swallows the press";
  log.clear();
  icon.SetEnabled(false);
  window.MoveTo(25, 25);
  inner.SetEnabled(true);
  window.Press(25, 25);
  window.Release(25, 25);
  // The hit test still returns the disabled icon, so the pointer enters it. The press then goes to
  // inner at inner's (5,5).
  EXPECT_EQ(log,
            (Log{"inner leave", "icon enter", "inner down 5,5", "inner click", "inner up 5,5"}))
      << "a disabled non-windowed control lets its parent have it";
}

TEST_F(Input, TabOrderCyclesThroughFocusableStops) {
  TTestButton off{log, "off"};
  off.SetParent(&form);
  off.SetBounds(0, 80, 10, 10);
  TTestButton hidden{log, "hidden"};
  hidden.SetParent(&form);
  hidden.TabStop = true;
  hidden.Hide();
  for (TTestButton* b : {&panel, &inner, &right}) b->TabStop = true;
  // SetTabOrder(0) puts right first. inner follows its parent, panel. off, which has no tab stop,
  // and hidden stay in the list.
  right.SetTabOrder(0);  // right, panel (with inner), off, hidden
  EXPECT_EQ(form.TabOrderList(),
            (std::vector<TWinControl*>{&right, &panel, &inner, &off, &hidden}));

  std::vector<TWinControl*> seen;
  for (int i = 0; i < 4; ++i) {
    window.Key(kVkTab);
    seen.push_back(form.ActiveControl());
  }
  // The fourth Tab wraps from inner back to right; off and hidden are skipped.
  EXPECT_EQ(seen, (std::vector<TWinControl*>{&right, &panel, &inner, &right}));
  window.Key(kVkTab, ssShift);
  EXPECT_EQ(form.ActiveControl(), &inner);
  // Arrows move among all focusable controls, tab stops or not.
  window.Key(kVkDown);
  // Down from inner lands on off even though off has no tab stop.
  EXPECT_EQ(form.ActiveControl(), &off);
  inner.SetEnabled(false);
  EXPECT_FALSE(inner.CanFocus());
  window.Key(kVkUp);
  // Up from off passes over the now-disabled inner and lands on panel.
  EXPECT_EQ(form.ActiveControl(), &panel);
  // right was entered and left twice during the Tab cycle, at the first and fourth presses.
  EXPECT_EQ(std::count(log.begin(), log.end(), "right focus"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "right unfocus"), 2);

  // A control that wants the tab key gets it.
  panel.Wants = kDlgcWantTab;
  log.clear();
  window.Key(kVkTab);
  EXPECT_EQ(form.ActiveControl(), &panel);
  // With kDlgcWantTab the Tab key reaches panel's KeyDown as key 9, and focus does not move.
  EXPECT_EQ(log, (Log{"panel keydown 9"}));
}

TEST_F(Input, DialogKeysAndAccelerators) {
  right.Default = true;
  inner.Cancel = true;
  panel.SetFocus();
  log.clear();
  window.Key(kVkReturn);
  window.Key(kVkEscape);
  window.Key(kVkSpace);
  // Return goes to the Default button and Escape to the Cancel button, even though neither has
  // focus. Space is no dialog key, so it reaches the focused panel.
  EXPECT_EQ(log, (Log{"right dialogkey 13", "inner dialogkey 27", "panel keydown 32"}));

  // A focused control that wants every key keeps Enter to itself.
  panel.Wants = kDlgcWantAllKeys;
  log.clear();
  window.Key(kVkReturn);
  EXPECT_EQ(log, (Log{"panel keydown 13"}));

  right.SetCaption(L"立即安装(&I)");
  log.clear();
  window.Char(L'i');
  window.Char(L'I', ssAlt);
  window.Char(L'x');
  window.Char(L'x', ssAlt);
  // The accelerator letter is matched without regard to case, with or without Alt. A plain 'x'
  // goes to the focused panel; Alt+x is dropped.
  EXPECT_EQ(log, (Log{"right accel", "right accel alt", "panel keypress x"}))
      << "an Alt character nobody takes goes nowhere";
  // A control that wants characters keeps them unless Alt is held.
  panel.Wants = kDlgcWantChars;
  log.clear();
  window.Char(L'i');
  window.Char(L'i', ssAlt);
  // With kDlgcWantChars a plain 'i' stays with panel, but Alt+i still reaches right's accelerator.
  EXPECT_EQ(log, (Log{"panel keypress i", "right accel alt"}));
}

TEST(Accelerator, LetterAfterASingleAmpersand) {
  struct Case {
    wchar_t Char;
    const wchar_t* Caption;
    bool Expected;
  } cases[] = {
      {L'i', L"立即安装(&I)", true}, {L'I', L"install(&i)", true}, {L'k', L"OK(&K)", true},
      {L'o', L"OK(&K)", false},      {L'a', L"A&&B", false},       {L'b', L"A&&&B", true},
      {L'x', L"x&", false},          {L'x', L"", false},           {L'c', L"&a&c", false},
  };
  // A doubled ampersand is a literal ampersand, so "A&&B" has no accelerator while "A&&&B" marks
  // B. A trailing ampersand or an empty caption has none, and in "&a&c" only a is marked.
  for (const Case& c : cases) EXPECT_EQ(IsAccel(c.Char, c.Caption), c.Expected) << int{c.Char};
}

TEST_F(Input, CursorFollowsTheControlUnderThePointer) {
  inner.SetCursor(TCursor::crHandPoint);
  window.MoveTo(1, 1);
  EXPECT_EQ(window.CurrentCursor(), TCursor::crArrow);
  window.MoveTo(25, 25);  // the icon takes its parent's cursor
  EXPECT_EQ(window.CurrentCursor(), TCursor::crHandPoint);
}

TEST_F(Input, RemovingTheHotOrCapturingControlForgetsIt) {
  {
    // gone is destroyed at the end of this block while it is both hot and capturing.
    TTestButton gone{log, "gone"};
    gone.SetParent(&form);
    gone.SetBounds(150, 80, 10, 10);
    window.MoveTo(155, 85);
    window.Press(155, 85);
    EXPECT_EQ(form.CaptureControl(), &gone);
  }
  // Destruction clears the form's capture and hot control and releases the window's capture, so
  // the later Release and MoveTo reach no destroyed control.
  EXPECT_EQ(form.CaptureControl(), nullptr);
  EXPECT_EQ(form.HotControl(), nullptr);
  EXPECT_FALSE(window.Captured());
  window.Release(155, 85);
  window.MoveTo(1, 1);
  // The next move finds the background as the hot control again.
  EXPECT_EQ(form.HotControl(), &background);
}

}  // namespace
}  // namespace dorv::ui

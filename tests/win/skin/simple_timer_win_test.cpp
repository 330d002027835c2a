// The skin timers' hidden window under Wine: it comes with the first timer and goes with the
// last, its WM_TIMER messages come through the thread's message loop, a message already queued
// for a stopped or destroyed timer reaches nobody, and every other message goes to the default
// procedure.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "skin/popup_menu.h"
#include "skin/simple_timer.h"
#include "skin/win32/skin_platform_win32.h"
#include "tests/win/support/window_capture.h"

namespace dorv::skin::win32 {
namespace {

// Returns the hidden window of the handler that TSimpleTimerHandler::Current() reports, or null
// when there is no handler, which is the case while no timer exists.
HWND CurrentWindow() {
  TSimpleTimerHandler* handler = TSimpleTimerHandler::Current();
  return handler == nullptr ? nullptr : static_cast<HWND>(TimerWindowHandle(handler->Window()));
}

class SimpleTimerWin : public ::testing::Test {
 protected:
  // Lives for each test's whole body, so the skin platform stays installed from before the first
  // timer is made until after the last one is gone.
  TSkinPlatformScope FPlatform;
};

TEST_F(SimpleTimerWin, HiddenWindowLivesFromTheFirstTimerToTheLast) {
  // A handler left over from another test would make the first timer reuse an old window, so the
  // test needs a clean start.
  ASSERT_EQ(TSimpleTimerHandler::Current(), nullptr);
  auto first = std::make_unique<TSimpleTimer>();
  HWND window = CurrentWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(GetParent(window), nullptr);
  auto second = std::make_unique<TSimpleTimer>();
  EXPECT_EQ(CurrentWindow(), window) << "one window for all timers";
  // RefCount counts timers that exist, not armed ones: neither timer here has been enabled.
  EXPECT_EQ(TSimpleTimerHandler::Current()->RefCount, 2u);
  first.reset();
  EXPECT_TRUE(IsWindow(window));
  second.reset();
  EXPECT_FALSE(IsWindow(window)) << "the last timer destroys the window";
  EXPECT_EQ(TSimpleTimerHandler::Current(), nullptr);
  // After the last timer is gone, Current() is null, so this timer has to build a fresh window.
  TSimpleTimer third;
  EXPECT_TRUE(IsWindow(CurrentWindow())) << "a new timer makes a new window";
}

TEST_F(SimpleTimerWin, TicksComeThroughTheMessageLoop) {
  int ticks = 0;
  // A 20 ms interval over a 400 ms pump allows about twenty ticks; asking for only three leaves
  // room for slow scheduling under Wine.
  TSimpleTimer timer(20, [&](TSimpleTimer&) { ++ticks; });
  timer.SetEnabled(true);
  EXPECT_EQ(TSimpleTimerHandler::Current()->ActiveCount, 1u);
  dorv::test::Pump(400);
  EXPECT_GE(ticks, 3);
  timer.SetEnabled(false);
  EXPECT_EQ(TSimpleTimerHandler::Current()->ActiveCount, 0u);
  const int stopped = ticks;
  dorv::test::Pump(150);
  EXPECT_EQ(ticks, stopped);
  EXPECT_FALSE(timer.StopTimer(true)) << "KillTimer finds nothing armed";

  // With AutoDisable the timer turns itself off after its first tick, so ten intervals of pumping
  // still give exactly one tick.
  timer.AutoDisable = true;
  ticks = 0;
  timer.SetEnabled(true);
  dorv::test::Pump(200);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.Enabled());
}

TEST_F(SimpleTimerWin, QueuedMessagesNeverReachAStoppedOrDestroyedTimer) {
  int ticks = 0;
  // Keeps the handler and its window alive after doomed is destroyed, so the last posted message
  // is still dispatched and the handler itself must ignore the unknown id.
  TSimpleTimer keeper;
  HWND window = CurrentWindow();
  // An interval of 100000 ms never fires during the test, so every tick comes from a message
  // posted below.
  auto doomed = std::make_unique<TSimpleTimer>(100000, [&](TSimpleTimer&) { ++ticks; });
  doomed->SetEnabled(true);
  const WPARAM id = doomed->TimerId();
  ASSERT_TRUE(PostMessageW(window, WM_TIMER, id, 0));
  dorv::test::Pump(30);
  EXPECT_EQ(ticks, 1) << "a message for an armed timer arrives";
  ASSERT_TRUE(PostMessageW(window, WM_TIMER, id, 0));
  // The message is already queued when the timer stops, so only the handler's check of the armed
  // state can drop it.
  doomed->SetEnabled(false);
  dorv::test::Pump(30);
  EXPECT_EQ(ticks, 1) << "queued before the stop";
  doomed->SetEnabled(true);
  ASSERT_TRUE(PostMessageW(window, WM_TIMER, id, 0));
  doomed.reset();
  dorv::test::Pump(30);
  EXPECT_EQ(ticks, 1) << "queued before the destruction";
}

TEST_F(SimpleTimerWin, OtherMessagesGoToTheDefaultProcedure) {
  TSimpleTimer timer;
  HWND window = CurrentWindow();
  ASSERT_TRUE(SetWindowTextW(window, L"timer"));
  wchar_t text[16] = {};
  // Setting and reading the text works only if WM_SETTEXT and WM_GETTEXT reach the default
  // procedure; "timer" is 5 characters.
  EXPECT_EQ(GetWindowTextW(window, text, 16), 5);
  EXPECT_STREQ(text, L"timer");
}

// A real popup menu: keys posted before it opens choose an item; a timer closes it unchosen.
class PopupMenuWin : public ::testing::Test {
 protected:
  // A visible owner that is foreground and active receives the posted keys; the 50 ms pump lets
  // the activation messages settle before the test starts.
  void SetUp() override {
    FOwner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100,
                             nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(FOwner, nullptr);
    SetForegroundWindow(FOwner);
    SetActiveWindow(FOwner);
    dorv::test::Pump(50);
  }
  void TearDown() override { DestroyWindow(FOwner); }

  HWND FOwner = nullptr;
};

TEST_F(PopupMenuWin, KeysChooseAnItem) {
  // The keys wait in the queue until the menu's loop reads them. Assuming the first VK_DOWN
  // highlights "one", the second moves to "two", and VK_RETURN chooses that item's zero-based
  // index 1.
  PostMessageW(FOwner, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(FOwner, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(FOwner, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(TrackPopupMenu({L"one", L"two", L"three"}, {120, 130}), 1);
}

// This is a thread timer with no window. It kills itself first so it fires only once, then closes
// whatever menu is open.
VOID CALLBACK CloseMenu(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  EndMenu();
}

TEST_F(PopupMenuWin, DismissedMenuChoosesNothing) {
  SetTimer(nullptr, 0, 100, &CloseMenu);
  EXPECT_EQ(TrackPopupMenu({L"one", L"two"}, {120, 130}), -1);
}

TEST_F(PopupMenuWin, InstalledPresenterRunsTheChosenItem) {
  const TSkinPlatformScope platform;
  int chosen = 0;
  TPopupMenu menu;
  menu.Items = {{L"one", [&] { chosen = 1; }}, {L"two", [&] { chosen = 2; }}};
  // One VK_DOWN and VK_RETURN choose the first item, whose action sets chosen to 1.
  PostMessageW(FOwner, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(FOwner, WM_KEYDOWN, VK_RETURN, 0);
  menu.Popup(120, 130);
  EXPECT_EQ(chosen, 1);
  EXPECT_TRUE(RecordedPopupRequests().empty()) << "the platform's menu, not the recorder";
}

}  // namespace
}  // namespace dorv::skin::win32

// The window-sized test form on the Win32 backend with a real display: what the screen shows is
// the form's composed picture, clicks given to the system reach the control under the pointer,
// and timers elapse on the UI thread.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "raster/backend.h"
#include "raster/color32.h"
#include "tests/support/ui/demo_form.h"
#include "tests/win/support/window_capture.h"
#include "ui/application.h"
#include "ui/timer.h"
#include "ui/win32/gdi_backend.h"
#include "ui/win32/win32_backend.h"
#include "ui/win32/win32_window.h"

namespace dorv::ui {
namespace {

using skin::test::TDemoForm;

void SendClick(int X, int Y) {
  SetCursorPos(X, Y);
  dorv::test::Pump(100);
  INPUT input[2]{};
  input[0].type = INPUT_MOUSE;
  input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  input[1].type = INPUT_MOUSE;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, input, sizeof(INPUT));
}

class UiDisplay : public testing::Test {
 protected:
  // Bitmaps on DIB sections, as the program has them.
  UiDisplay() : App((InstallGDIBackend(), std::make_unique<TWin32Backend>())) { App.Initialize(); }
  HWND Handle(TForm& Form) {
    return static_cast<HWND>(dynamic_cast<TWin32Window&>(Form.Native()).Handle());
  }
  TApplication App;
};

TEST_F(UiDisplay, ScreenShowsTheComposedPicture) {
  TDemoForm demo(App);
  demo.Form.Show();
  HWND window = Handle(demo.Form);
  ASSERT_NE(window, nullptr);
  RECT r{};
  ASSERT_TRUE(dorv::test::PumpUntil([&] { return IsWindowVisible(window) != FALSE; }));
  dorv::test::Pump(500);
  GetWindowRect(window, &r);
  EXPECT_EQ(r.right - r.left, 600);
  EXPECT_EQ(r.bottom - r.top, 300);
  const RECT desk = [] {
    RECT w{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &w, 0);
    return w;
  }();
  EXPECT_EQ(r.left, desk.left + (desk.right - desk.left - 600) / 2) << "centred";
  EXPECT_EQ(r.top, desk.top + (desk.bottom - desk.top - 300) / 2);
  EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0) << "borderless";

  const auto& picture = demo.Form.Picture();
  ASSERT_EQ(picture.Width(), 600);
  const auto screen = dorv::test::CaptureWindow(window);
  EXPECT_EQ(dorv::test::DifferingPixels(screen, picture), 0);
  // Not a blank picture compared with a blank screen: the background and the button frame.
  EXPECT_EQ(screen[3 * 600 + 300], skin::test::DemoBackgroundPixel(300, 3) & 0xFFFFFF);
  EXPECT_EQ(screen[210 * 600 + 212], 0xFFFFFFu);
}

TEST_F(UiDisplay, PicturesInPlainMemoryShowToo) {
  raster::SetBackendFactory(nullptr);
  {
    TDemoForm demo(App);
    demo.Form.Show();
    HWND window = Handle(demo.Form);
    ASSERT_TRUE(dorv::test::PumpUntil([&] { return IsWindowVisible(window) != FALSE; }));
    dorv::test::Pump(300);
    EXPECT_EQ(dorv::test::DifferingPixels(dorv::test::CaptureWindow(window), demo.Form.Picture()),
              0);
  }
  InstallGDIBackend();
}

TEST_F(UiDisplay, ClicksReachTheControlUnderThePointer) {
  TDemoForm demo(App);
  demo.Form.Show();
  HWND window = Handle(demo.Form);
  ASSERT_TRUE(dorv::test::PumpUntil([&] { return IsWindowVisible(window) != FALSE; }));
  dorv::test::Pump(300);
  RECT r{};
  GetWindowRect(window, &r);

  SendClick(r.left + 260, r.top + 230);
  EXPECT_TRUE(dorv::test::PumpUntil([&] { return demo.Setup.Clicks == 1; }));
  // A row inside the transparent list gets the click, not the list.
  SendClick(r.left + 80, r.top + 56);
  EXPECT_TRUE(dorv::test::PumpUntil([&] { return demo.Rows[0]->Clicks == 1; }));
  dorv::test::Pump(200);
  EXPECT_EQ(demo.Setup.Clicks, 1);
  EXPECT_EQ(demo.List.Clicks, 0);
  EXPECT_EQ(demo.Close.Clicks, 0);

  // The hovered row is drawn lighter on the screen too.
  const auto screen = dorv::test::CaptureWindow(window);
  EXPECT_EQ(dorv::test::DifferingPixels(screen, demo.Form.Picture()), 0);
  EXPECT_NE(screen[56 * 600 + 80], screen[56 * 600 + 300]) << "hovered row against a plain one";
}

TEST_F(UiDisplay, TimersElapseOnTheUiThread) {
  const DWORD uiThread = GetCurrentThreadId();
  std::vector<DWORD> threads;
  TTimer timer(App);
  timer.SetInterval(20);
  timer.OnTimer = [&](TTimer& Sender) {
    threads.push_back(GetCurrentThreadId());
    if (threads.size() == 3) Sender.Stop();
  };
  ASSERT_TRUE(timer.Start());
  EXPECT_TRUE(dorv::test::PumpUntil([&] { return threads.size() >= 3; }));
  dorv::test::Pump(100);
  ASSERT_EQ(threads.size(), 3u) << "no tick after Stop";
  for (DWORD t : threads) EXPECT_EQ(t, uiThread);
}

TEST_F(UiDisplay, QueuedWorkFromAnotherThreadRunsOnTheUiThread) {
  const DWORD uiThread = GetCurrentThreadId();
  DWORD ranOn = 0;
  std::atomic<bool> done = false;
  std::thread worker([&] {
    App.Synchronize([&] { ranOn = GetCurrentThreadId(); });
    done = true;
  });
  EXPECT_TRUE(dorv::test::PumpUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(ranOn, uiThread);
}

}  // namespace
}  // namespace dorv::ui

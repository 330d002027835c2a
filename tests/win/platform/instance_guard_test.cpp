// The single-instance guard with real program copies (the helper's "instance" mode) under Xvfb.
// Wine's BroadcastSystemMessageW reaches the hidden application windows of other processes once
// Wine has an X display; a child started with DISPLAY removed from its environment still hears the
// others, since the prefix's desktop process already holds the display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/instance_guard.h"
#include "tests/win/platform/test_support.h"

namespace dorv {
namespace {

using test::HasEvent;
using test::InstanceCommand;
using test::ReadInstanceLog;
using test::WaitForEvents;

TEST(InstanceGuard, SecondCopyHandsOverAndEndsWithoutAWindow) {
  const std::wstring log = test::MakeInstanceLog(L"instance-two");
  test::TChild first(InstanceCommand(log, 5000, true));
  ASSERT_TRUE(WaitForEvents(log, "window", 1));
  test::TChild second(InstanceCommand(log, 5000));
  ASSERT_TRUE(second.WaitEnd(30000));
  EXPECT_EQ(first.ExitCode(), STILL_ACTIVE) << "the first copy goes on";
  ASSERT_TRUE(first.WaitEnd(30000));

  const auto events = ReadInstanceLog(log);
  ASSERT_EQ(events.size(), 2u);
  for (const auto& [pid, list] : events) {
    if (HasEvent(list, "first")) {
      EXPECT_TRUE(HasEvent(list, "minimized iconic=1"));
      EXPECT_TRUE(HasEvent(list, "query")) << "the first copy's application window got the query";
      EXPECT_FALSE(HasEvent(list, "answer"));
      EXPECT_TRUE(HasEvent(list, "end iconic=0")) << "restored by the later copy";
    } else {
      EXPECT_EQ(list, (std::vector<std::string>{"later", "answer", "end iconic=0"}));
    }
  }
}

TEST(InstanceGuard, ThreeCopiesInQuickSuccessionLeaveOne) {
  const std::wstring log = test::MakeInstanceLog(L"instance-three");
  test::TChild a(InstanceCommand(log, 6000));
  test::TChild b(InstanceCommand(log, 6000));
  test::TChild c(InstanceCommand(log, 6000));
  ASSERT_TRUE(WaitForEvents(log, "later", 2));
  ASSERT_TRUE(WaitForEvents(log, "first", 1));
  const auto events = ReadInstanceLog(log);
  ASSERT_EQ(events.size(), 3u);
  int firsts = 0;
  for (test::TChild* child : {&a, &b, &c}) {
    const auto& list = events.at(std::to_string(child->Id()));
    if (HasEvent(list, "first")) {
      ++firsts;
      continue;
    }
    EXPECT_TRUE(child->WaitEnd(30000)) << "a later copy ends";
  }
  EXPECT_EQ(firsts, 1);
  const int running = (a.ExitCode() == STILL_ACTIVE) + (b.ExitCode() == STILL_ACTIVE) +
                      (c.ExitCode() == STILL_ACTIVE);
  EXPECT_EQ(running, 1) << "the first copy outlives the later ones";
  for (test::TChild* child : {&a, &b, &c}) EXPECT_TRUE(child->WaitEnd(30000));

  int windows = 0;
  for (const auto& [pid, list] : ReadInstanceLog(log)) {
    windows += HasEvent(list, "window");
    if (HasEvent(list, "later")) {
      EXPECT_TRUE(HasEvent(list, "answer")) << pid;
      EXPECT_FALSE(HasEvent(list, "window")) << pid;
    }
  }
  EXPECT_EQ(windows, 1);
}

// The mutex exists but no copy answers (the running copy ended in between): the later copy ends
// after its time-out instead of waiting hidden for ever.
TEST(InstanceGuard, LaterCopyWithoutAnswerEndsAfterTheTimeOut) {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, win32::kInstanceName);
  ASSERT_NE(mutex, nullptr);
  const std::wstring log = test::MakeInstanceLog(L"instance-silent");
  test::TChild later(InstanceCommand(log, 5000));
  const DWORD start = GetTickCount();
  ASSERT_TRUE(later.WaitEnd(60000));
  const DWORD waited = GetTickCount() - start;
  CloseHandle(mutex);
  const auto events = ReadInstanceLog(log);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events.begin()->second, (std::vector<std::string>{"later", "end iconic=0"}));
  EXPECT_GE(waited, win32::kInstanceAnswerTimeout) << "it waited for an answer first";
}

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

// In this process: the first copy's guard replaces the application window's procedure and holds
// the mutex; releasing it puts the procedure back and closes the handle, after which the mutex
// (whose only handle it was) no longer exists.
TEST(InstanceGuard, ReleasePutsTheProcedureBackAndClosesTheMutex) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &PlainProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"DorvInstanceReleaseTest";
  ASSERT_NE(RegisterClassW(&windowClass), 0);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  const auto procedure = [&] { return GetWindowLongPtrW(window, GWLP_WNDPROC); };
  const LONG_PTR plain = procedure();

  ASSERT_TRUE(win32::CheckInstance(window, [] {}));
  EXPECT_NE(procedure(), plain);
  HANDLE seen = OpenMutexW(SYNCHRONIZE, FALSE, win32::kInstanceName);
  EXPECT_NE(seen, nullptr) << "the guard holds the mutex";
  if (seen != nullptr) CloseHandle(seen);

  win32::ReleaseInstance();
  EXPECT_EQ(procedure(), plain);
  HANDLE after = OpenMutexW(SYNCHRONIZE, FALSE, win32::kInstanceName);
  EXPECT_EQ(after, nullptr) << "the guard's handle was closed";
  if (after != nullptr) CloseHandle(after);
  DestroyWindow(window);
  UnregisterClassW(windowClass.lpszClassName, windowClass.hInstance);
}

}  // namespace
}  // namespace dorv

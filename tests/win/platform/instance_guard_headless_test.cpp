// The single-instance guard when Wine has no X display at all (this program's prefix runs
// without one): BroadcastSystemMessageW returns without delivering anything, so a later copy
// never hears the running one and ends on its time-out.
#include <gtest/gtest.h>

#include "platform/win32/instance_guard.h"
#include "tests/win/platform/test_support.h"

namespace dorv {
namespace {

TEST(InstanceGuard, WithoutADisplayTheLaterCopyEndsOnItsTimeOut) {
  wchar_t display[8] = {};
  ASSERT_EQ(GetEnvironmentVariableW(L"DISPLAY", display, 8), 0u) << "run without a display";
  const std::wstring log = test::MakeInstanceLog(L"instance-headless");
  test::TChild first(test::InstanceCommand(log, 60000));
  ASSERT_TRUE(test::WaitForEvents(log, "first", 1));
  test::TChild later(test::InstanceCommand(log, 60000));
  const DWORD start = GetTickCount();
  ASSERT_TRUE(later.WaitEnd(60000)) << "no copy waits for ever";
  const DWORD waited = GetTickCount() - start;
  EXPECT_EQ(first.ExitCode(), STILL_ACTIVE) << "the first copy goes on";
  EXPECT_GE(waited, win32::kInstanceAnswerTimeout) << "it ended on its time-out";

  const auto events = test::ReadInstanceLog(log);
  ASSERT_EQ(events.size(), 2u);
  for (const auto& [pid, list] : events) {
    EXPECT_FALSE(test::HasEvent(list, "query")) << pid;
    EXPECT_FALSE(test::HasEvent(list, "answer")) << pid;
    EXPECT_EQ(test::HasEvent(list, "later"), !test::HasEvent(list, "first")) << pid;
  }
}

}  // namespace
}  // namespace dorv

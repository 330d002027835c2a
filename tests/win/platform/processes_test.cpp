// The command runner with real child processes.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "platform/win32/processes.h"
#include "tests/win/platform/test_support.h"
#include "ui/application.h"
#include "ui/win32/win32_backend.h"

namespace dorv {
namespace {

using test::HelperCommand;

// A zero-length sleep and a 1.5-second sleep must both have written their marker by the time
// RunCommand returns, so a wait of -1 blocks until the child exits rather than for some fixed
// time.
TEST(RunCommand, WaitMinusOneReturnsOnlyAfterTheChildEnded) {
  const std::wstring folder = test::MakeTestFolder(L"wait");
  for (const wchar_t* milliseconds : {L"0", L"1500"}) {
    const std::wstring marker = folder + L"\\done-" + milliseconds;
    win32::RunCommand(HelperCommand(L"sleep " + std::wstring(milliseconds) + L" " + marker), -1,
                      SW_HIDE);
    EXPECT_TRUE(test::PathExists(marker)) << "child sleeping " << milliseconds << " ms";
  }
}

// The helper sleeps two seconds before it writes the marker, so an absent marker right after the
// call shows RunCommand did not wait. The child then gets up to thirty seconds to finish on its
// own.
TEST(RunCommand, WaitZeroReturnsWhileTheChildRunsAndTheChildFinishes) {
  const std::wstring marker = test::MakeTestFolder(L"nowait") + L"\\done";
  win32::RunCommand(HelperCommand(L"sleep 2000 " + marker), 0, SW_HIDE);
  EXPECT_FALSE(test::PathExists(marker));
  EXPECT_TRUE(test::WaitForFile(marker, 30000)) << "the child ends on its own";
}

// Neither a missing program nor an empty command line may hang or throw. The marker would only
// appear if something had actually run.
TEST(RunCommand, MissingProgramReturnsSilently) {
  const std::wstring marker = test::MakeTestFolder(L"missing") + L"\\never";
  win32::RunCommand(L"C:\\no\\such\\program.exe " + marker, -1, SW_HIDE);
  win32::RunCommand(L"", -1, SW_HIDE);
  EXPECT_FALSE(test::PathExists(marker));
}

// The child's exit status comes back, also through "cmd /c" as the install steps start them.
TEST(RunCommand, ReportsTheExitStatusOfAChildItWaitedFor) {
  // One of the codes has its top bit set, so ExitCode must carry the full unsigned 32-bit status.
  // Through cmd /c, the helper's status comes back as cmd's own exit code.
  for (const std::uint32_t code : {0u, 1u, 1603u, 1618u, 3010u, 0xC0000135u}) {
    for (const bool throughCmd : {false, true}) {
      const std::wstring command = HelperCommand(L"exit " + std::to_wstring(code));
      const TCommandResult result =
          win32::RunCommand(throughCmd ? L"cmd /c " + command : command, -1, SW_HIDE);
      EXPECT_TRUE(result.Started);
      EXPECT_TRUE(result.Ended);
      EXPECT_EQ(result.ExitCode, code) << (throughCmd ? "through cmd" : "direct");
      EXPECT_EQ(result.StartError, 0u);
    }
  }
}

// A child that cannot start leaves both Started and Ended false. StartError holds the system error
// code, here file-not-found.
TEST(RunCommand, ReportsWhyAChildDidNotStartAndAChildNotSeenToEnd) {
  const TCommandResult missing = win32::RunCommand(L"C:\\no\\such\\program.exe", -1, SW_HIDE);
  EXPECT_FALSE(missing.Started);
  EXPECT_FALSE(missing.Ended);
  EXPECT_EQ(missing.StartError, static_cast<std::uint32_t>(ERROR_FILE_NOT_FOUND));

  // With a wait of 0 the child is reported as started but not ended, even though it later finishes
  // and writes its marker.
  const std::wstring marker = test::MakeTestFolder(L"unended") + L"\\done";
  const TCommandResult running =
      win32::RunCommand(HelperCommand(L"sleep 1500 " + marker), 0, SW_HIDE);
  EXPECT_TRUE(running.Started);
  EXPECT_FALSE(running.Ended) << "a wait of 0 does not see the end";
  EXPECT_TRUE(test::WaitForFile(marker, 30000));
}

// The helper writes its startup details to the report. The report must show the show code that was
// passed in, and it must not contain this process's console title, which shows the child was given
// a console of its own rather than this one.
TEST(RunCommand, ChildGetsTheShowCodeAndAConsoleOfItsOwn) {
  const std::wstring folder = test::MakeTestFolder(L"startup");
  SetConsoleTitleW(L"dorv-parent-console");
  // The explicit WORD casts give the initializer list a single element type.
  for (const WORD show : {WORD{SW_HIDE}, WORD{SW_SHOWMINNOACTIVE}}) {
    const std::wstring report = folder + L"\\startup-" + std::to_wstring(show);
    win32::RunCommand(HelperCommand(L"startup " + report), -1, show);
    const auto text = test::ReadTextFile(report);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("flags=1 show=" + std::to_string(show) + " "), std::string::npos) << *text;
    EXPECT_EQ(text->find("dorv-parent-console"), std::string::npos)
        << "the child shares the caller's console: " << *text;
  }
}

// The UI thread inside RunCommand with wait -1 still runs work posted to it, so the window keeps
// painting and the install's view operations are carried out while a command runs.
TEST(RunCommand, UiThreadHandlesPostedWorkWhileWaiting) {
  // The backend is initialized so that Queue has a UI thread to deliver the posted work to.
  ui::TApplication application(std::make_unique<ui::TWin32Backend>());
  application.Initialize();
  const std::wstring marker = test::MakeTestFolder(L"posted") + L"\\done";
  std::atomic<int> handledWhileChildRan{0};
  std::atomic<int> handled{0};
  auto work = [&] {
    ++handled;
    if (!test::PathExists(marker)) ++handledWhileChildRan;
  };
  // One item is queued before the command starts, and the other comes from a second thread 400 ms
  // in, while the child still sleeps for 1.5 s.
  application.Queue(work);  // pending before the command starts
  std::thread poster([&] {
    Sleep(400);
    application.Queue(work);
  });
  win32::RunCommand(HelperCommand(L"sleep 1500 " + marker), -1, SW_HIDE);
  poster.join();
  EXPECT_TRUE(test::PathExists(marker));
  // Both counts reach two only if each item ran inside RunCommand before the helper wrote its
  // marker, not after the call returned.
  EXPECT_EQ(handled.load(), 2);
  EXPECT_EQ(handledWhileChildRan.load(), 2);
}

}  // namespace
}  // namespace dorv

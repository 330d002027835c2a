// The window carrying out the run view of the install run, driven by the real sequence over a
// scripted host: status line, progress maximum and value, the finished page, the end of the
// program; and closing the window while a step is running.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/unit/window/window_fixture.h"

namespace dorv::window::test {
namespace {

TEST(DorvRun, StatusAndProgressOnTheWindow) {
  for (const bool english : {true, false}) {
    TWindowFixture f;
    f.Probes.Windows64 = false;
    f.Create({}, english ? kEnglishLocale : kChineseLocale);
    f.Click(L"Lab_diy");
    // Two rows ticked: 2008 and DirectX.
    for (const std::wstring_view box : kRowCheckBoxes) {
      if (box != L"Cb_vc2008" && box != L"Cb_dc9") f.Untick(box);
    }
    std::vector<std::wstring> statuses;
    std::vector<std::pair<std::int32_t, std::int32_t>> progress;
    f.Processes.OnRun = [&](const dorv::test::TCommand&) {
      // What the window shows while a step runs, once it has caught up with the worker.
      f.Session.RunUntilIdle();
      statuses.push_back(f.Element(L"Lab_Run").Text());
      progress.emplace_back(f.Form.ProgressMaximum(), f.Form.ProgressValue());
    };
    f.Click(L"Btn_Setup");
    EXPECT_EQ(f.Showing(), kRunningPage);
    EXPECT_EQ(f.Element(L"Lab_Run").Text(), L"正在提取资源,请稍候...");
    f.RunWorker();
    ASSERT_FALSE(statuses.empty());
    const TRuntimePart& vc2008 = RuntimeCatalogue()[2].X86;
    EXPECT_EQ(statuses.front(), english ? vc2008.StatusEnglish : vc2008.StatusChinese)
        << "the 2008 row's x86 text while its package installs";
    // Two rows: maximum 2, value 1 from the unpacking's end until the first row is done.
    EXPECT_EQ(progress.front(), (std::pair<std::int32_t, std::int32_t>{2, 1}));
    EXPECT_EQ(f.Form.ProgressMaximum(), 2);
    EXPECT_EQ(f.Form.ProgressValue(), 2);
    EXPECT_EQ(f.Showing(), kFinishedPage);
    EXPECT_FALSE(f.Session.App.Terminated());
  }
}

// Closed after the worker's body returned but before its termination handler ran: the run was
// complete, and the program still ends instead of waiting on a finish button nobody sees.
TEST(DorvRun, CloseJustAfterTheRunEndsTheProgram) {
  TWindowFixture f;
  f.Create();
  f.Click(L"Btn_Setup");
  auto body = std::exchange(f.Worker, nullptr);
  body();
  f.Click(L"Btn_Close");
  EXPECT_TRUE(f.Session.App.Terminated());
  EXPECT_FALSE(f.Window().IsVisible());
  EXPECT_FALSE(f.Element(L"Btn_End").Visible());
  EXPECT_FALSE(f.Sequence.Summary().Cancelled) << "the run had ended";
}

// The worker on a thread of its own, held inside its first command until the test lets it go.
class THeldWorker {
 public:
  explicit THeldWorker(TWindowFixture& f) : FFixture(f) {
    f.Processes.OnRun = [this](const dorv::test::TCommand&) {
      std::unique_lock lock(FMutex);
      ++FCommands;
      if (FCommands == 1) {
        FHeld = true;
        FSignal.notify_all();
        FSignal.wait(lock, [this] { return FReleased; });
      }
    };
  }
  ~THeldWorker() {
    Release();
    if (FThread.joinable()) FThread.join();
  }

  void Start() {
    ASSERT_TRUE(FFixture.Worker);
    FThread = std::thread(std::exchange(FFixture.Worker, nullptr));
  }
  // Runs the UI thread's work until Done says so; false if it never does.
  bool PumpUntil(const std::function<bool()>& Done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      FFixture.Session.RunUntilIdle();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool Held() {
    std::lock_guard lock(FMutex);
    return FHeld;
  }
  void Release() {
    std::lock_guard lock(FMutex);
    FReleased = true;
    FSignal.notify_all();
  }
  int Commands() {
    std::lock_guard lock(FMutex);
    return FCommands;
  }
  void Join() { FThread.join(); }

 private:
  TWindowFixture& FFixture;
  std::thread FThread;
  std::mutex FMutex;
  std::condition_variable FSignal;
  bool FHeld = false;
  bool FReleased = false;
  int FCommands = 0;
};

TEST(DorvRun, CloseDuringAStepHidesAtOnceAndEndsAfterTheRun) {
  TWindowFixture f;
  f.Create();
  f.Click(L"Btn_Setup");
  THeldWorker worker(f);
  worker.Start();
  ASSERT_TRUE(worker.PumpUntil([&] { return worker.Held(); }));

  f.Click(L"Btn_Close");
  EXPECT_FALSE(f.Window().IsVisible()) << "the window goes at once";
  EXPECT_EQ(f.CancelRequests, 1) << "the run is asked to stop";
  f.Session.RunUntilIdle();
  EXPECT_FALSE(f.Session.App.Terminated()) << "not while the step runs";

  worker.Release();
  ASSERT_TRUE(worker.PumpUntil([&] { return f.Session.App.Terminated(); }));
  worker.Join();
  EXPECT_FALSE(f.Element(L"Btn_End").Visible()) << "nobody is left to press the finish button";
  EXPECT_FALSE(f.Window().IsVisible());
  EXPECT_EQ(f.CancelRequests, 1);
  EXPECT_EQ(worker.Commands(), 1) << "no step after the one that was running";
  EXPECT_EQ(f.Sequence.ExitCode(), kExitCancelled);
}

TEST(DorvRun, WorkerRunsOnItsOwnThreadWhileTheWindowAnswers) {
  TWindowFixture f;
  f.Create();
  f.Click(L"Btn_Setup");
  THeldWorker worker(f);
  worker.Start();
  ASSERT_TRUE(worker.PumpUntil([&] { return worker.Held(); }));
  // The window answers during the step: to the custom page there is no way, but minimise works.
  f.Click(L"Btn_mi");
  EXPECT_TRUE(f.Window().Minimized());
  f.Form.Restore();
  worker.Release();
  ASSERT_TRUE(worker.PumpUntil([&] { return f.Element(L"Btn_End").Visible(); }));
  worker.Join();
  EXPECT_EQ(f.Showing(), kFinishedPage);
  EXPECT_GT(worker.Commands(), 1);
}

}  // namespace
}  // namespace dorv::window::test

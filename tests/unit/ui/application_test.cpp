/*
 * Tests the cross-thread work queue of TApplication on a headless backend. Queue posts work to the
 * UI thread, Synchronize posts work and waits for it, and Terminate ends Run. Work runs in posting
 * order on the thread that called Run, and Synchronize returns only after all earlier queued work
 * has run. A counting scheduler placed in front of the headless one shows that a wake-up is
 * requested only when the queue turns non-empty, and that a refused wake-up is retried. Once the
 * loop has ended, both posting calls refuse at once.
 */
#include "ui/application.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ui/headless/headless_backend.h"
#include "ui_session.h"

namespace dorv::ui {
namespace {

TEST(Application, QueuedWorkFromAnotherThreadRunsOnTheUiThreadInOrder) {
  TApplication app(std::make_unique<THeadlessBackend>());
  app.Initialize();
  const auto uiThread = std::this_thread::get_id();
  std::vector<int> seen;
  bool allOnUi = true;

  std::thread worker([&] {
    for (int i = 0; i < 200; ++i) {
      app.Queue([&, i] {
        // Only the UI thread touches allOnUi and seen, so plain variables are enough here.
        allOnUi = allOnUi && std::this_thread::get_id() == uiThread;
        seen.push_back(i);
      });
    }
    // Terminate follows all 200 posts from the same thread, and every item still runs before Run
    // returns.
    app.Terminate();
  });
  app.Run();
  worker.join();

  ASSERT_EQ(seen.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
  EXPECT_TRUE(allOnUi);
}

TEST(Application, SynchronizeSeesEveryEarlierQueuedWrite) {
  TApplication app(std::make_unique<THeadlessBackend>());
  app.Initialize();
  int value = 0;
  std::vector<int> reads;
  std::thread worker([&] {
    for (int i = 1; i <= 50; ++i) {
      app.Queue([&, i] { value = i; });
      int read = -1;
      // Synchronize blocks until the read has run, so reads stays in step with i. The starting
      // value of -1 would show a callback that never ran.
      app.Synchronize([&] { read = value; });
      reads.push_back(read);
    }
    app.Terminate();
  });
  app.Run();
  worker.join();
  ASSERT_EQ(reads.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(reads[static_cast<size_t>(i)], i + 1);
}

TEST(Application, SynchronizeOnTheUiThreadRunsEarlierWorkFirst) {
  TApplication app(std::make_unique<THeadlessBackend>());
  app.Initialize();
  std::vector<int> order;
  app.Queue([&] { order.push_back(1); });
  // Called on the UI thread itself, Synchronize returns with both callbacks already run, the
  // queued one first.
  app.Synchronize([&] { order.push_back(2); });
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Application, TerminateBeforeRunEndsAtOnceWithExitCode) {
  TApplication app(std::make_unique<THeadlessBackend>());
  app.Initialize();
  app.SetTitle(L"Dorv");
  bool ran = false;
  app.Queue([&] { ran = true; });
  app.ExitCode = 3;
  app.Terminate();
  // Run returns ExitCode even when Terminate came before the loop started.
  EXPECT_EQ(app.Run(), 3);
  EXPECT_TRUE(ran) << "work queued before the end still runs";
  EXPECT_EQ(app.Title(), L"Dorv");
}

// A scheduler that counts wake-ups and can refuse them, in front of the headless one.
class TCountingScheduler final : public IScheduler {
 public:
  void Attach(ISchedulerClient& Client) override { FInner.Attach(Client); }
  void Run() override { FInner.Run(); }
  bool Wake() override {
    ++Wakes;
    // A refused wake-up is still counted, which lets the test see the retries.
    return !Refuse && FInner.Wake();
  }
  void Quit() override { FInner.Quit(); }
  bool StartTimer(std::uint32_t Id, std::uint32_t Interval) override {
    return FInner.StartTimer(Id, Interval);
  }
  bool StopTimer(std::uint32_t Id) override { return FInner.StopTimer(Id); }
  std::uint64_t Now() const override { return FInner.Now(); }
  THeadlessScheduler& Inner() { return FInner; }

  std::atomic<int> Wakes{0};
  std::atomic<bool> Refuse{false};

 private:
  THeadlessScheduler FInner;
};

class TCountingBackend final : public IBackend {
 public:
  IScheduler& Scheduler() override { return Counting; }
  std::unique_ptr<INativeWindow> CreateNativeWindow(INativeWindowClient& Client) override {
    return std::make_unique<THeadlessWindow>(Client, Counting.Inner(), raster::TRect{});
  }
  std::vector<std::wstring> FontFamilies() override { return {}; }
  void SetApplicationTitle(const std::wstring&) override {}
  TCountingScheduler Counting;
};

TEST(Application, WakesOnlyWhenTheQueueGoesFromEmptyToNonEmpty) {
  auto owned = std::make_unique<TCountingBackend>();
  TCountingScheduler& scheduler = owned->Counting;
  TApplication app(std::move(owned));
  app.Initialize();
  int ran = 0;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(app.Queue([&] { ++ran; }));
  // Five posts into an empty queue cost one wake-up, because only the first post finds the queue
  // empty.
  EXPECT_EQ(scheduler.Wakes.load(), 1);
  scheduler.Inner().RunUntilIdle();
  EXPECT_EQ(ran, 5);
  EXPECT_TRUE(app.Queue([&] { ++ran; }));
  EXPECT_EQ(scheduler.Wakes.load(), 2);

  // A refused wake-up is tried again by the next post; the work stays queued meanwhile.
  scheduler.Inner().RunUntilIdle();
  scheduler.Refuse = true;
  EXPECT_TRUE(app.Queue([&] { ++ran; }));
  EXPECT_TRUE(app.Queue([&] { ++ran; }));
  // While wake-ups are refused, both posts try again, so the count goes from 2 to 3 and then to 4.
  EXPECT_EQ(scheduler.Wakes.load(), 4);
  scheduler.Refuse = false;
  EXPECT_TRUE(app.Queue([&] { ++ran; }));
  EXPECT_EQ(scheduler.Wakes.load(), 5);
  scheduler.Inner().RunUntilIdle();
  // The accepted fifth wake-up lets RunUntilIdle run the three waiting items: 6 + 3 = 9.
  EXPECT_EQ(ran, 9);
}

TEST(Application, AfterTheLoopEndedQueueAndSynchronizeRefuseAtOnce) {
  TApplication app(std::make_unique<THeadlessBackend>());
  app.Initialize();
  app.Terminate();
  app.Run();
  EXPECT_TRUE(app.Ended());
  bool ran = false;
  EXPECT_FALSE(app.Queue([&] { ran = true; }));
  bool fromWorker = true;
  // From another thread, Synchronize must return false rather than wait for a loop that no longer
  // runs.
  std::thread worker([&] { fromWorker = app.Synchronize([&] { ran = true; }); });
  worker.join();
  EXPECT_FALSE(fromWorker);
  EXPECT_FALSE(app.Synchronize([&] { ran = true; }));
  EXPECT_FALSE(ran);
}

TEST(Application, SynchronizeRacingTheEndOfTheLoopReturnsAndTellsWhetherItRan) {
  // The worker's Synchronize may land before or after the loop ends, so the test repeats many
  // rounds; in every round the result must match whether the callback ran.
  for (int round = 0; round < 200; ++round) {
    TApplication app(std::make_unique<THeadlessBackend>());
    app.Initialize();
    std::atomic<bool> ran{false};
    bool result = false;
    std::thread worker([&] { result = app.Synchronize([&] { ran = true; }); });
    app.Terminate();
    app.Run();
    worker.join();
    ASSERT_EQ(result, ran.load()) << "round " << round;
  }
}

}  // namespace
}  // namespace dorv::ui

#include "ui/application.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ui/headless/headless_loop.h"

namespace dorv::ui {
namespace {

TEST(Application, QueuedWorkFromAnotherThreadRunsOnTheUiThreadInOrder) {
  TApplication app(std::make_unique<THeadlessLoop>());
  app.Initialize();
  const auto uiThread = std::this_thread::get_id();
  std::vector<int> seen;
  bool allOnUi = true;

  std::thread worker([&] {
    for (int i = 0; i < 200; ++i) {
      app.Queue([&, i] {
        allOnUi = allOnUi && std::this_thread::get_id() == uiThread;
        seen.push_back(i);
      });
    }
    app.Terminate();
  });
  app.Run();
  worker.join();

  ASSERT_EQ(seen.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
  EXPECT_TRUE(allOnUi);
}

TEST(Application, SynchronizeSeesEveryEarlierQueuedWrite) {
  TApplication app(std::make_unique<THeadlessLoop>());
  app.Initialize();
  int value = 0;
  std::vector<int> reads;
  std::thread worker([&] {
    for (int i = 1; i <= 50; ++i) {
      app.Queue([&, i] { value = i; });
      int read = -1;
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
  TApplication app(std::make_unique<THeadlessLoop>());
  app.Initialize();
  std::vector<int> order;
  app.Queue([&] { order.push_back(1); });
  app.Synchronize([&] { order.push_back(2); });
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Application, TerminateBeforeRunEndsAtOnceWithExitCode) {
  TApplication app(std::make_unique<THeadlessLoop>());
  app.Initialize();
  app.SetTitle(L"Dorv");
  bool ran = false;
  app.Queue([&] { ran = true; });
  app.ExitCode = 3;
  app.Terminate();
  EXPECT_EQ(app.Run(), 3);
  EXPECT_TRUE(ran) << "work queued before the end still runs";
  EXPECT_EQ(app.Title(), L"Dorv");
}

}  // namespace
}  // namespace dorv::ui

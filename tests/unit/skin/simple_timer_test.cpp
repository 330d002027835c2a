// The skin timers on the headless backend's virtual clock: arming rules, the shared handler's
// counts and lifetime, and ticks that must not reach a stopped or destroyed timer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "skin/simple_timer.h"
#include "ui_session.h"

namespace dorv::skin {
namespace {

using ui::test::TSession;

// Each tick appends the virtual clock's time; Counter's handler holds this and the session by
// reference, so both must outlive every timer that uses it.
struct TTicks {
  std::vector<std::uint64_t> At;
  TSimpleTimerEvent Counter(TSession& session) {
    return [this, &session](TSimpleTimer&) { At.push_back(session.Scheduler().Now()); };
  }
};

// At interval 250, advancing 1000 ms gives ticks at 250, 500, 750 and 1000: the first tick comes
// one full interval after arming, not at once. After the disable a further 1000 ms adds none, so
// the count stays 4.
TEST(SimpleTimer, DefaultsAndPeriodicTicks) {
  TSession session;
  TSimpleTimer timer;
  EXPECT_EQ(timer.Interval(), 1000u);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_FALSE(timer.AutoDisable);
  EXPECT_FALSE(timer.OnTimer());
  TTicks ticks;
  timer.SetOnTimer(ticks.Counter(session));
  timer.SetInterval(250);
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  session.Advance(1000);
  EXPECT_EQ(ticks.At, (std::vector<std::uint64_t>{250, 500, 750, 1000}));
  timer.SetEnabled(false);
  session.Advance(1000);
  EXPECT_EQ(ticks.At.size(), 4u);
}

TEST(SimpleTimer, IntervalZeroNeverArms) {
  TSession session;
  TTicks ticks;
  TSimpleTimer timer(0, ticks.Counter(session));
  EXPECT_FALSE(timer.StartTimer());
  // At interval 0 neither StartTimer nor SetEnabled arms anything, and Enabled itself stays false.
  timer.SetEnabled(true);
  EXPECT_FALSE(timer.Enabled()) << "Enabled := True has no effect at interval 0";
  EXPECT_EQ(TSimpleTimerHandler::Current()->ActiveCount, 0u);
  session.Advance(100);
  EXPECT_TRUE(ticks.At.empty());
}

// Trace: armed at 0, one tick at 100; interval 0 at 100 disarms but keeps Enabled; nothing through
// 1100; SetInterval(250) at 1100 re-arms, so the 500 ms up to 1600 tick at 1350 and 1600.
TEST(SimpleTimer, IntervalZeroWhileEnabledPausesUntilANewInterval) {
  TSession session;
  TTicks ticks;
  TSimpleTimer timer(100, ticks.Counter(session));
  timer.SetEnabled(true);
  session.Advance(100);
  timer.SetInterval(0);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(TSimpleTimerHandler::Current()->ActiveCount, 0u);
  session.Advance(1000);
  EXPECT_EQ(ticks.At, (std::vector<std::uint64_t>{100}));
  timer.SetInterval(250);
  session.Advance(500);
  EXPECT_EQ(ticks.At, (std::vector<std::uint64_t>{100, 1350, 1600}));
  EXPECT_EQ(TSimpleTimerHandler::Current()->ActiveCount, 1u);
}

TEST(SimpleTimer, AutoDisableFiresOnce) {
  TSession session;
  TTicks ticks;
  TSimpleTimer timer(300, ticks.Counter(session));
  timer.AutoDisable = true;
  bool enabledInHandler = true;
  // Replaces the Counter handler so the tick also records whether the timer still counted as
  // enabled while its handler ran.
  timer.SetOnTimer([&](TSimpleTimer& sender) {
    enabledInHandler = sender.Enabled();
    ticks.At.push_back(session.Scheduler().Now());
  });
  timer.SetEnabled(true);
  // Over 1000 ms only the 300 tick comes, since AutoDisable stops the timer at its first tick.
  session.Advance(1000);
  EXPECT_EQ(ticks.At, (std::vector<std::uint64_t>{300}));
  EXPECT_FALSE(enabledInHandler) << "stopped just before it fires";
  EXPECT_FALSE(timer.Enabled());
}

TEST(SimpleTimer, EmptyHandlerDisarmsButKeepsEnabled) {
  TSession session;
  TTicks ticks;
  TSimpleTimer timer(10, ticks.Counter(session));
  timer.SetEnabled(true);
  // Clearing the handler disarms the timer (ActiveCount 0) without touching Enabled.
  timer.SetOnTimer({});
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(TSimpleTimerHandler::Current()->ActiveCount, 0u);
  session.Advance(100);
  EXPECT_TRUE(ticks.At.empty());
}

// The first timer creates the handler, RefCount counts live timers and ActiveCount armed ones;
// destroying the last timer drops the handler and leaves the scheduler with no armed timer.
TEST(SimpleTimer, HandlerCountsAndLifetime) {
  TSession session;
  EXPECT_EQ(TSimpleTimerHandler::Current(), nullptr);
  auto first = std::make_unique<TSimpleTimer>();
  TSimpleTimerHandler* handler = TSimpleTimerHandler::Current();
  ASSERT_NE(handler, nullptr);
  auto second = std::make_unique<TSimpleTimer>(50, [](TSimpleTimer&) {});
  EXPECT_EQ(handler->RefCount, 2u);
  EXPECT_NE(first->TimerId(), second->TimerId());
  first->SetEnabled(true);
  second->SetEnabled(true);
  EXPECT_EQ(handler->ActiveCount, 2u);
  // A restart stops before it arms again: still one per timer.
  second->SetEnabled(true);
  EXPECT_EQ(handler->ActiveCount, 2u);
  first->SetEnabled(false);
  first->SetEnabled(false);
  EXPECT_EQ(handler->ActiveCount, 1u) << "a second stop finds nothing armed";
  first.reset();
  EXPECT_EQ(TSimpleTimerHandler::Current(), handler);
  EXPECT_EQ(handler->RefCount, 1u);
  second.reset();
  EXPECT_EQ(TSimpleTimerHandler::Current(), nullptr) << "the last timer takes the handler along";
  EXPECT_EQ(session.Scheduler().ArmedTimers(), 0u);
  TSimpleTimer third;
  ASSERT_NE(TSimpleTimerHandler::Current(), nullptr) << "a new timer makes a new handler";
  EXPECT_EQ(TSimpleTimerHandler::Current()->RefCount, 1u);
}

TEST(SimpleTimer, NoTickReachesAStoppedOrDestroyedTimer) {
  TSession session;
  // Holding the handler alive keeps the reference taken below valid after doomed is destroyed.
  TSimpleTimer keeper;  // keeps the handler alive
  int ticks = 0;
  auto doomed = std::make_unique<TSimpleTimer>(10, [&](TSimpleTimer&) { ++ticks; });
  doomed->SetEnabled(true);
  const std::uintptr_t id = doomed->TimerId();
  TSimpleTimerHandler& handler = *TSimpleTimerHandler::Current();
  // Calling TimerMessage directly with a saved id stands for a message already queued when the
  // timer changed.
  handler.TimerMessage(id);
  EXPECT_EQ(ticks, 1) << "an armed timer's message arrives";
  doomed->SetEnabled(false);
  handler.TimerMessage(id);
  EXPECT_EQ(ticks, 1) << "a message queued before the stop";
  // Re-armed before the reset, so the destruction has to disarm a running timer.
  doomed->SetEnabled(true);
  doomed.reset();
  handler.TimerMessage(id);
  EXPECT_EQ(ticks, 1) << "a message queued before the destruction";
  // later gets a fresh id; if the old id reached it, ticks would jump by 100.
  TSimpleTimer later(10, [&](TSimpleTimer&) { ticks += 100; });
  later.SetEnabled(true);
  handler.TimerMessage(id);
  EXPECT_EQ(ticks, 1) << "identifiers are never reused";
}

// Both timers are due at 10. A count of 1 shows that self ticks first and that other, destroyed
// inside that tick, never ticks, even though the scheduler still holds its due time.
TEST(SimpleTimer, ATimerMayDestroyItselfAndOthersInItsTick) {
  TSession session;
  std::unique_ptr<TSimpleTimer> self, other;
  int ticks = 0;
  self = std::make_unique<TSimpleTimer>(10, [&](TSimpleTimer&) {
    ++ticks;
    other.reset();
    self.reset();
  });
  other = std::make_unique<TSimpleTimer>(10, [&](TSimpleTimer&) { ticks += 100; });
  self->SetEnabled(true);
  other->SetEnabled(true);
  session.Advance(50);
  EXPECT_EQ(ticks, 1);
  // With both timers gone inside the tick, the handler is released too.
  EXPECT_EQ(TSimpleTimerHandler::Current(), nullptr);
}

}  // namespace
}  // namespace dorv::skin

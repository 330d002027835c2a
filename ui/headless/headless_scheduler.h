#pragma once
// The UI thread's scheduler without a window system: a queue wake-up for threads, a virtual clock
// that tests advance, and a run-until-idle step, so a test drives the UI thread from its own
// thread without sleeping.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "ui/scheduler.h"

namespace dorv::ui {

class THeadlessScheduler final : public IScheduler {
 public:
  void Attach(ISchedulerClient& Client) override { FClient = &Client; }
  // Blocks, dispatching the queue at every wake-up, until Quit.
  void Run() override;
  bool Wake() override;
  void Quit() override;
  bool StartTimer(std::uint32_t Id, std::uint32_t Interval) override;
  bool StopTimer(std::uint32_t Id) override;
  std::uint64_t Now() const override { return FNow; }

  // Runs queued work and pending paints until there is none (timers only when due).
  void RunUntilIdle();
  // Moves the clock on, firing each timer at every moment it comes due, in time order (timers
  // due at the same moment in the order they were armed), with the queue run after each.
  void Advance(std::uint64_t Milliseconds);
  bool TimerArmed(std::uint32_t Id) const { return FTimers.count(Id) != 0; }
  std::size_t ArmedTimers() const { return FTimers.size(); }

  // Work the headless windows leave for the next idle run (their paints). UI thread.
  void Defer(const void* Key, std::function<void()> Work);
  void Cancel(const void* Key);

 private:
  struct TArmed {
    std::uint32_t Interval = 0;
    std::uint64_t Due = 0;
    std::uint64_t Sequence = 0;
  };
  bool RunDeferred();

  ISchedulerClient* FClient = nullptr;
  std::mutex FMutex;
  std::condition_variable FSignal;
  bool FWoken = false;
  bool FQuit = false;
  std::uint64_t FNow = 0;
  std::uint64_t FSequence = 0;
  std::map<std::uint32_t, TArmed> FTimers;
  std::vector<std::pair<const void*, std::function<void()>>> FDeferred;
};

}  // namespace dorv::ui

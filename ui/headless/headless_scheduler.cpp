/*
 * Drives the UI thread without a window system: Run and RunUntilIdle dispatch the client's queue
 * and then the deferred work, while Advance moves a virtual clock and fires timers from FTimers
 * between idle runs. Wake and Quit are the only members that lock, so other threads may call them;
 * the rest assume the UI thread.
 */
#include "ui/headless/headless_scheduler.h"

#include <algorithm>

namespace dorv::ui {

void THeadlessScheduler::Run() {
  for (;;) {
    {
      std::unique_lock lock(FMutex);
      FSignal.wait(lock, [this] { return FWoken || FQuit; });
      if (FQuit) return;
      FWoken = false;
    }
    FClient->DispatchQueued();
    RunDeferred();
  }
}

bool THeadlessScheduler::Wake() {
  std::lock_guard lock(FMutex);
  FWoken = true;
  FSignal.notify_one();
  return true;
}

void THeadlessScheduler::Quit() {
  std::lock_guard lock(FMutex);
  FQuit = true;
  FSignal.notify_one();
}

bool THeadlessScheduler::StartTimer(std::uint32_t Id, std::uint32_t Interval) {
  // A zero interval is refused; it would come due again at every step of Advance's loop.
  if (Interval == 0) return false;
  // Re-arming replaces the entry, so the first elapse is one Interval from now; Sequence breaks
  // ties between timers due at the same moment.
  FTimers[Id] = TArmed{Interval, FNow + Interval, FSequence++};
  return true;
}

bool THeadlessScheduler::StopTimer(std::uint32_t Id) {
  return FTimers.erase(Id) != 0;
}

void THeadlessScheduler::Defer(const void* Key, std::function<void()> Work) {
  Cancel(Key);
  FDeferred.emplace_back(Key, std::move(Work));
}

void THeadlessScheduler::Cancel(const void* Key) {
  std::erase_if(FDeferred, [&](const auto& entry) { return entry.first == Key; });
}

bool THeadlessScheduler::RunDeferred() {
  if (FDeferred.empty()) return false;
  // Work deferred while these run lands in the emptied FDeferred and waits for the next pass.
  auto deferred = std::move(FDeferred);
  FDeferred.clear();
  for (auto& entry : deferred) entry.second();
  return true;
}

void THeadlessScheduler::RunUntilIdle() {
  for (;;) {
    {
      std::lock_guard lock(FMutex);
      FWoken = false;
    }
    FClient->DispatchQueued();
    // Stops only when no deferred work ran and no thread woke the loop since FWoken was cleared.
    if (!RunDeferred()) {
      std::lock_guard lock(FMutex);
      if (!FWoken) return;
    }
  }
}

void THeadlessScheduler::Advance(std::uint64_t Milliseconds) {
  const std::uint64_t end = FNow + Milliseconds;
  RunUntilIdle();
  for (;;) {
    auto next = FTimers.end();
    for (auto it = FTimers.begin(); it != FTimers.end(); ++it) {
      // A timer due exactly at end still fires.
      if (it->second.Due > end) continue;
      if (next == FTimers.end() || it->second.Due < next->second.Due ||
          (it->second.Due == next->second.Due && it->second.Sequence < next->second.Sequence))
        next = it;
    }
    if (next == FTimers.end()) break;
    const std::uint32_t id = next->first;
    FNow = next->second.Due;
    // Due moves on before the callback, so a callback that restarts or stops the timer has the
    // last word. Example: Interval 100, Advance(250) from 0 fires at 100 and 200, then the clock
    // rests at 250.
    next->second.Due += next->second.Interval;
    FClient->TimerElapsed(id);
    RunUntilIdle();
  }
  FNow = end;
}

}  // namespace dorv::ui

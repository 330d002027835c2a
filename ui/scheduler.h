#pragma once
// What a backend offers the UI thread: its pump, its wake-up, timers and the clock.

#include <cstdint>

namespace dorv::ui {

// The application's side of the scheduler; the backend calls these on the UI thread.
class ISchedulerClient {
 public:
  virtual ~ISchedulerClient() = default;
  // Runs the work queued from any thread, in order.
  virtual void DispatchQueued() = 0;
  virtual void TimerElapsed(std::uint32_t Id) = 0;
};

class IScheduler {
 public:
  virtual ~IScheduler() = default;
  virtual void Attach(ISchedulerClient& Client) = 0;
  // Pumps until Quit, on the UI thread.
  virtual void Run() = 0;
  // Any thread. Asks the UI thread to call DispatchQueued; false when the request could not be
  // delivered (the loop has ended, or the platform refused it).
  virtual bool Wake() = 0;
  // Any thread; Run returns soon after.
  virtual void Quit() = 0;
  // UI thread. Arms (or re-arms) timer Id to elapse every Interval milliseconds.
  virtual bool StartTimer(std::uint32_t Id, std::uint32_t Interval) = 0;
  virtual bool StopTimer(std::uint32_t Id) = 0;
  // Milliseconds on a monotonic clock.
  virtual std::uint64_t Now() const = 0;
};

}  // namespace dorv::ui

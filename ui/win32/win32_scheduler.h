#pragma once
// The UI thread's scheduler on Windows: the thread's message loop, a hidden top-level
// application window that receives the wake-ups and the timers, and GetTickCount64.

#include <cstdint>
#include <map>
#include <string>

#include "ui/scheduler.h"

namespace dorv::ui {

class TWin32Scheduler final : public IScheduler {
 public:
  TWin32Scheduler() = default;
  ~TWin32Scheduler() override;
  TWin32Scheduler(const TWin32Scheduler&) = delete;
  TWin32Scheduler& operator=(const TWin32Scheduler&) = delete;

  // Creates the application window on the calling thread, which becomes the UI thread.
  void Attach(ISchedulerClient& Client) override;
  void Run() override;
  bool Wake() override;
  void Quit() override;
  bool StartTimer(std::uint32_t Id, std::uint32_t Interval) override;
  bool StopTimer(std::uint32_t Id) override;
  std::uint64_t Now() const override;

  // The hidden application window (HWND); nullptr when Wine has no display and makes none.
  void* ApplicationWindow() const { return FWindow; }
  void SetTitle(const std::wstring& Title);

  // Called by the application window's procedure and the loop.
  void Dispatch() { FClient->DispatchQueued(); }
  void TimerMessage(std::uintptr_t PlatformId);

 private:
  bool Post(unsigned Message);

  ISchedulerClient* FClient = nullptr;
  void* FWindow = nullptr;
  unsigned long FThreadId = 0;
  // Without a window the platform chooses the timer identifiers: ours by theirs.
  std::map<std::uintptr_t, std::uint32_t> FThreadTimers;
};

}  // namespace dorv::ui

#pragma once
// The platform side of the skin timers: a hidden window that receives one timer message per
// armed timer identifier. Win32 gives it a real message window (skin/win32); without one the
// timers run on the application's scheduler, which on the headless backend is the virtual clock.

#include <cstdint>
#include <functional>
#include <memory>

namespace dorv::skin {

// What the window's procedure hands on: a timer message (WM_TIMER) for an identifier.
class ISimpleTimerWindowClient {
 public:
  virtual ~ISimpleTimerWindowClient() = default;
  virtual void TimerMessage(std::uintptr_t Id) = 0;
};

class ISimpleTimerWindow {
 public:
  virtual ~ISimpleTimerWindow() = default;
  // SetTimer on the window: arms (or re-arms) Id every Interval milliseconds.
  virtual bool SetTimer(std::uintptr_t Id, std::uint32_t Interval) = 0;
  // KillTimer: false when Id is not armed.
  virtual bool KillTimer(std::uintptr_t Id) = 0;
};

using TSimpleTimerWindowFactory =
    std::function<std::unique_ptr<ISimpleTimerWindow>(ISimpleTimerWindowClient& Client)>;

// The window the next timer handler makes; an empty factory restores the scheduler's. The program
// entry installs the platform's before any timer exists.
void SetSimpleTimerWindowFactory(TSimpleTimerWindowFactory Factory);
std::unique_ptr<ISimpleTimerWindow> CreateSimpleTimerWindow(ISimpleTimerWindowClient& Client);

}  // namespace dorv::skin

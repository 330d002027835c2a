#pragma once
// The small timer of the skin buttons: every timer of the process shares one handler, which owns
// the hidden window receiving the platform's timer messages. The handler comes with the first
// timer and goes with the last.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "skin/simple_timer_window.h"

namespace dorv::skin {

class TSimpleTimer;

using TSimpleTimerEvent = std::function<void(TSimpleTimer& Sender)>;

class TSimpleTimerHandler final : private ISimpleTimerWindowClient {
 public:
  TSimpleTimerHandler();
  ~TSimpleTimerHandler() override;
  TSimpleTimerHandler(const TSimpleTimerHandler&) = delete;
  TSimpleTimerHandler& operator=(const TSimpleTimerHandler&) = delete;

  // Live timers.
  std::uint32_t RefCount = 0;
  // Timers armed at the platform.
  std::uint32_t ActiveCount = 0;
  ISimpleTimerWindow& Window() { return *FWindow; }

  // The handler alive now; nullptr when no timer exists.
  static TSimpleTimerHandler* Current();
  // The current handler, made (with its window) when there is none.
  static TSimpleTimerHandler& AddTimer(TSimpleTimer& Timer);
  // Destroys the handler and its window with the last timer.
  static void RemoveTimer(TSimpleTimer& Timer);

  // The window procedure's WM_TIMER: an identifier no live, armed timer carries (a message
  // queued before its timer was stopped or destroyed) reaches nobody.
  void TimerMessage(std::uintptr_t Id) override;

 private:
  std::unique_ptr<ISimpleTimerWindow> FWindow;
  std::map<std::uintptr_t, TSimpleTimer*> FTimers;
};

class TSimpleTimer {
 public:
  // Interval 1000, no handler, disabled.
  TSimpleTimer();
  TSimpleTimer(std::uint32_t AInterval, TSimpleTimerEvent AOnTimer);
  ~TSimpleTimer();
  TSimpleTimer(const TSimpleTimer&) = delete;
  TSimpleTimer& operator=(const TSimpleTimer&) = delete;

  // Handed to the platform timer; never reused within the process, so a stale timer message
  // cannot reach a later timer.
  std::uintptr_t TimerId() const { return FId; }

  bool Enabled() const { return FEnabled; }
  // True starts (or restarts) the timer, false stops it.
  void SetEnabled(bool Value);
  std::uint32_t Interval() const { return FInterval; }
  // An enabled timer is re-armed with the new period; 0 disarms it but keeps it enabled, so a
  // later non-zero period runs it again.
  void SetInterval(std::uint32_t Value);
  // One-shot: the timer disables itself just before it fires.
  bool AutoDisable = false;
  const TSimpleTimerEvent& OnTimer() const { return FOnTimer; }
  // An empty handler disarms an enabled timer, which stays enabled.
  void SetOnTimer(TSimpleTimerEvent Value);
  std::int32_t Tag = 0;

  // Arms the platform timer; false (and nothing changed) for interval 0 or when refused.
  bool StartTimer();
  // Disarms it; Clear also clears Enabled. False when the platform had nothing armed.
  bool StopTimer(bool Clear);

 private:
  friend class TSimpleTimerHandler;
  void Fire();

  std::uintptr_t FId;
  bool FEnabled = false;
  // Armed at the platform: ticks are delivered only then.
  bool FArmed = false;
  std::uint32_t FInterval = 1000;
  TSimpleTimerEvent FOnTimer;
};

}  // namespace dorv::skin

/*
 * Wraps one scheduler timer under an id the application hands out at construction and takes back
 * at destruction; FRunning mirrors whether the scheduler armed it.
 */
#include "ui/timer.h"

#include "ui/application.h"

namespace dorv::ui {

TTimer::TTimer() : TTimer(*Application()) {}

TTimer::TTimer(TApplication& Application)
    : FApplication(Application), FId(Application.AddTimer(*this)) {}

TTimer::~TTimer() {
  Stop();
  FApplication.RemoveTimer(FId);
}

bool TTimer::Start() {
  if (FInterval == 0) return false;
  FRunning = FApplication.Scheduler().StartTimer(FId, FInterval);
  return FRunning;
}

bool TTimer::Stop() {
  if (!FRunning) return false;
  FRunning = false;
  return FApplication.Scheduler().StopTimer(FId);
}

void TTimer::SetInterval(std::uint32_t Value) {
  if (Value == FInterval) return;
  FInterval = Value;
  if (!FRunning) return;
  // Zero stops a running timer, since Start would refuse it; any other value re-arms it.
  if (Value == 0) {
    Stop();
  } else {
    Start();
  }
}

void TTimer::Elapsed() {
  // An elapse arriving after Stop is ignored.
  if (FRunning && OnTimer) OnTimer(*this);
}

}  // namespace dorv::ui

/*
 * Keeps one process-wide handler that maps timer identifiers to live timers. The first
 * TSimpleTimer creates it, and it is destroyed when RemoveTimer brings its RefCount to zero. Each
 * timer registers under a fresh identifier in its constructor and unregisters in its destructor.
 * StartTimer and StopTimer arm and disarm that identifier on the handler's window and keep
 * ActiveCount and the timer's FArmed flag in step. A window message reaches TimerMessage, which
 * fires only a registered, armed timer.
 */
#include "skin/simple_timer.h"

namespace dorv::skin {
namespace {

std::unique_ptr<TSimpleTimerHandler>& Handler() {
  // A function-local static, so the slot exists before any timer's constructor uses it, and
  // Current gives nullptr until AddTimer fills it.
  static std::unique_ptr<TSimpleTimerHandler> handler;
  return handler;
}

std::uintptr_t NextTimerId() {
  static std::uintptr_t next = 0;
  // Pre-increment, so the first identifier is 1 and no timer ever carries 0.
  return ++next;
}

}  // namespace

TSimpleTimerHandler::TSimpleTimerHandler() : FWindow(CreateSimpleTimerWindow(*this)) {}

TSimpleTimerHandler::~TSimpleTimerHandler() = default;

TSimpleTimerHandler* TSimpleTimerHandler::Current() {
  return Handler().get();
}

TSimpleTimerHandler& TSimpleTimerHandler::AddTimer(TSimpleTimer& Timer) {
  auto& handler = Handler();
  if (!handler) handler = std::make_unique<TSimpleTimerHandler>();
  ++handler->RefCount;
  handler->FTimers[Timer.TimerId()] = &Timer;
  return *handler;
}

void TSimpleTimerHandler::RemoveTimer(TSimpleTimer& Timer) {
  auto& handler = Handler();
  if (!handler) return;
  handler->FTimers.erase(Timer.TimerId());
  if (handler->RefCount > 0) --handler->RefCount;
  // Reset destroys the handler together with its window; the next AddTimer makes both again.
  if (handler->RefCount == 0) handler.reset();
}

void TSimpleTimerHandler::TimerMessage(std::uintptr_t Id) {
  const auto found = FTimers.find(Id);
  // A missing entry or a disarmed timer drops the message, so a tick already queued for a stopped
  // timer calls nothing.
  if (found == FTimers.end() || !found->second->FArmed) return;
  found->second->Fire();
}

TSimpleTimer::TSimpleTimer() : FId(NextTimerId()) {
  TSimpleTimerHandler::AddTimer(*this);
}

TSimpleTimer::TSimpleTimer(std::uint32_t AInterval, TSimpleTimerEvent AOnTimer) : TSimpleTimer() {
  FInterval = AInterval;
  FOnTimer = std::move(AOnTimer);
}

TSimpleTimer::~TSimpleTimer() {
  if (FEnabled) StopTimer(true);
  TSimpleTimerHandler::RemoveTimer(*this);
}

bool TSimpleTimer::StartTimer() {
  if (FInterval == 0) return false;
  if (FEnabled) StopTimer(true);
  TSimpleTimerHandler* handler = TSimpleTimerHandler::Current();
  if (handler == nullptr || !handler->Window().SetTimer(FId, FInterval)) return false;
  FEnabled = true;
  FArmed = true;
  ++handler->ActiveCount;
  return true;
}

bool TSimpleTimer::StopTimer(bool Clear) {
  if (Clear) FEnabled = false;
  FArmed = false;
  TSimpleTimerHandler* handler = TSimpleTimerHandler::Current();
  if (handler == nullptr || !handler->Window().KillTimer(FId)) return false;
  if (handler->ActiveCount > 0) --handler->ActiveCount;
  return true;
}

void TSimpleTimer::SetEnabled(bool Value) {
  if (Value) {
    StartTimer();
  } else {
    StopTimer(true);
  }
}

void TSimpleTimer::SetInterval(std::uint32_t Value) {
  if (Value == FInterval) return;
  FInterval = Value;
  if (!FEnabled) return;
  if (Value != 0) {
    StartTimer();
  } else {
    StopTimer(false);
  }
}

void TSimpleTimer::SetOnTimer(TSimpleTimerEvent Value) {
  FOnTimer = std::move(Value);
  if (!FOnTimer && FEnabled) StopTimer(false);
}

void TSimpleTimer::Fire() {
  // A one-shot stops before its event runs, so the event may enable it again and that start is
  // kept.
  if (AutoDisable) StopTimer(true);
  if (!FOnTimer) return;
  // The handler may destroy this timer: it runs from a copy.
  const TSimpleTimerEvent handler = FOnTimer;
  handler(*this);
}

}  // namespace dorv::skin

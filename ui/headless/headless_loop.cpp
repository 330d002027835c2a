/*
 * A condition-variable loop: Run sleeps until Wake or Quit, then dispatches the application's
 * queue outside the lock; a Quit wins over a pending wake.
 */
#include "ui/headless/headless_loop.h"

namespace dorv::ui {

void THeadlessLoop::Run() {
  for (;;) {
    {
      std::unique_lock lock(FMutex);
      FSignal.wait(lock, [this] { return FWoken || FQuit; });
      if (FQuit) return;
      FWoken = false;
    }
    FApplication->DispatchQueued();
  }
}

void THeadlessLoop::Wake() {
  std::lock_guard lock(FMutex);
  FWoken = true;
  FSignal.notify_one();
}

void THeadlessLoop::Quit() {
  std::lock_guard lock(FMutex);
  FQuit = true;
  FSignal.notify_one();
}

}  // namespace dorv::ui

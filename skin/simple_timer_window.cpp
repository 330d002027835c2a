#include "skin/simple_timer_window.h"

#include <map>

#include "ui/application.h"
#include "ui/timer.h"

namespace dorv::skin {
namespace {

// Timers on the current application's scheduler: on the headless backend they follow its virtual
// clock.
class TSchedulerTimerWindow final : public ISimpleTimerWindow {
 public:
  explicit TSchedulerTimerWindow(ISimpleTimerWindowClient& Client) : FClient(Client) {}

  bool SetTimer(std::uintptr_t Id, std::uint32_t Interval) override {
    ui::TApplication* application = ui::Application();
    if (application == nullptr || Interval == 0) return false;
    auto& timer = FTimers[Id];
    if (!timer) {
      timer = std::make_unique<ui::TTimer>(*application);
      // Touches nothing of the window after the call: a handler may destroy the window.
      timer->OnTimer = [client = &FClient, Id](ui::TTimer&) { client->TimerMessage(Id); };
    }
    timer->Stop();
    timer->SetInterval(Interval);
    return timer->Start();
  }

  // The framework timer stays (stopped) until the window goes: this may run inside its own tick.
  bool KillTimer(std::uintptr_t Id) override {
    const auto found = FTimers.find(Id);
    return found != FTimers.end() && found->second->Stop();
  }

 private:
  ISimpleTimerWindowClient& FClient;
  std::map<std::uintptr_t, std::unique_ptr<ui::TTimer>> FTimers;
};

TSimpleTimerWindowFactory& Factory() {
  static TSimpleTimerWindowFactory factory;
  return factory;
}

}  // namespace

void SetSimpleTimerWindowFactory(TSimpleTimerWindowFactory Value) {
  Factory() = std::move(Value);
}

std::unique_ptr<ISimpleTimerWindow> CreateSimpleTimerWindow(ISimpleTimerWindowClient& Client) {
  if (Factory()) return Factory()(Client);
  return std::make_unique<TSchedulerTimerWindow>(Client);
}

}  // namespace dorv::skin

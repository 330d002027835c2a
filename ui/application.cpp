/*
 * Runs the application loop through the backend's scheduler and keeps a mutex-guarded queue of
 * work that any thread may post and DispatchQueued runs in posting order. Initialize must run on
 * the UI thread before use: it records that thread, makes this object the one Application()
 * returns and attaches the scheduler. Synchronize blocks a posting thread until its work has run
 * or the queue has ended. Timers are kept in a map by id, so an elapsed id reaches its TTimer.
 */
#include "ui/application.h"

#include <algorithm>
#include <cwctype>

#include "ui/form.h"
#include "ui/timer.h"

namespace dorv::ui {
namespace {

TApplication* Current = nullptr;

bool SameFamily(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
           return std::towupper(static_cast<wint_t>(x)) == std::towupper(static_cast<wint_t>(y));
         });
}

}  // namespace

TApplication* Application() {
  return Current;
}

TApplication::TApplication(std::unique_ptr<IBackend> Backend) : FBackend(std::move(Backend)) {}

TApplication::~TApplication() {
  // Ending the queue releases any thread blocked in Synchronize; work still queued is dropped
  // without running.
  EndQueue();
  if (Current == this) Current = nullptr;
}

void TApplication::Initialize() {
  FUiThread = std::this_thread::get_id();
  Current = this;
  FBackend->Scheduler().Attach(*this);
}

void TApplication::SetTitle(const std::wstring& Title) {
  FTitle = Title;
  FBackend->SetApplicationTitle(Title);
}

int TApplication::Run() {
  // A Terminate before Run skips the loop; work queued before the end still runs after the loop
  // returns, and EndQueue then refuses new work.
  if (!Terminated()) FBackend->Scheduler().Run();
  DispatchQueued();
  EndQueue();
  return ExitCode;
}

void TApplication::BringToFront() {
  if (MainForm == nullptr || !MainForm->Visible()) return;
  if (MainForm->Native().Minimized()) MainForm->Restore();
  MainForm->Native().Show();
}

void TApplication::Terminate() {
  {
    std::lock_guard lock(FMutex);
    FTerminated = true;
  }
  FBackend->Scheduler().Quit();
}

bool TApplication::Terminated() const {
  std::lock_guard lock(FMutex);
  return FTerminated;
}

bool TApplication::Ended() const {
  std::lock_guard lock(FMutex);
  return FEnded;
}

void TApplication::EndQueue() {
  // Queued callables are moved out under the lock and destroyed only after it is released, so
  // their destructors never run with FMutex held.
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(FMutex);
    FEnded = true;
    dropped.swap(FQueue);
    FDone.notify_all();
  }
}

bool TApplication::Queue(std::function<void()> Work) {
  bool wake = false;
  {
    std::lock_guard lock(FMutex);
    if (FEnded) return false;
    FQueue.push_back(std::move(Work));
    // Only the first post after a dispatch asks the scheduler to wake; later posts share that
    // pending wake until DispatchQueued finds the queue empty and clears the flag.
    wake = !FWakePending;
    FWakePending = true;
  }
  if (!wake || FBackend->Scheduler().Wake()) return true;
  // Not delivered: the next post tries again; the loop's end still runs what is queued.
  std::lock_guard lock(FMutex);
  FWakePending = false;
  return !FEnded;
}

bool TApplication::Synchronize(const std::function<void()>& Work) {
  if (OnUiThread()) {
    if (Ended()) return false;
    DispatchQueued();  // earlier queued work first, so order holds here too
    Work();
    return true;
  }
  struct TState {
    bool Done = false;
  };
  auto state = std::make_shared<TState>();
  // The shared state is owned by both this call and the queued lambda, so it lives as long as
  // whichever finishes last.
  const bool queued = Queue([this, state, &Work] {
    Work();
    std::lock_guard lock(FMutex);
    state->Done = true;
    FDone.notify_all();
  });
  if (!queued) return false;
  std::unique_lock lock(FMutex);
  // notify_all wakes every waiter; each rechecks its own Done or the queue's end.
  FDone.wait(lock, [&] { return state->Done || FEnded; });
  return state->Done;
}

void TApplication::DispatchQueued() {
  for (;;) {
    std::function<void()> work;
    {
      std::lock_guard lock(FMutex);
      // The wake flag is cleared only when the queue is seen empty under the lock, so a post made
      // during dispatch is either taken by this loop or sends a new wake.
      if (FQueue.empty()) {
        FWakePending = false;
        return;
      }
      work = std::move(FQueue.front());
      FQueue.pop_front();
    }
    // Work runs without the lock, so it may post more work, which this same loop then picks up.
    work();
  }
}

const std::vector<std::wstring>& TApplication::FontFamilies() {
  if (!FFamiliesRead) {
    FFamilies = FBackend->FontFamilies();
    FFamiliesRead = true;
  }
  return FFamilies;
}

bool TApplication::FontFamilyInstalled(const std::wstring& Family) {
  const auto& families = FontFamilies();
  return std::any_of(families.begin(), families.end(),
                     [&](const std::wstring& name) { return SameFamily(name, Family); });
}

std::uint32_t TApplication::AddTimer(TTimer& Timer) {
  const std::uint32_t id = FNextTimerId++;
  FTimers[id] = &Timer;
  return id;
}

void TApplication::RemoveTimer(std::uint32_t Id) {
  FTimers.erase(Id);
}

void TApplication::TimerElapsed(std::uint32_t Id) {
  const auto found = FTimers.find(Id);
  // An id already removed is ignored, so a tick arriving after RemoveTimer does nothing.
  if (found != FTimers.end()) found->second->Elapsed();
}

}  // namespace dorv::ui

#pragma once
// The application object: the UI thread's loop, its timers and font families, and the one way
// other threads get work done on the UI thread (in the order they ask for it).

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ui/backend.h"

namespace dorv::ui {

class TForm;
class TTimer;

class TApplication final : private ISchedulerClient {
 public:
  explicit TApplication(std::unique_ptr<IBackend> Backend);
  ~TApplication() override;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Makes the calling thread the UI thread and this the current application.
  void Initialize();
  IBackend& Backend() { return *FBackend; }
  IScheduler& Scheduler() { return FBackend->Scheduler(); }

  void SetTitle(const std::wstring& Title);
  const std::wstring& Title() const { return FTitle; }

  // Runs the loop until Terminate; returns ExitCode. Work queued before the end still runs;
  // afterwards Queue and Synchronize refuse.
  int Run();
  // Ends the loop; callable from any thread.
  void Terminate();
  bool Terminated() const;
  // The loop has ended: nothing queued runs any more.
  bool Ended() const;
  int ExitCode = 0;
  // Cleared when a running copy of the program takes over: the main form stays hidden.
  bool ShowMainForm = true;
  // Closing the main form ends the application.
  TForm* MainForm = nullptr;
  // The main form, when it is shown, comes to the front, restored if it was minimised (another
  // copy of the program was started).
  void BringToFront();

  // Runs Work on the UI thread after everything queued before it. False when the loop has ended
  // (Work will never run).
  bool Queue(std::function<void()> Work);
  // Like Queue, and waits until Work has run; on the UI thread it runs at once, after the earlier
  // queued work. False, without waiting, when the loop has ended before Work could run.
  bool Synchronize(const std::function<void()>& Work);
  bool OnUiThread() const { return std::this_thread::get_id() == FUiThread; }

  // Milliseconds on the scheduler's clock.
  std::uint64_t TickCount() const { return FBackend->Scheduler().Now(); }

  // The installed font families, read once; the lookup ignores letter case.
  const std::vector<std::wstring>& FontFamilies();
  bool FontFamilyInstalled(const std::wstring& Family);
  // Reads the list again (a test changed it).
  void RefreshFontFamilies() { FFamiliesRead = false; }

  // Timers register here; a timer's identifier is never reused, so an elapse still queued for a
  // destroyed timer finds nothing.
  std::uint32_t AddTimer(TTimer& Timer);
  void RemoveTimer(std::uint32_t Id);

 private:
  void DispatchQueued() override;
  void TimerElapsed(std::uint32_t Id) override;
  void EndQueue();

  std::unique_ptr<IBackend> FBackend;
  std::wstring FTitle;
  std::thread::id FUiThread;
  mutable std::mutex FMutex;
  std::condition_variable FDone;
  std::deque<std::function<void()>> FQueue;
  // A wake-up is on its way: further posts need none until the queue has been taken.
  bool FWakePending = false;
  bool FTerminated = false;
  bool FEnded = false;
  std::map<std::uint32_t, TTimer*> FTimers;
  std::uint32_t FNextTimerId = 1;
  std::vector<std::wstring> FFamilies;
  bool FFamiliesRead = false;
};

// The application that was initialised last (the program has one); nullptr before.
TApplication* Application();

}  // namespace dorv::ui

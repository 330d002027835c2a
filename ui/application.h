#pragma once
// The application object: the UI thread's message loop, the hidden application window, and the
// one way other threads get work done on the UI thread (in the order they ask for it).

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace dorv::ui {

class TApplication;

// What a windowing backend provides to the application object.
class IMessageLoop {
 public:
  virtual ~IMessageLoop() = default;
  virtual void Initialize(TApplication& application) = 0;
  virtual void SetTitle(const std::wstring& title) = 0;
  // Runs until Quit; calls TApplication::DispatchQueued on the UI thread after every Wake.
  virtual void Run() = 0;
  // Both may be called from any thread.
  virtual void Wake() = 0;
  virtual void Quit() = 0;
  // The application window's native handle (HWND on Windows), nullptr without one.
  virtual void* Handle() const = 0;
};

class TApplication {
 public:
  explicit TApplication(std::unique_ptr<IMessageLoop> loop);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Makes the calling thread the UI thread and creates the application window.
  void Initialize();
  void SetTitle(const std::wstring& title);
  const std::wstring& Title() const { return FTitle; }
  void* Handle() const { return FLoop->Handle(); }

  // Runs the message loop until Terminate; returns ExitCode.
  int Run();
  // Ends the message loop; callable from any thread. Queued work issued earlier still runs.
  void Terminate();
  bool Terminated() const;
  int ExitCode = 0;
  // Cleared when a running copy of the program takes over: the main form stays hidden.
  bool ShowMainForm = true;

  // Runs work on the UI thread after everything queued before it.
  void Queue(std::function<void()> work);
  // Like Queue, but waits until the work has run; on the UI thread it runs at once.
  void Synchronize(const std::function<void()>& work);
  bool OnUiThread() const { return std::this_thread::get_id() == FUiThread; }

  // Called by the backend on the UI thread.
  void DispatchQueued();

 private:
  std::unique_ptr<IMessageLoop> FLoop;
  std::wstring FTitle;
  std::thread::id FUiThread;
  mutable std::mutex FMutex;
  std::condition_variable FDone;
  std::deque<std::function<void()>> FQueue;
  bool FTerminated = false;
};

}  // namespace dorv::ui

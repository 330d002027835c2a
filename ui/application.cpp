#include "ui/application.h"

namespace dorv::ui {

TApplication::TApplication(std::unique_ptr<IMessageLoop> loop) : FLoop(std::move(loop)) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  FUiThread = std::this_thread::get_id();
  FLoop->Initialize(*this);
}

void TApplication::SetTitle(const std::wstring& title) {
  FTitle = title;
  FLoop->SetTitle(title);
}

int TApplication::Run() {
  if (!Terminated()) FLoop->Run();
  DispatchQueued();
  return ExitCode;
}

void TApplication::Terminate() {
  {
    std::lock_guard lock(FMutex);
    FTerminated = true;
  }
  FLoop->Quit();
}

bool TApplication::Terminated() const {
  std::lock_guard lock(FMutex);
  return FTerminated;
}

void TApplication::Queue(std::function<void()> work) {
  {
    std::lock_guard lock(FMutex);
    FQueue.push_back(std::move(work));
  }
  FLoop->Wake();
}

void TApplication::Synchronize(const std::function<void()>& work) {
  if (OnUiThread()) {
    DispatchQueued();  // earlier queued work first, so order holds here too
    work();
    return;
  }
  bool done = false;
  Queue([&] {
    work();
    std::lock_guard lock(FMutex);
    done = true;
    FDone.notify_all();
  });
  std::unique_lock lock(FMutex);
  FDone.wait(lock, [&] { return done; });
}

void TApplication::DispatchQueued() {
  for (;;) {
    std::function<void()> work;
    {
      std::lock_guard lock(FMutex);
      if (FQueue.empty()) return;
      work = std::move(FQueue.front());
      FQueue.pop_front();
    }
    work();
  }
}

}  // namespace dorv::ui

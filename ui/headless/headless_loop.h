#pragma once
// A message loop without a window system, for tests and for the portable build.

#include <condition_variable>
#include <mutex>

#include "ui/application.h"

namespace dorv::ui {

class THeadlessLoop final : public IMessageLoop {
 public:
  void Initialize(TApplication& application) override { FApplication = &application; }
  void SetTitle(const std::wstring&) override {}
  void Run() override;
  void Wake() override;
  void Quit() override;
  void* Handle() const override { return nullptr; }

 private:
  TApplication* FApplication = nullptr;
  std::mutex FMutex;
  std::condition_variable FSignal;
  bool FWoken = false;
  bool FQuit = false;
};

}  // namespace dorv::ui

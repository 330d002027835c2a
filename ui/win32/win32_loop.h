#pragma once
// The Win32 message loop and the hidden top-level application window.

#include "ui/application.h"

namespace dorv::ui {

class TWin32Loop final : public IMessageLoop {
 public:
  ~TWin32Loop() override;
  void Initialize(TApplication& application) override;
  void SetTitle(const std::wstring& title) override;
  void Run() override;
  void Wake() override;
  void Quit() override;
  void* Handle() const override { return FHandle; }

 private:
  void Post(unsigned message);
  TApplication* FApplication = nullptr;
  void* FHandle = nullptr;
  unsigned long FThreadId = 0;
};

}  // namespace dorv::ui

#pragma once
// The Win32 backend: the message-loop scheduler with its hidden application window, a popup
// window per form, and the installed font families.

#include <memory>
#include <string>
#include <vector>

#include "ui/backend.h"
#include "ui/win32/win32_scheduler.h"

namespace dorv::ui {

class TWin32Backend final : public IBackend {
 public:
  IScheduler& Scheduler() override { return FScheduler; }
  std::unique_ptr<INativeWindow> CreateNativeWindow(INativeWindowClient& Client) override;
  std::vector<std::wstring> FontFamilies() override;
  void SetApplicationTitle(const std::wstring& Title) override { FScheduler.SetTitle(Title); }

  // The hidden application window (HWND) once the application is initialised.
  void* ApplicationWindow() const { return FScheduler.ApplicationWindow(); }

 private:
  TWin32Scheduler FScheduler;
};

}  // namespace dorv::ui

#pragma once
// What a windowing backend (ui/win32, ui/headless) provides: the scheduler of the UI thread,
// native windows for forms, and the installed font families.

#include <memory>
#include <string>
#include <vector>

#include "ui/native_window.h"
#include "ui/scheduler.h"

namespace dorv::ui {

class IBackend {
 public:
  virtual ~IBackend() = default;
  virtual IScheduler& Scheduler() = 0;
  virtual std::unique_ptr<INativeWindow> CreateNativeWindow(INativeWindowClient& Client) = 0;
  virtual std::vector<std::wstring> FontFamilies() = 0;
  // The title of the application as the platform shows it (the hidden application window's).
  virtual void SetApplicationTitle(const std::wstring& Title) = 0;
};

}  // namespace dorv::ui

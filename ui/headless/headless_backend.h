#pragma once
// The headless backend: the virtual-clock scheduler, off-screen windows and a settable list of
// font families. Text is drawn by the raster's recording renderer (its portable backend).

#include <memory>
#include <string>
#include <vector>

#include "ui/backend.h"
#include "ui/headless/headless_scheduler.h"
#include "ui/headless/headless_window.h"

namespace dorv::ui {

class THeadlessBackend final : public IBackend {
 public:
  static constexpr raster::TRect kDefaultWorkArea{0, 0, 1024, 768};

  IScheduler& Scheduler() override { return FScheduler; }
  THeadlessScheduler& Headless() { return FScheduler; }
  std::unique_ptr<INativeWindow> CreateNativeWindow(INativeWindowClient& Client) override {
    return std::make_unique<THeadlessWindow>(Client, FScheduler, WorkArea);
  }
  std::vector<std::wstring> FontFamilies() override { return Families; }
  void SetApplicationTitle(const std::wstring& Title) override { ApplicationTitle = Title; }

  std::vector<std::wstring> Families{L"Tahoma", L"宋体"};
  raster::TRect WorkArea = kDefaultWorkArea;
  std::wstring ApplicationTitle;

 private:
  THeadlessScheduler FScheduler;
};

}  // namespace dorv::ui

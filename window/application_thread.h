#pragma once
// The application's UI thread as the install run sees it.

#include <functional>

#include "app/run_view.h"
#include "ui/application.h"

namespace dorv::window {

class TApplicationThread final : public IUiThread {
 public:
  explicit TApplicationThread(ui::TApplication& Application) : FApplication(Application) {}
  bool Queue(std::function<void()> Work) override { return FApplication.Queue(std::move(Work)); }
  bool Synchronize(const std::function<void()>& Work) override {
    return FApplication.Synchronize(Work);
  }

 private:
  ui::TApplication& FApplication;
};

}  // namespace dorv::window

#pragma once
// The application's UI thread as the install run sees it.

#include <functional>

#include "app/run_view.h"
#include "ui/application.h"

namespace dorv::window {

class TApplicationThread final : public IUiThread {
 public:
  explicit TApplicationThread(ui::TApplication& Application) : FApplication(Application) {}
  void Queue(std::function<void()> Work) override { FApplication.Queue(std::move(Work)); }
  void Synchronize(const std::function<void()>& Work) override { FApplication.Synchronize(Work); }

 private:
  ui::TApplication& FApplication;
};

}  // namespace dorv::window

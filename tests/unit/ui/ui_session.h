/*
 * Builds an application over a headless backend, keeps a non-owning pointer to that backend after
 * handing it to the application, and exposes the backend's scheduler so tests can drain queued
 * work or move the virtual clock. TLogged wraps any control type so that each mouse and click
 * notification is appended to a shared log as "<label> <event>" before it is passed on to the base
 * class.
 */
#pragma once
// A user's session on the headless backend: an application, its scheduler with the virtual
// clock, and the off-screen window of a form.

#include <memory>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace dorv::ui::test {

class TSession {
 public:
  TSession() : TSession(std::make_unique<THeadlessBackend>()) {}
  explicit TSession(std::unique_ptr<THeadlessBackend> Backend)
      : FBackend(Backend.get()), App(std::move(Backend)) {
    // The application is initialised in the constructor, so every test gets a ready App without
    // calling Initialize itself.
    App.Initialize();
  }

  THeadlessBackend& Backend() { return *FBackend; }
  THeadlessScheduler& Scheduler() { return FBackend->Headless(); }
  void RunUntilIdle() { Scheduler().RunUntilIdle(); }
  void Advance(std::uint64_t Milliseconds) { Scheduler().Advance(Milliseconds); }
  static THeadlessWindow& Window(const TForm& Form) {
    // Unchecked downcast: it is valid only while the form's native window was made by the headless
    // backend.
    return static_cast<THeadlessWindow&>(Form.Native());
  }

 private:
  // The backend is owned by App, which receives the unique_ptr, so this pointer stays valid
  // exactly as long as App does.
  THeadlessBackend* FBackend;

 public:
  TApplication App;
};

// Records the framework's notifications, each as "<name> <event>".
template <typename TBase>
class TLogged : public TBase {
 public:
  TLogged(std::vector<std::string>& Log, std::string Label) : FLog(Log), FName(std::move(Label)) {}

  void MouseDown(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y) override {
    // A double click arrives as a MouseDown with ssDouble in Shift and is logged with a trailing "
    // double".
    Add("down " + std::to_string(X) + "," + std::to_string(Y) +
        ((Shift & ssDouble) != 0 ? " double" : ""));
    TBase::MouseDown(Button, Shift, X, Y);
  }
  void MouseUp(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y) override {
    Add("up " + std::to_string(X) + "," + std::to_string(Y));
    TBase::MouseUp(Button, Shift, X, Y);
  }
  void MouseMove(TShiftState Shift, std::int32_t X, std::int32_t Y) override {
    // Moves are frequent, so they are logged only when LogMoves is set, which keeps other tests'
    // logs short.
    if (LogMoves) Add("move " + std::to_string(X) + "," + std::to_string(Y));
    TBase::MouseMove(Shift, X, Y);
  }
  void MouseEnter() override {
    Add("enter");
    TBase::MouseEnter();
  }
  void MouseLeave() override {
    Add("leave");
    TBase::MouseLeave();
  }
  void Click() override {
    Add("click");
    TBase::Click();
  }
  void DblClick() override {
    Add("dblclick");
    TBase::DblClick();
  }

  bool LogMoves = false;

 protected:
  void Add(const std::string& Event) { FLog.push_back(FName + " " + Event); }

 private:
  // Held by reference, so the vector passed in must outlive the logged control.
  std::vector<std::string>& FLog;
  std::string FName;
};

}  // namespace dorv::ui::test

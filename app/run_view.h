#pragma once
// What the install sequence needs of the window. A RunView is used on the UI thread only; the
// worker reaches it through TUiRunView, which carries each operation over in issue order.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "app/run_summary.h"

namespace dorv {

class RunView {
 public:
  virtual ~RunView() = default;
  // The ticked state of the check box of catalogue row `row`.
  virtual bool IsSelected(std::size_t row) = 0;
  // Empty text clears the message line.
  virtual void ShowValidation(const std::wstring& text) = 0;
  virtual void ShowRunningPage() = 0;
  virtual void ShowStatus(const std::wstring& text) = 0;
  // The bar's minimum is 0; a value is clamped into 0..maximum, and a maximum below the value
  // lowers the value to it.
  virtual std::int32_t ProgressMaximum() = 0;
  virtual void SetProgressMaximum(std::int32_t maximum) = 0;
  virtual std::int32_t ProgressValue() = 0;
  virtual void SetProgressValue(std::int32_t value) = 0;
  virtual void EndRunningPage() = 0;
  // How the run went, before the finished page or the end of the program: the window tells the
  // user about failed steps and where the log is.
  virtual void ShowSummary(const TRunSummary& summary) = 0;
  virtual void ShowFinishedPage() = 0;
  virtual void EndProgram() = 0;
};

// The UI thread as other threads see it (the application object provides it).
class IUiThread {
 public:
  virtual ~IUiThread() = default;
  // Runs work on the UI thread after everything queued before it. False when the UI loop has
  // ended: the work will never run.
  virtual bool Queue(std::function<void()> work) = 0;
  // Runs work on the UI thread after everything queued before it, and waits for it. False,
  // without waiting, when the UI loop ended before the work could run.
  virtual bool Synchronize(const std::function<void()>& work) = 0;
};

// The progress bar's range rules, for views that keep the values themselves.
class TProgressRange {
 public:
  std::int32_t Maximum() const { return FMaximum; }
  std::int32_t Value() const { return FValue; }
  void SetMaximum(std::int32_t maximum);
  void SetValue(std::int32_t value);

 private:
  std::int32_t FMaximum = 100;
  std::int32_t FValue = 0;
};

// A RunView for the worker: writes are queued to the UI thread, reads wait there, so every read
// sees every write issued before it. Once the UI loop has ended nothing reaches the view, reads
// give false or 0, and UiGone tells the worker to stop.
class TUiRunView final : public RunView {
 public:
  TUiRunView(RunView& view, IUiThread& ui) : FView(view), FUi(ui) {}
  bool IsSelected(std::size_t row) override;
  void ShowValidation(const std::wstring& text) override;
  void ShowRunningPage() override;
  void ShowStatus(const std::wstring& text) override;
  std::int32_t ProgressMaximum() override;
  void SetProgressMaximum(std::int32_t maximum) override;
  std::int32_t ProgressValue() override;
  void SetProgressValue(std::int32_t value) override;
  void EndRunningPage() override;
  void ShowSummary(const TRunSummary& summary) override;
  void ShowFinishedPage() override;
  void EndProgram() override;
  // Any thread.
  bool UiGone() const { return FUiGone.load(); }

 private:
  void Post(std::function<void()> work);
  void Read(const std::function<void()>& work);

  RunView& FView;
  IUiThread& FUi;
  std::atomic<bool> FUiGone{false};
};

}  // namespace dorv

#pragma once
// The run view of a run without a window: every runtime ticked, the status and the progress
// kept, and the end of the program handed to the application.

#include <functional>
#include <string>

#include "app/run_view.h"

namespace dorv {

class TSilentRunView final : public RunView {
 public:
  explicit TSilentRunView(std::function<void()> endProgram) : FEndProgram(std::move(endProgram)) {}

  bool IsSelected(std::size_t) override { return true; }
  void ShowValidation(const std::wstring& text) override { FValidation = text; }
  void ShowRunningPage() override {}
  void ShowStatus(const std::wstring& text) override { FStatus = text; }
  std::int32_t ProgressMaximum() override { return FProgress.Maximum(); }
  void SetProgressMaximum(std::int32_t maximum) override { FProgress.SetMaximum(maximum); }
  std::int32_t ProgressValue() override { return FProgress.Value(); }
  void SetProgressValue(std::int32_t value) override { FProgress.SetValue(value); }
  void EndRunningPage() override {}
  // Without a window the run log and the exit code carry the outcome.
  void ShowSummary(const TRunSummary&) override {}
  // Without a window there is no finish button to wait on.
  void ShowFinishedPage() override { FEndProgram(); }
  void EndProgram() override { FEndProgram(); }

  const std::wstring& Status() const { return FStatus; }
  const std::wstring& Validation() const { return FValidation; }

 private:
  std::function<void()> FEndProgram;
  std::wstring FStatus;
  std::wstring FValidation;
  TProgressRange FProgress;
};

}  // namespace dorv

/*
 * Implements the progress range rules and the worker's view of the window. Each TUiRunView write
 * is queued to the UI thread as a lambda holding copies of its arguments, and each read waits on
 * the UI thread for the real view's answer. A failed queue or wait sets the UI-gone flag that the
 * install sequence polls to stop.
 */
#include "app/run_view.h"

namespace dorv {

void TProgressRange::SetMaximum(std::int32_t maximum) {
  // A negative maximum becomes 0, and the value follows a lowered maximum: value 8 with maximum 5
  // gives value 5.
  FMaximum = maximum < 0 ? 0 : maximum;
  if (FValue > FMaximum) FValue = FMaximum;
}

void TProgressRange::SetValue(std::int32_t value) {
  FValue = value < 0 ? 0 : (value > FMaximum ? FMaximum : value);
}

void TUiRunView::Post(std::function<void()> work) {
  if (!FUi.Queue(std::move(work))) FUiGone = true;
}

void TUiRunView::Read(const std::function<void()>& work) {
  // When Synchronize fails the work never ran, so the callers return their defaults, false or 0.
  if (!FUi.Synchronize(work)) FUiGone = true;
}

bool TUiRunView::IsSelected(std::size_t row) {
  bool selected = false;
  Read([&] { selected = FView.IsSelected(row); });
  return selected;
}

void TUiRunView::ShowValidation(const std::wstring& text) {
  Post([this, text] { FView.ShowValidation(text); });
}

void TUiRunView::ShowRunningPage() {
  Post([this] { FView.ShowRunningPage(); });
}

void TUiRunView::ShowStatus(const std::wstring& text) {
  Post([this, text] { FView.ShowStatus(text); });
}

std::int32_t TUiRunView::ProgressMaximum() {
  std::int32_t maximum = 0;
  Read([&] { maximum = FView.ProgressMaximum(); });
  return maximum;
}

void TUiRunView::SetProgressMaximum(std::int32_t maximum) {
  Post([this, maximum] { FView.SetProgressMaximum(maximum); });
}

std::int32_t TUiRunView::ProgressValue() {
  std::int32_t value = 0;
  Read([&] { value = FView.ProgressValue(); });
  return value;
}

void TUiRunView::SetProgressValue(std::int32_t value) {
  Post([this, value] { FView.SetProgressValue(value); });
}

void TUiRunView::EndRunningPage() {
  Post([this] { FView.EndRunningPage(); });
}

void TUiRunView::ShowSummary(const TRunSummary& summary) {
  Post([this, summary] { FView.ShowSummary(summary); });
}

void TUiRunView::ShowFinishedPage() {
  Post([this] { FView.ShowFinishedPage(); });
}

void TUiRunView::EndProgram() {
  Post([this] { FView.EndProgram(); });
}

}  // namespace dorv

#include "app/run_view.h"

namespace dorv {

void TProgressRange::SetMaximum(std::int32_t maximum) {
  FMaximum = maximum < 0 ? 0 : maximum;
  if (FValue > FMaximum) FValue = FMaximum;
}

void TProgressRange::SetValue(std::int32_t value) {
  FValue = value < 0 ? 0 : (value > FMaximum ? FMaximum : value);
}

bool TUiRunView::IsSelected(std::size_t row) {
  bool selected = false;
  FUi.Synchronize([&] { selected = FView.IsSelected(row); });
  return selected;
}

void TUiRunView::ShowValidation(const std::wstring& text) {
  FUi.Queue([this, text] { FView.ShowValidation(text); });
}

void TUiRunView::ShowRunningPage() {
  FUi.Queue([this] { FView.ShowRunningPage(); });
}

void TUiRunView::ShowStatus(const std::wstring& text) {
  FUi.Queue([this, text] { FView.ShowStatus(text); });
}

std::int32_t TUiRunView::ProgressMaximum() {
  std::int32_t maximum = 0;
  FUi.Synchronize([&] { maximum = FView.ProgressMaximum(); });
  return maximum;
}

void TUiRunView::SetProgressMaximum(std::int32_t maximum) {
  FUi.Queue([this, maximum] { FView.SetProgressMaximum(maximum); });
}

std::int32_t TUiRunView::ProgressValue() {
  std::int32_t value = 0;
  FUi.Synchronize([&] { value = FView.ProgressValue(); });
  return value;
}

void TUiRunView::SetProgressValue(std::int32_t value) {
  FUi.Queue([this, value] { FView.SetProgressValue(value); });
}

void TUiRunView::EndRunningPage() {
  FUi.Queue([this] { FView.EndRunningPage(); });
}

void TUiRunView::ShowFinishedPage() {
  FUi.Queue([this] { FView.ShowFinishedPage(); });
}

void TUiRunView::EndProgram() {
  FUi.Queue([this] { FView.EndProgram(); });
}

}  // namespace dorv

/*
 * Carries out the main window. The constructor builds every control from kFormLayout and hooks the
 * handlers by element name, and the RunView methods switch pages by showing and hiding those
 * controls. FByName maps names to controls for lookups, while FElements owns the controls in
 * creation order. FormCreate must run before any run starts, because it stores the actions that
 * every later handler calls. FRunning, set and cleared by the running page, decides whether a
 * close ends the program or cancels the run, and FCancelled makes the cancel happen only once.
 */
#include "window/dorv_form.h"

#include <algorithm>

#include "ui/win_control.h"

namespace dorv::window {

TDorv::TDorv(ui::TApplication& Application, const TFormPictures& Pictures, const TRunState& State)
    : ui::TForm(Application), FState(State) {
  Name = L"Dorv";
  SetBounds(0, 0, kFormWidth, kFormHeight);
  Position = ui::TPosition::poScreenCenter;
  Font().SetName(std::wstring(kFormFont.Name));
  Font().SetHeight(kFormFont.HeightPx);
  if (Application.MainForm == nullptr) Application.MainForm = this;

  std::vector<std::pair<const TElementDesc*, ui::TWinControl*>> tabbed;
  for (const TElementDesc& desc : kFormLayout) {
    auto control = MakeElement(desc, Pictures);
    // The parent is looked up among the elements already built, so a row must come after its
    // parent in the table; at() throws std::out_of_range for a parent it has not yet seen.
    ui::TWinControl* parent =
        desc.Parent.empty() ? this
                            : dynamic_cast<ui::TWinControl*>(FByName.at(std::wstring(desc.Parent)));
    control->SetParent(parent);
    // Only windowed controls whose row gives a TabOrder of 0 or more are collected; rows with -1
    // stay out of the tab order.
    if (auto* windowed = dynamic_cast<ui::TWinControl*>(control.get());
        windowed != nullptr && desc.TabOrder >= 0) {
      tabbed.emplace_back(&desc, windowed);
    }
    FByName.emplace(std::wstring(desc.Name), control.get());
    FElements.push_back(std::move(control));
  }
  // Ascending, so each takes its place after the lower ones already in the list.
  std::sort(tabbed.begin(), tabbed.end(),
            [](const auto& a, const auto& b) { return a.first->TabOrder < b.first->TabOrder; });
  // Each control takes its order among its own parent's windowed children. On the form, Btn_Close,
  // Btn_mi, Btn_Setup, Kulists and Btn_End are set in the order 0, 3, 4, 8 and 10, and the check
  // boxes inside Kulists take 0 to 7 among themselves.
  for (const auto& [desc, control] : tabbed) control->SetTabOrder(desc->TabOrder);

  // One handler serves the form's surface and the two pictures that cover most of it, so a press
  // on any of them calls BeginMove.
  const auto mouseDown = [this](ui::TControl&, ui::TMouseButton, ui::TShiftState, std::int32_t,
                                std::int32_t) { FormMouseDown(); };
  OnMouseDown = mouseDown;
  At(L"Pic_bg").OnMouseDown = mouseDown;
  At(L"Pic_Logo").OnMouseDown = mouseDown;
  At(L"Lab_diy").OnClick = [this](ui::TControl&) { Lab_diyClick(); };
  At(L"Lab_Back").OnClick = [this](ui::TControl&) { Lab_BackClick(); };
  At(L"Btn_Setup").OnClick = [this](ui::TControl&) { Btn_SetupClick(); };
  At(L"Btn_End").OnClick = [this](ui::TControl&) { Btn_EndClick(); };
  At(L"Btn_Close").OnClick = [this](ui::TControl&) { Btn_CloseClick(); };
  At(L"Btn_mi").OnClick = [this](ui::TControl&) { Btn_miClick(); };
  OnCloseQuery = [this](ui::TForm&, bool& canClose) { CloseQuery(canClose); };
}

TDorv::~TDorv() {
  // The elements go before the form; the children before their parents.
  while (!FElements.empty()) FElements.pop_back();
  if (OwnerApplication().MainForm == this) OwnerApplication().MainForm = nullptr;
}

ui::TControl* TDorv::Element(std::wstring_view ElementName) const {
  const auto found = FByName.find(ElementName);
  return found == FByName.end() ? nullptr : found->second;
}

// Unlike Element, this has no not-found result, so callers pass only names that kFormLayout holds.
ui::TControl& TDorv::At(std::wstring_view ElementName) const {
  return *FByName.find(ElementName)->second;
}

std::vector<std::wstring> TDorv::ShowingElements() const {
  std::vector<std::wstring> names;
  for (const auto& control : FElements) {
    bool shown = control->Visible();
    // The walk stops at the form, so the form's own visibility is not counted. A control shows
    // only if it and every parent below the form are visible: Cb_vc2008 is visible in the table,
    // but it is left out while Kulists is hidden.
    for (const ui::TControl* parent = control->Parent(); shown && parent != this;
         parent = parent->Parent()) {
      shown = parent->Visible();
    }
    if (shown) names.push_back(control->Name);
  }
  return names;
}

void TDorv::FormCreate(TDorvActions Actions) {
  // Stored first, because Startup below and every later handler go through FActions.
  FActions = std::move(Actions);
  SetText(OwnerApplication().Title());
  // Startup fixes the run state, so FState.IsEnglish is read only after this call.
  const TStartMode mode = FActions.Startup();
  // In every start mode, also when the window is never shown.
  if (OwnerApplication().FontFamilyInstalled(std::wstring(kPreferredFamily))) ApplyFonts();
  if (FState.IsEnglish) ApplyEnglishTexts();
  switch (mode) {
    case TStartMode::WaitForUser:
      break;
    case TStartMode::StartNow:
      FActions.StartRun();
      break;
    case TStartMode::StartHidden:
      // Set before StartRun so the application does not show the main form for a hidden run.
      OwnerApplication().ShowMainForm = false;
      FActions.StartRun();
      break;
  }
}

void TDorv::FormDestroy() {
  // FDestroyed keeps Shutdown to one call even when the handler runs twice; a Shutdown that is not
  // set is skipped.
  if (FDestroyed) return;
  FDestroyed = true;
  if (FActions.Shutdown) FActions.Shutdown();
}

void TDorv::ApplyFonts() {
  for (const TElementDesc& desc : kFormLayout) UsePreferredFamily(At(desc.Name), desc.Kind);
}

void TDorv::ApplyEnglishTexts() {
  for (const TElementDesc& desc : kFormLayout) {
    // Rows with no English text, such as Lab_kuinfo, keep the text they were built with.
    if (!desc.EnglishText.empty()) At(desc.Name).SetText(std::wstring(desc.EnglishText));
  }
}

void TDorv::FormMouseDown() {
  BeginMove();
}

// Switches to the custom page: the logo and Lab_diy give way to the check box list and Lab_Back.
// Lab_BackClick undoes exactly these four steps.
void TDorv::Lab_diyClick() {
  At(L"Pic_Logo").Hide();
  At(L"Kulists").Show();
  At(L"Lab_Back").Show();
  At(L"Lab_diy").Hide();
}

void TDorv::Lab_BackClick() {
  At(L"Lab_Back").Hide();
  At(L"Pic_Logo").Show();
  At(L"Kulists").Hide();
  At(L"Lab_diy").Show();
}

void TDorv::Btn_SetupClick() {
  FActions.StartRun();
}

void TDorv::CloseQuery(bool& CanClose) {
  // When no run is going on, CanClose is left as the form set it, and the close goes ahead.
  if (!FRunning) return;
  // The run ends the program once its running step is done and it has cleaned up; until then
  // the window is gone but the loop goes on.
  CanClose = false;
  Hide();
  // A second close during the run hides the window again but does not cancel the run twice.
  if (FCancelled) return;
  FCancelled = true;
  if (FActions.CancelRun) FActions.CancelRun();
}

bool TDorv::IsSelected(std::size_t Row) {
  // Rows index kRowCheckBoxes in catalogue order, which differs from the table's creation order; a
  // row of 8 or more reads as not selected.
  return Row < kRowCheckBoxes.size() && IsChecked(At(kRowCheckBoxes[Row]));
}

void TDorv::ShowValidation(const std::wstring& Text) {
  At(L"Lab_error").SetText(Text);
}

void TDorv::ShowRunningPage() {
  // Set first so that a close from here on takes the cancel path in CloseQuery.
  FRunning = true;
  At(L"Pic_Logo").Show();
  for (const wchar_t* name : {L"Kulists", L"Lab_Back", L"Lab_diy", L"Lab_kuinfo", L"Btn_Setup"})
    At(name).Hide();
  At(L"Lab_Run").Show();
  At(L"Pro_Run").Show();
  if (FState.HideTitle) At(L"Lab_title").Hide();
}

void TDorv::ShowStatus(const std::wstring& Text) {
  At(L"Lab_Run").SetText(Text);
}

std::int32_t TDorv::ProgressMaximum() {
  return window::ProgressMaximum(At(L"Pro_Run"));
}

void TDorv::SetProgressMaximum(std::int32_t Maximum) {
  window::SetProgressMaximum(At(L"Pro_Run"), Maximum);
}

std::int32_t TDorv::ProgressValue() {
  return window::ProgressValue(At(L"Pro_Run"));
}

void TDorv::SetProgressValue(std::int32_t Value) {
  window::SetProgressValue(At(L"Pro_Run"), Value);
}

void TDorv::EndRunningPage() {
  // From here a close ends the program in the usual way again.
  FRunning = false;
  At(L"Lab_Run").Hide();
  At(L"Pro_Run").Hide();
}

void TDorv::ShowSummary(const TRunSummary& Summary) {
  // Nothing is shown for a cancelled run, or for one with no failed step and no ending error. For
  // example, 2 failed steps of 8 in English give "2 of 8 steps failed.", followed by " Log: " and
  // the path when LogPath is not empty.
  if (Summary.Cancelled || (Summary.StepsFailed == 0 && !Summary.EndedOnError)) return;
  const bool english = FState.IsEnglish;
  std::wstring text;
  if (Summary.EndedOnError) {
    text = english ? L"The installation stopped on an error." : L"安装因错误中止。";
  } else {
    const std::wstring count = std::to_wstring(Summary.StepsFailed);
    text = english ? count + L" of " + std::to_wstring(Summary.StepsRun) + L" steps failed."
                   : L"有 " + count + L" 个安装步骤失败。";
  }
  if (!Summary.LogPath.empty()) text += (english ? L" Log: " : L"日志：") + Summary.LogPath;
  ShowValidation(text);
}

void TDorv::ShowFinishedPage() {
  // A window closed during the run has nobody left to press the finish button.
  if (FCancelled) {
    EndProgram();
    return;
  }
  // Btn_End has the same bounds as Btn_Setup, which the running page hid; its click closes the
  // window.
  At(L"Btn_End").Show();
}

void TDorv::EndProgram() {
  OwnerApplication().Terminate();
}

}  // namespace dorv::window

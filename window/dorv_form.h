#pragma once
// The main window, TDorv: built from the layout table, with its four pages (main, custom, running,
// finished), its handlers, and the run view of the install run carried out on its controls.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/run_state.h"
#include "app/run_view.h"
#include "ui/application.h"
#include "ui/form.h"
#include "window/form_elements.h"

namespace dorv::window {

// What the window asks of the install run.
struct TDorvActions {
  // Fixes the run state; gives the start mode.
  std::function<TStartMode()> Startup;
  // The install button's action.
  std::function<void()> StartRun;
  // The window was closed while the run goes on: no further step, then the run's own end.
  std::function<void()> CancelRun;
  // The end-of-program clean-up.
  std::function<void()> Shutdown;
};

class TDorv final : public ui::TForm, public RunView {
 public:
  // Builds every element of the layout; State is the run state Startup will fix.
  TDorv(ui::TApplication& Application, const TFormPictures& Pictures, const TRunState& State);
  ~TDorv() override;

  // The creation handler: caption, Startup, fonts and texts, then the start mode's action.
  void FormCreate(TDorvActions Actions);
  // The destruction handler: the end-of-program clean-up, once.
  void FormDestroy();
  // Any mouse button on the window's own surface, the background or the logo.
  void FormMouseDown();

  void Lab_diyClick();
  void Lab_BackClick();
  void Btn_SetupClick();
  void Btn_EndClick() { Close(); }
  void Btn_CloseClick() { Close(); }
  void Btn_miClick() { Minimize(); }

  // The element of that name (nullptr when the layout has none).
  ui::TControl* Element(std::wstring_view ElementName) const;
  // Names of the elements that show, in creation order.
  std::vector<std::wstring> ShowingElements() const;
  // The window was closed while the run went on.
  bool Cancelled() const { return FCancelled; }

  // RunView, on the window's thread.
  bool IsSelected(std::size_t Row) override;
  void ShowValidation(const std::wstring& Text) override;
  void ShowRunningPage() override;
  void ShowStatus(const std::wstring& Text) override;
  std::int32_t ProgressMaximum() override;
  void SetProgressMaximum(std::int32_t Maximum) override;
  std::int32_t ProgressValue() override;
  void SetProgressValue(std::int32_t Value) override;
  void EndRunningPage() override;
  // Failed steps or an error that ended the run show in the message line, with the log's path.
  void ShowSummary(const TRunSummary& Summary) override;
  void ShowFinishedPage() override;
  void EndProgram() override;

 private:
  void ApplyFonts();
  void ApplyEnglishTexts();
  void CloseQuery(bool& CanClose);
  ui::TControl& At(std::wstring_view ElementName) const;

  const TRunState& FState;
  TDorvActions FActions;
  // In creation order; children are destroyed before their parents.
  std::vector<std::unique_ptr<ui::TControl>> FElements;
  std::map<std::wstring, ui::TControl*, std::less<>> FByName;
  bool FRunning = false;
  bool FCancelled = false;
  bool FDestroyed = false;
};

}  // namespace dorv::window

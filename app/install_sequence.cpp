#include "app/install_sequence.h"

#include "app/runtime_catalogue.h"
#include "deploy/directx_deployment.h"
#include "deploy/folder_deployment.h"
#include "payload/unpack_payload.h"

namespace dorv {
namespace {

constexpr std::int32_t kWaitUntilEnd = -1;
constexpr std::uint16_t kHidden = 0;  // SW_HIDE

std::wstring Text(bool english, std::wstring_view en, std::wstring_view zh) {
  return std::wstring(english ? en : zh);
}

}  // namespace

TInstallSequence::TInstallSequence(TRunState& state, TInstallHost& host, RunView& view,
                                   IUiThread& ui)
    : FState(state), FHost(host), FView(view), FUi(ui), FWorkerView(view, ui) {}

void TInstallSequence::StartRun() {
  FView.ShowValidation(L"");
  std::int32_t count = 0;
  for (std::size_t row = 0; row < RuntimeCatalogue().size(); ++row) {
    if (FView.IsSelected(row)) ++count;
  }
  FState.SelectedCount = count;
  if (count < 1) {
    FView.ShowValidation(FState.IsEnglish ? L"Please select a runtime to reinstall."
                                          : L"请选择一款运行库再继续！");
    return;
  }
  FView.ShowValidation(L"");
  FView.ShowRunningPage();
  FStarted = true;
  FHost.StartThread([this] {
    FCompleted = Execute();
    FUi.Queue([this] { InstallingTerminate(); });
  });
}

bool TInstallSequence::Execute() {
  try {
    RunInstall();
    return true;
  } catch (...) {
    return false;  // nothing is shown; the termination handler runs as usual
  }
}

void TInstallSequence::RunInstall() {
  FWorkerView.ShowStatus(
      Text(FState.IsEnglish, L"Unzipping the file, Please wait...", L"正在提取资源,请稍候..."));
  FHost.UnpackPayload(
      [this](bool total, std::int64_t value) { return UnpackProgress(total, value); });
  FWorkerView.SetProgressMaximum(FState.SelectedCount);
  FWorkerView.SetProgressValue(1);

  TSetupStateHost guardHost{FHost.Environment, FHost.Files, FHost.Probes, FHost.Registry,
                            FHost.Modules};
  if (TSetupStateGuard::Applies(FState.Unattended, guardHost)) FGuard.Lift(FHost.Registry);

  const auto& catalogue = RuntimeCatalogue();
  for (std::size_t row = 0; row < catalogue.size(); ++row) {
    if (!FWorkerView.IsSelected(row)) continue;
    const TRuntimeEntry& entry = catalogue[row];
    RunPart(entry.X86, false);
    if (entry.X64 && FHost.Probes.IsWindows64()) {
      FHost.Probes.DisableFsRedirection();
      RunPart(*entry.X64, true);
      FHost.Probes.RevertFsRedirection();
    }
    FWorkerView.SetProgressValue(FWorkerView.ProgressValue() + 1);
  }
  FWorkerView.SetProgressValue(FWorkerView.ProgressMaximum());
  FHost.Files.Remove(EnginePath(FHost.Environment));
}

void TInstallSequence::RunPart(const TRuntimePart& part, bool x64) {
  FWorkerView.ShowStatus(Text(FState.IsEnglish, part.StatusEnglish, part.StatusChinese));
  TDeployHost deployHost{FHost.Environment, FHost.Files, FHost.Processes};
  for (const TInstallStep& step : part.Steps) {
    switch (step.Kind) {
      case TStepKind::Package:
      case TStepKind::Setup:
        FHost.Processes.RunCommand(StepCommandLine(step, FState.UnpackRoot), kWaitUntilEnd,
                                   kHidden);
        break;
      case TStepKind::FolderDeployment:
        DeployFolderFiles(deployHost, FState.UnpackRoot + std::wstring(step.Path),
                          std::wstring(step.Argument), true);
        break;
      case TStepKind::DirectXDeployment:
        if (x64) {
          DeployDirectXX64(deployHost, FState.UnpackRoot + std::wstring(step.Path));
        } else {
          DeployDirectXX86(deployHost, FState.UnpackRoot + std::wstring(step.Path));
        }
        break;
    }
  }
  DeletePartFolder(part.Folder);
}

void TInstallSequence::DeletePartFolder(std::wstring_view folder) {
  if (!FHost.Files.DeleteFolderTree(FState.UnpackRoot + std::wstring(folder))) {
    FHost.Processes.RunCommand(FallbackDeleteCommand(folder, FState.UnpackRoot), kWaitUntilEnd,
                               kHidden);
  }
}

std::int32_t TInstallSequence::UnpackProgress(bool total, std::int64_t value) {
  // The bar takes the low 32 bits of the byte count.
  const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(value & 0xFFFFFFFF));
  if (total) {
    FWorkerView.SetProgressMaximum(low);
  } else {
    FWorkerView.SetProgressValue(low);
  }
  return 0;
}

void TInstallSequence::InstallingTerminate() {
  FView.EndRunningPage();
  if (FGuard.SetupStateLifted()) FGuard.Restore(FHost.Registry);
  if (FState.DeleteSelf) {
    FHost.Processes.RunCommand(L"cmd /c ping 127.0.0.1 & del /f /q \"" + FHost.ProgramPath + L"\"",
                               0, kHidden);
  }
  if (FState.ShowFinishButton) {
    FView.ShowFinishedPage();
  } else {
    FView.EndProgram();
  }
}

void TInstallSequence::Shutdown() {
  FHost.Files.Remove(EnginePath(FHost.Environment));
  FHost.Files.DeleteFolderTree(FState.UnpackRoot);
}

}  // namespace dorv

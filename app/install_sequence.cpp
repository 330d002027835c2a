/*
 * Drives one install run. StartRun checks the ticked rows on the UI thread, opens the log and
 * starts a worker whose body (Execute, then RunInstall) unpacks the payload and runs each ticked
 * catalogue row through the step recorder: first its x86 part, then its x64 part on 64-bit
 * Windows. The worker reaches the window only through TUiRunView, and it checks Stopping before
 * each new step. When the body returns it queues InstallingTerminate, whose FinishRun restores a
 * lifted setup state, schedules self-deletion and turns the step tally into the summary and exit
 * code. EndRun covers a handler that never ran.
 */
#include "app/install_sequence.h"

#include <cstring>
#include <cwchar>
#include <exception>

#include "app/runtime_catalogue.h"
#include "deploy/directx_deployment.h"
#include "deploy/folder_deployment.h"
#include "payload/unpack_payload.h"
#include "platform/registry_access.h"
#include "platform/result_codes.h"

namespace dorv {
namespace {

constexpr std::uint16_t kHidden = 0;  // SW_HIDE

// Picks the English or the Chinese text by the run's language flag.
std::wstring Text(bool english, std::wstring_view en, std::wstring_view zh) {
  return std::wstring(english ? en : zh);
}

std::wstring YesNo(bool value) {
  return value ? L"yes" : L"no";
}

// Pads to at least four upper-case hex digits: 0x0409 gives "0x0409" and 0x804 gives "0x0804".
std::wstring Hex4(std::uint32_t value) {
  wchar_t text[16];
  std::swprintf(text, 16, L"0x%04X", static_cast<unsigned>(value));
  return text;
}

// One log phrase for the start mode and the run flags. For example, StartHidden with no finish
// button, no self-deletion and unattended gives "no window, the run starts at once; ends after the
// run; deletes itself: no; unattended: yes".
std::wstring RunModeText(TStartMode mode, const TRunState& state) {
  std::wstring text;
  switch (mode) {
    case TStartMode::WaitForUser:
      text = L"window, the user starts the run";
      break;
    case TStartMode::StartNow:
      text = L"window, the run starts at once";
      break;
    case TStartMode::StartHidden:
      text = L"no window, the run starts at once";
      break;
  }
  text += state.ShowFinishButton ? L"; finish button after the run" : L"; ends after the run";
  return text + L"; deletes itself: " + YesNo(state.DeleteSelf) + L"; unattended: " +
         YesNo(state.Unattended);
}

// Reads a value under HKLM\SYSTEM\Setup for the log. A -1 from ReadRegInteger is ambiguous here,
// so it is followed by a type check: no type means the value is missing, a DWORD means a real -1,
// and any other type is reported with its type number.
std::wstring SetupValueText(IRegistry& registry, const std::wstring& name) {
  const std::wstring key = L"SYSTEM\\Setup";
  const std::int32_t value =
      registry.ReadRegInteger(TRegistryRoot::LocalMachine, key, name, kKeyAllAccess);
  if (value != -1) return std::to_wstring(value);
  const auto type = registry.RegValueType(TRegistryRoot::LocalMachine, key, name, kKeyAllAccess);
  if (!type) return L"missing";
  return *type == kRegDword ? L"-1" : L"not a number (type " + std::to_wstring(*type) + L")";
}

}  // namespace

TInstallSequence::TInstallSequence(TRunState& state, TInstallHost& host, RunView& view,
                                   IUiThread& ui)
    : FState(state),
      FHost(host),
      FView(view),
      FUi(ui),
      FWorkerView(view, ui),
      FLog(host.LogFile, host.Clock),
      FSteps(host.Processes, host.Files, host.Clock, FLog, [this] { return Stopping(); }) {}

// On the UI thread. The tick count is stored in the run state before the worker exists, because
// the worker only reads it. With nothing ticked, a message is shown and nothing starts, so
// FStarted stays false and ExitCode gives kExitSuccess.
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
  // Set only after validation passed, so EndRun and ExitCode deal only with runs that began.
  FStarted = true;
  // A log that cannot be written leaves the run as it is.
  FLog.Open(FState.LogPath.empty()
                ? DefaultLogPath(FHost.Environment.Variable(L"temp"), FHost.Clock.LocalTime())
                : FState.LogPath);
  // Set before the thread starts, so an EndRun that comes before the body begins still sees a
  // running worker and waits for it.
  FWorkerRunning = true;
  FHost.StartThread([this] {
    // Both results are written before the termination is queued, and InstallingTerminate and
    // FinishRun read them only afterwards.
    FCompleted = Execute();
    FCancelled = Stopping();
    // The termination goes in the queue before the end is signalled: past the signal the
    // objects this body uses may be gone.
    FUi.Queue([this] { InstallingTerminate(); });
    std::lock_guard lock(FWorkerMutex);
    // Clearing the flag under the mutex and notifying is what wakes EndRun's wait.
    FWorkerRunning = false;
    FWorkerEnded.notify_all();
  });
}

// Turns any exception from the sequence into a log line and false. FinishRun counts that as ended
// on error unless a cancel was requested. The text of what() is widened byte by byte, without
// decoding.
bool TInstallSequence::Execute() {
  try {
    RunInstall();
    return true;
  } catch (const std::exception& error) {
    FLog.Line(L"The run ended on an error: " +
              std::wstring(error.what(), error.what() + std::strlen(error.what())));
  } catch (...) {
    FLog.Line(L"The run ended on an error.");
  }
  return false;  // nothing is shown; the termination handler runs as usual
}

// True after Cancel, or once a call to the UI thread failed. The loops check it before each new
// step, so a step already running finishes.
bool TInstallSequence::Stopping() const {
  return FCancelRequested.load() || FWorkerView.UiGone();
}

// The first lines of every log. An empty product name or user name is logged as a placeholder, so
// each line keeps its shape.
void TInstallSequence::LogHeader() {
  FLog.Line(L"Dorv " + FHost.Facts.Version + L" run log, started " +
            FormatDateTime(FHost.Clock.LocalTime()));
  FLog.Line(L"Command line: " + JoinArguments(FHost.ProgramPath, FHost.Facts.Arguments));
  FLog.Line(L"Run mode: " + RunModeText(FHost.Facts.Mode, FState));
  const std::wstring product = GetWindowsProductName(FHost.Environment.Variable(L"SystemDrive"),
                                                     FHost.Files, FHost.Registry, FHost.Modules);
  FLog.Line(L"Windows: 64-bit: " + YesNo(FHost.Probes.IsWindows64()) + L"; major version: " +
            std::to_wstring(FHost.Probes.GetOsMajorVersion()) + L"; product name: " +
            (product.empty() ? L"(none found)" : product) + L"; pre-installation environment: " +
            YesNo(FHost.Probes.IsPeEnvironment()));
  const std::wstring user = FHost.Environment.Variable(L"username");
  FLog.Line(L"Account: " + (user.empty() ? L"(not set)" : user) + L"; locale: " +
            Hex4(FHost.Facts.ThreadLocale) + (FState.IsEnglish ? L" (English)" : L" (Chinese)"));
  FLog.Line(L"Runtimes ticked: " + std::to_wstring(FState.SelectedCount) + L"; unpack folder: " +
            FState.UnpackRoot);
}

// Logs both setup flags under a label; a value that is not there reads "missing".
void TInstallSequence::LogSetupState(std::wstring_view when) {
  FLog.Line(std::wstring(when) + L": OOBEInProgress " +
            SetupValueText(FHost.Registry, L"OOBEInProgress") + L", SystemSetupInProgress " +
            SetupValueText(FHost.Registry, L"SystemSetupInProgress"));
}

// Runs on the worker; any exception leaves through Execute.
void TInstallSequence::RunInstall() {
  LogHeader();
  FWorkerView.ShowStatus(
      Text(FState.IsEnglish, L"Unzipping the file, Please wait...", L"正在提取资源,请稍候..."));
  // The unpack time is measured around the engine call. The byte count logged is the last total
  // reported through UnpackProgress.
  const std::uint64_t unpackStart = FHost.Clock.Milliseconds();
  FHost.UnpackPayload(
      [this](bool total, std::int64_t value) { return UnpackProgress(total, value); });
  FLog.Line(L"Unpacked " + std::to_wstring(FUnpackBytes) + L" bytes in " +
            FormatDuration(FHost.Clock.Milliseconds() - unpackStart));
  // The same bar now counts ticked runtimes instead of bytes, starting at 1.
  FWorkerView.SetProgressMaximum(FState.SelectedCount);
  FWorkerView.SetProgressValue(1);

  TSetupStateHost guardHost{FHost.Environment, FHost.Files, FHost.Probes, FHost.Registry,
                            FHost.Modules};
  // The setup state is lifted only when the guard applies and no stop is pending. FinishRun
  // restores it on success, error and cancel alike.
  if (!Stopping() && TSetupStateGuard::Applies(FState.Unattended, guardHost)) {
    LogSetupState(L"Setup state before lifting");
    FGuard.Lift(FHost.Registry);
    LogSetupState(L"Setup state lifted");
  }

  const auto& catalogue = RuntimeCatalogue();
  // Rows run in catalogue order, and the tick is read again through the UI thread.
  for (std::size_t row = 0; row < catalogue.size() && !Stopping(); ++row) {
    if (!FWorkerView.IsSelected(row)) continue;
    const TRuntimeEntry& entry = catalogue[row];
    FLog.Line(L"== " + std::wstring(entry.Caption));
    RunPart(entry.X86, false);
    // The x64 part runs only when the row has one, no stop is pending and Windows is 64-bit.
    // Redirection is off just for that part.
    if (entry.X64 && !Stopping() && FHost.Probes.IsWindows64()) {
      FHost.Probes.DisableFsRedirection();
      RunPart(*entry.X64, true);
      FHost.Probes.RevertFsRedirection();
    }
    FWorkerView.SetProgressValue(FWorkerView.ProgressValue() + 1);
  }
  // On a cancel the engine file is left in place; Shutdown removes it.
  if (Stopping()) {
    FLog.Line(L"Cancelled: no further step was started.");
    return;
  }
  FWorkerView.SetProgressValue(FWorkerView.ProgressMaximum());
  FHost.Files.Remove(EnginePath(FHost.Environment));
}

// Shows the part's status in the chosen language but logs it in English. Steps run in their listed
// order. A stop skips the remaining steps and keeps the part's folder, which Shutdown's removal of
// the whole unpack root covers.
void TInstallSequence::RunPart(const TRuntimePart& part, bool x64) {
  const std::wstring status = Text(FState.IsEnglish, part.StatusEnglish, part.StatusChinese);
  FWorkerView.ShowStatus(status);
  FLog.Line(std::wstring(part.StatusEnglish));
  // The deployment's copies and commands pass through the recorder.
  TDeployHost deployHost{FHost.Environment, FSteps, FSteps};
  for (const TInstallStep& step : part.Steps) {
    if (Stopping()) return;
    switch (step.Kind) {
      case TStepKind::Package:
        // Package and Setup steps become command lines built from the unpack root and the step's
        // path (see StepCommandLine).
        FSteps.RunInstaller(TCommandKind::Package, StepCommandLine(step, FState.UnpackRoot));
        break;
      case TStepKind::Setup:
        FSteps.RunInstaller(TCommandKind::Setup, StepCommandLine(step, FState.UnpackRoot));
        break;
      case TStepKind::FolderDeployment:
        // Copies the files matching the step's Argument pattern from the part's folder.
        DeployFolderFiles(deployHost, FState.UnpackRoot + std::wstring(step.Path),
                          std::wstring(step.Argument), true);
        break;
      case TStepKind::DirectXDeployment:
        // Both parts of a DirectX row share one path; only the x64 flag picks which deployment
        // runs.
        if (x64) {
          DeployDirectXX64(deployHost, FState.UnpackRoot + std::wstring(step.Path));
        } else {
          DeployDirectXX86(deployHost, FState.UnpackRoot + std::wstring(step.Path));
        }
        break;
    }
  }
  if (!Stopping()) DeletePartFolder(part.Folder);
}

// Deletes the part's unpacked folder. If the file-system deletion fails, an rd command is run
// through the step recorder instead.
void TInstallSequence::DeletePartFolder(std::wstring_view folder) {
  if (!FHost.Files.DeleteFolderTree(FState.UnpackRoot + std::wstring(folder))) {
    FSteps.Run(TCommandKind::FallbackDelete, FallbackDeleteCommand(folder, FState.UnpackRoot));
  }
}

std::int32_t TInstallSequence::UnpackProgress(bool total, std::int64_t value) {
  if (Stopping()) return kAbort;  // the engine stops extracting
  // The bar takes the low 32 bits of the byte count.
  const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(value & 0xFFFFFFFF));
  if (total) {
    FUnpackBytes = value;
    FWorkerView.SetProgressMaximum(low);
  } else {
    FWorkerView.SetProgressValue(low);
  }
  return 0;
}

// Queued by the worker and run on the UI thread. FinishRun must come before ShowSummary because it
// fills the summary. A cancelled run ends the program even when a finish page is wanted.
void TInstallSequence::InstallingTerminate() {
  FView.EndRunningPage();
  FinishRun();
  FView.ShowSummary(FSummary);
  if (FState.ShowFinishButton && !FSummary.Cancelled) {
    FView.ShowFinishedPage();
  } else {
    FView.EndProgram();
  }
}

void TInstallSequence::FinishRun() {
  // Runs once, from the termination handler or from EndRun, whichever comes first; both are on the
  // UI thread.
  if (FRunFinished) return;
  FRunFinished = true;
  if (FGuard.SetupStateLifted()) {
    FGuard.Restore(FHost.Registry);
    LogSetupState(L"Setup state restored");
  }
  if (FState.DeleteSelf) {
    // The ping runs before the del, giving the program time to exit before its file is removed.
    // The & makes del run whatever ping returns.
    const TCommandResult deletion = FHost.Processes.RunCommand(
        L"cmd /c ping 127.0.0.1 & del /f /q \"" + FHost.ProgramPath + L"\"", 0, kHidden);
    FLog.Line(deletion.Started ? L"Self-deletion scheduled."
                               : L"Self-deletion could not be scheduled (system error " +
                                     std::to_wstring(deletion.StartError) + L").");
  }
  const TStepTally& tally = FSteps.Tally();
  FSummary.StepsRun = tally.StepsRun;
  FSummary.StepsFailed = tally.StepsFailed;
  FSummary.RestartNeeded = tally.RestartNeeded;
  FSummary.Cancelled = FCancelled;
  // An error during a cancel counts as a cancel: EndedOnError needs both an unfinished run and no
  // cancel.
  FSummary.EndedOnError = !FCompleted && !FCancelled;
  FSummary.LogPath = FLog.Path();
  // A cancel outranks a failure, which outranks a needed restart.
  FSummary.ExitCode = RunExitCode(FSummary);
  FLog.Line(L"Summary: " + std::to_wstring(FSummary.StepsRun) + L" steps run, " +
            std::to_wstring(FSummary.StepsFailed) + L" failed; restart needed: " +
            YesNo(FSummary.RestartNeeded) + L"; cancelled: " + YesNo(FSummary.Cancelled) +
            L"; ended on an error: " + YesNo(FSummary.EndedOnError));
  FLog.Line(L"Exit code: " + std::to_wstring(FSummary.ExitCode));
}

void TInstallSequence::Cancel() {
  // The exchange lets only the first request write a log line; later requests from any thread
  // return at once.
  if (FCancelRequested.exchange(true)) return;
  FLog.Line(L"Cancel requested: the running step is let finish, no further step starts.");
}

void TInstallSequence::EndRun() {
  // Nothing to wait for or finish when StartRun never got past validation.
  if (!FStarted) return;
  std::unique_lock lock(FWorkerMutex);
  if (FWorkerRunning) {
    // The mutex is not held while the cancel is requested and logged.
    lock.unlock();
    // A run whose termination handler already ran is over: its worker is only signalling its
    // end, and a cancel request would land in the log after the exit code.
    if (!FRunFinished) Cancel();
    lock.lock();
    // The predicate also covers a worker that ended between the check and the wait, and it guards
    // against spurious wake-ups.
    FWorkerEnded.wait(lock, [this] { return !FWorkerRunning; });
  }
  lock.unlock();
  // Does the work of a termination handler that never ran. After a handler did run, it returns at
  // once.
  FinishRun();
}

std::int32_t TInstallSequence::ExitCode() const {
  // With no run started, nothing was tried, so success.
  return FStarted ? FSummary.ExitCode : kExitSuccess;
}

void TInstallSequence::Shutdown() {
  FHost.Files.Remove(EnginePath(FHost.Environment));
  // Removes whatever is left of the unpack root, including the folders of parts that a stop left
  // behind.
  FHost.Files.DeleteFolderTree(FState.UnpackRoot);
}

}  // namespace dorv

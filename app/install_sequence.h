#pragma once
// The install run: StartRun on the UI thread, the Tinstalling worker that unpacks the payload and
// installs every ticked runtime in catalogue order, and the termination handler. Every step's
// result goes to the run log and into the run's summary and exit code.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/run_log.h"
#include "app/run_state.h"
#include "app/run_summary.h"
#include "app/run_view.h"
#include "app/runtime_catalogue.h"
#include "app/setup_state_guard.h"
#include "app/step_recorder.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/log_file.h"

namespace dorv {

// The engine's progress report: total (true) or completed (false), in bytes; 0 goes on.
using TUnpackProgress = std::function<std::int32_t(bool total, std::int64_t value)>;

// What the run log tells about the invocation.
struct TRunFacts {
  std::wstring Version;
  std::vector<std::wstring> Arguments;
  std::uint32_t ThreadLocale = 0x0409;
  TStartMode Mode = TStartMode::WaitForUser;
};

struct TInstallHost {
  const IEnvironment& Environment;
  IFileSystem& Files;
  IProcesses& Processes;
  ISystemProbes& Probes;
  IRegistry& Registry;
  IModuleStrings& Modules;
  IClock& Clock;
  ILogFile& LogFile;
  // Unpacks the payload into the unpack root, reporting progress; throws on failure.
  std::function<void(const TUnpackProgress& progress)> UnpackPayload;
  // Starts the worker's body on a thread of its own; the caller joins it after EndRun.
  std::function<void(std::function<void()> body)> StartThread;
  std::wstring ProgramPath;
  TRunFacts Facts;
};

class TInstallSequence {
 public:
  TInstallSequence(TRunState& state, TInstallHost& host, RunView& view, IUiThread& ui);

  // The install button's action, on the UI thread.
  void StartRun();
  // The worker's body: the sequence, and whether it ran to its end (false: an error ended it).
  bool Execute();
  // The sequence itself; an error it does not handle ends it with an exception.
  void RunInstall();
  std::int32_t UnpackProgress(bool total, std::int64_t value);
  // On the UI thread once the worker's body has returned.
  void InstallingTerminate();
  // A request to stop the run, from any thread: no further step starts, the one running is let
  // finish; the termination handler then cleans up and ends the program with kExitCancelled.
  void Cancel();
  // On the UI thread after its loop has ended: stops a worker that still runs, waits for its
  // body to return and does whatever the termination handler did not get to.
  void EndRun();
  // End-of-program clean-up: the engine file and the unpack root.
  void Shutdown();

  // True once the worker ran the sequence to its end.
  bool Completed() const { return FCompleted; }
  bool Started() const { return FStarted; }
  const TSetupStateGuard& Guard() const { return FGuard; }
  // Complete once the termination handler or EndRun has run.
  const TRunSummary& Summary() const { return FSummary; }
  // The process exit code: kExitSuccess when no run was started.
  std::int32_t ExitCode() const;

 private:
  bool Stopping() const;
  void RunPart(const TRuntimePart& part, bool x64);
  void DeletePartFolder(std::wstring_view folder);
  void LogHeader();
  void LogSetupState(std::wstring_view when);
  // Restores the setup state, schedules the self-deletion and sums the run up; once.
  void FinishRun();

  TRunState& FState;
  TInstallHost& FHost;
  RunView& FView;  // on the UI thread
  IUiThread& FUi;
  TUiRunView FWorkerView;  // the same view, from the worker
  TSetupStateGuard FGuard;
  TRunLog FLog;
  TStepRecorder FSteps;
  bool FStarted = false;
  bool FCompleted = false;
  std::atomic<bool> FCancelRequested{false};
  // Written by the worker as its body ends; read after WaitForWorker or by the termination.
  bool FCancelled = false;
  std::int64_t FUnpackBytes = 0;
  std::mutex FWorkerMutex;
  std::condition_variable FWorkerEnded;
  bool FWorkerRunning = false;
  bool FRunFinished = false;
  TRunSummary FSummary;
};

}  // namespace dorv

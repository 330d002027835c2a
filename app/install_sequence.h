#pragma once
// The install run: StartRun on the UI thread, the Tinstalling worker that unpacks the payload and
// installs every ticked runtime in catalogue order, and the termination handler.

#include <cstdint>
#include <functional>
#include <string>

#include "app/run_state.h"
#include "app/run_view.h"
#include "app/runtime_catalogue.h"
#include "app/setup_state_guard.h"
#include "platform/host.h"

namespace dorv {

// The engine's progress report: total (true) or completed (false), in bytes; 0 goes on.
using TUnpackProgress = std::function<std::int32_t(bool total, std::int64_t value)>;

struct TInstallHost {
  const IEnvironment& Environment;
  IFileSystem& Files;
  IProcesses& Processes;
  ISystemProbes& Probes;
  IRegistry& Registry;
  IModuleStrings& Modules;
  // Unpacks the payload into the unpack root, reporting progress; throws on failure.
  std::function<void(const TUnpackProgress& progress)> UnpackPayload;
  // Starts the worker's body on a thread of its own that ends by itself.
  std::function<void(std::function<void()> body)> StartThread;
  std::wstring ProgramPath;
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
  // End-of-program clean-up: the engine file and the unpack root.
  void Shutdown();

  // True once the worker ran the sequence to its end.
  bool Completed() const { return FCompleted; }
  bool Started() const { return FStarted; }
  const TSetupStateGuard& Guard() const { return FGuard; }

 private:
  void RunPart(const TRuntimePart& part, bool x64);
  void DeletePartFolder(std::wstring_view folder);

  TRunState& FState;
  TInstallHost& FHost;
  RunView& FView;  // on the UI thread
  IUiThread& FUi;
  TUiRunView FWorkerView;  // the same view, from the worker
  TSetupStateGuard FGuard;
  bool FStarted = false;
  bool FCompleted = false;
};

}  // namespace dorv

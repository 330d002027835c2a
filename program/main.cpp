// Program entry of dorv.exe: start-up hooks, the run state, and the install run. Until the main
// window exists, a run without a window carries the run view.

#include <cstdio>
#include <memory>
#include <thread>

#include "app/install_sequence.h"
#include "app/silent_run_view.h"
#include "app/startup.h"
#include "payload/unpack_payload.h"
#include "platform/win32/clock.h"
#include "platform/win32/file_system.h"
#include "platform/win32/instance_guard.h"
#include "platform/win32/log_file.h"
#include "platform/win32/module_strings.h"
#include "platform/win32/probes.h"
#include "platform/win32/processes.h"
#include "platform/win32/registry.h"
#include "platform/win32/resources.h"
#include "skin/component_stream.h"
#include "skin/popup_menu_hook.h"
#include "skin/skin_res_dm.h"
#include "skin/win32/skin_platform_win32.h"
#include "ui/application.h"
#include "ui/win32/win32_backend.h"

namespace dorv {
namespace {

class TApplicationThread final : public IUiThread {
 public:
  explicit TApplicationThread(ui::TApplication& application) : FApplication(application) {}
  bool Queue(std::function<void()> work) override { return FApplication.Queue(std::move(work)); }
  bool Synchronize(const std::function<void()>& work) override {
    return FApplication.Synchronize(work);
  }

 private:
  ui::TApplication& FApplication;
};

HRESULT ForwardProgress(void* sender, bool total, std::int64_t value) {
  return (*static_cast<const TUnpackProgress*>(sender))(total, value);
}

int Main() {
  // The built-in skin pictures come first; a damaged stream is a build defect: nothing runs.
  try {
    skin::LoadBuiltInImages(win32::TResources{}.Find(L"#10", L"TMLSKINRESDM"));
  } catch (const skin::ESkinStreamError& error) {
    std::fprintf(stderr, "dorv: %s\n", error.what());
    return kExitFailure;
  }
  const skin::TPopupMenuHookScope popupMenuHook;
  const skin::win32::TSkinPlatformScope skinPlatform;
  auto backend = std::make_unique<ui::TWin32Backend>();
  const ui::TWin32Backend& win32Backend = *backend;
  ui::TApplication application(std::move(backend));
  application.Initialize();
  win32::TInstanceGuard instance(win32Backend.ApplicationWindow(),
                                 [&] { application.Terminate(); });
  application.SetTitle(L"Dorv");

  win32::TEnvironment environment;
  win32::TSystemProbes probes;
  win32::TFileSystem files;
  win32::TProcesses processes;
  win32::TRegistry registry;
  win32::TModuleStrings modules;
  win32::TResources resources;
  win32::TClock clock;
  win32::TLogFile logFile;

  TRunState state;
  const auto arguments = win32::GetCommandLineArguments();
  const std::uint32_t locale = win32::GetStartupThreadLocale();
  const TStartMode mode = Startup(state, TStartupContext{arguments, locale, environment, probes});

  // Joined before anything the worker uses goes out of scope.
  std::thread worker;
  TInstallHost host{environment,
                    files,
                    processes,
                    probes,
                    registry,
                    modules,
                    clock,
                    logFile,
                    [&](const TUnpackProgress& progress) {
                      TUnpackProgress forward = progress;
                      const TUnpackContext context{files, resources, state.UnpackRoot,
                                                   EnginePath(environment), &forward};
                      UnpackPayload(context, ForwardProgress);
                    },
                    [&](std::function<void()> body) { worker = std::thread(std::move(body)); },
                    win32::GetProgramPath(),
                    {DORV_VERSION, arguments, locale, mode}};
  TSilentRunView view([&] { application.Terminate(); });
  TApplicationThread ui(application);
  TInstallSequence sequence(state, host, view, ui);

  // A later copy hands over to the running one and ends: it never starts a run of its own and
  // never cleans up, since the unpack folder and the engine file are the running copy's.
  if (instance.IsLaterInstance()) {
    application.ShowMainForm = false;
    return application.Run();
  }
  if (mode == TStartMode::WaitForUser) {
    application.Terminate();
  } else {
    sequence.StartRun();
  }
  application.Run();
  sequence.EndRun();
  if (worker.joinable()) worker.join();
  sequence.Shutdown();
  return sequence.ExitCode();
}

}  // namespace
}  // namespace dorv

int wmain() {
  return dorv::Main();
}

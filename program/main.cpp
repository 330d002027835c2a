// Program entry of dorv.exe, in this order: start-up hooks (skin pictures, popup-menu hook, skin
// platform, single-instance guard), the application and its title, the main window (whose creation
// handler runs Startup and acts on the start mode), the message loop, the end of the run and the
// window's destruction (Shutdown); the hooks are undone in reverse order as their scopes end.

#include <cstdio>
#include <memory>
#include <thread>

#include "app/install_sequence.h"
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
#include "raster/errors.h"
#include "skin/component_stream.h"
#include "skin/popup_menu_hook.h"
#include "skin/skin_res_dm.h"
#include "skin/win32/skin_platform_win32.h"
#include "ui/application.h"
#include "ui/win32/gdi_install.h"
#include "ui/win32/win32_backend.h"
#include "window/application_thread.h"
#include "window/dorv_form.h"
#include "window/window_pictures.h"

namespace dorv {
namespace {

constexpr wchar_t kRcData[] = L"#10";

HRESULT ForwardProgress(void* sender, bool total, std::int64_t value) {
  return (*static_cast<const TUnpackProgress*>(sender))(total, value);
}

int Main() {
  // Every bitmap keeps its pixels where GDI can draw text on them and copy them to the window.
  ui::InstallGDIBackend();
  win32::TResources resources;
  // The built-in pictures come first; a damaged picture is a build defect: nothing runs.
  window::TWindowPictures pictures;
  try {
    skin::LoadBuiltInImages(resources.Find(kRcData, L"TMLSKINRESDM"));
    window::LoadWindowPicture(pictures.Background, resources.Find(kRcData, L"BACKGROUND"));
    window::LoadWindowPicture(pictures.Logo, resources.Find(kRcData, L"LOGO"));
  } catch (const skin::ESkinStreamError& error) {
    std::fprintf(stderr, "dorv: %s\n", error.what());
    return kExitFailure;
  } catch (const raster::EBitmapError& error) {
    std::fprintf(stderr, "dorv: %s\n", error.what());
    return kExitFailure;
  }
  const skin::TPopupMenuHookScope popupMenuHook;
  const skin::win32::TSkinPlatformScope skinPlatform;
  auto backend = std::make_unique<ui::TWin32Backend>();
  const ui::TWin32Backend& win32Backend = *backend;
  ui::TApplication application(std::move(backend));
  application.Initialize();
  win32::TInstanceGuard instance(
      win32Backend.ApplicationWindow(), [&] { application.Terminate(); },
      win32::kInstanceAnswerTimeout, [&] { application.BringToFront(); });
  application.SetTitle(L"Dorv");

  // A later copy hands over to the running one and ends: it never shows its window, starts no
  // run and never cleans up, since the unpack folder and the engine file are the running copy's.
  if (instance.IsLaterInstance()) {
    application.ShowMainForm = false;
    return application.Run();
  }

  win32::TEnvironment environment;
  win32::TSystemProbes probes;
  win32::TFileSystem files;
  win32::TProcesses processes;
  win32::TRegistry registry;
  win32::TModuleStrings modules;
  win32::TClock clock;
  win32::TLogFile logFile;
  TRunState state;
  const auto arguments = win32::GetCommandLineArguments();
  const std::uint32_t locale = win32::GetStartupThreadLocale();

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
                    {DORV_VERSION, arguments, locale, TStartMode::WaitForUser}};
  window::TApplicationThread ui(application);

  window::TDorv form(application, pictures.View(), state);
  TInstallSequence sequence(state, host, form, ui);
  form.FormCreate({.Startup =
                       [&] {
                         host.Facts.Mode = Startup(
                             state, TStartupContext{arguments, locale, environment, probes});
                         return host.Facts.Mode;
                       },
                   .StartRun = [&] { sequence.StartRun(); },
                   .CancelRun = [&] { sequence.Cancel(); },
                   .Shutdown = [&] { sequence.Shutdown(); }});
  if (application.ShowMainForm) form.Show();
  application.Run();
  sequence.EndRun();
  if (worker.joinable()) worker.join();
  form.FormDestroy();
  return sequence.ExitCode();
}

}  // namespace
}  // namespace dorv

int wmain() {
  return dorv::Main();
}

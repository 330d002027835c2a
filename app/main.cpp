// Program entry of dorv.exe.

#include <memory>

#include "app/startup.h"
#include "platform/win32/probes.h"
#include "ui/application.h"
#include "ui/win32/win32_loop.h"

int wmain() {
  using namespace dorv;
  ui::TApplication application(std::make_unique<ui::TWin32Loop>());
  application.Initialize();
  application.SetTitle(L"Dorv");

  TRunState state;
  win32::TEnvironment environment;
  win32::TSystemProbes probes;
  const auto arguments = win32::GetCommandLineArguments();
  Startup(state, TStartupContext{arguments, win32::GetStartupThreadLocale(), environment, probes});

  // The install run is not wired in yet: the program ends once the run state is fixed.
  application.Terminate();
  return application.Run();
}

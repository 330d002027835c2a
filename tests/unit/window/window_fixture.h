#pragma once
// The main window on the headless backend with the real install run over fakes of the host: a
// user's session from start-up to the end of the program.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/install_sequence.h"
#include "app/startup.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_file_system.h"
#include "tests/fakes/fake_host.h"
#include "tests/fakes/fake_log_file.h"
#include "tests/fakes/fake_module_strings.h"
#include "tests/fakes/fake_processes.h"
#include "tests/fakes/fake_registry.h"
#include "tests/unit/ui/ui_session.h"
#include "window/application_thread.h"
#include "window/dorv_form.h"

namespace dorv::window::test {

using TNames = std::set<std::wstring>;

constexpr std::uint32_t kEnglishLocale = 0x0409;
constexpr std::uint32_t kChineseLocale = 0x0804;

struct TWindowFixture {
  TWindowFixture() {
    Environment.Values[L"windir"] = L"C:\\Windows";
    Environment.Values[L"temp"] = L"C:\\Temp";
    Environment.Values[L"username"] = L"alice";
    Files.AddFolder(L"C:\\Windows\\System32");
    Session.App.SetTitle(L"Dorv");
  }

  // Starts the program as the entry does: creation handler, then the window shown unless the
  // start mode hides it.
  void Create(std::vector<std::wstring> arguments = {}, std::uint32_t locale = kEnglishLocale,
              bool preferredFamily = false) {
    Arguments = std::move(arguments);
    Locale = locale;
    if (preferredFamily) Session.Backend().Families.push_back(std::wstring(kPreferredFamily));
    Form.FormCreate(
        {.Startup =
             [this] {
               return Startup(State, TStartupContext{Arguments, Locale, Environment, Probes});
             },
         .StartRun = [this] { Sequence.StartRun(); },
         .CancelRun =
             [this] {
               ++CancelRequests;
               Sequence.Cancel();
             },
         .Shutdown = [this] { Sequence.Shutdown(); }});
    if (Session.App.ShowMainForm) Form.Show();
    Session.RunUntilIdle();
  }

  // Runs the worker's body on the test's thread, then the work it left for the UI thread.
  void RunWorker() {
    ASSERT_TRUE(Worker) << "no run was started";
    auto body = std::move(Worker);
    Worker = nullptr;
    body();
    Session.RunUntilIdle();
  }

  ui::TControl& Element(std::wstring_view name) {
    ui::TControl* control = Form.Element(name);
    EXPECT_NE(control, nullptr) << std::wstring(name);
    return *control;
  }

  // A left click in the middle of an element, as the user makes it.
  void Click(std::wstring_view name) {
    ui::TControl& control = Element(name);
    const raster::TPoint centre = control.ClientToForm({control.Width() / 2, control.Height() / 2});
    Window().Click(centre.X, centre.Y);
    Session.RunUntilIdle();
  }

  void Untick(std::wstring_view name) { Click(name); }

  ui::THeadlessWindow& Window() { return ui::test::TSession::Window(Form); }
  TNames Showing() const {
    const auto names = Form.ShowingElements();
    return {names.begin(), names.end()};
  }

  ui::test::TSession Session;
  TRunState State;
  dorv::test::TFakeEnvironment Environment;
  dorv::test::TFakeFileSystem Files;
  dorv::test::TFakeProcesses Processes;
  dorv::test::TFakeProbes Probes;
  dorv::test::TFakeRegistry Registry;
  dorv::test::TFakeModuleStrings Modules;
  dorv::test::TFakeClock Clock;
  dorv::test::TFakeLogFile LogFile;
  std::vector<std::wstring> Arguments;
  std::uint32_t Locale = kEnglishLocale;
  // What the fake engine reports while unpacking: total (true) or done, in bytes.
  std::vector<std::pair<bool, std::int64_t>> EngineReports{{true, 1000}, {false, 400}};
  std::function<void()> Worker;
  int CancelRequests = 0;
  TInstallHost Host{Environment,
                    Files,
                    Processes,
                    Probes,
                    Registry,
                    Modules,
                    Clock,
                    LogFile,
                    [this](const TUnpackProgress& progress) {
                      for (const auto& [total, value] : EngineReports) progress(total, value);
                    },
                    [this](std::function<void()> body) { Worker = std::move(body); },
                    L"C:\\Users\\alice\\dorv.exe",
                    {}};
  TApplicationThread Ui{Session.App};
  TDorv Form{Session.App, {}, State};
  TInstallSequence Sequence{State, Host, Form, Ui};
};

// The pages as sets of visible elements.
inline const TNames kAlways{L"Pic_bg", L"Btn_Close", L"Btn_mi", L"Lab_error"};
inline TNames Page(std::initializer_list<const wchar_t*> more) {
  TNames page = kAlways;
  for (const wchar_t* name : more) page.insert(name);
  return page;
}
inline const TNames kMainPage =
    Page({L"Pic_Logo", L"Btn_Setup", L"Lab_title", L"Lab_kuinfo", L"Lab_diy"});
inline const TNames kCustomPage = Page(
    {L"Kulists", L"Cb_vb6", L"Cb_vc2005", L"Cb_vc2008", L"Cb_vc2010", L"Cb_vc2012", L"Cb_vc2013",
     L"Cb_vc2019", L"Cb_dc9", L"Btn_Setup", L"Lab_title", L"Lab_kuinfo", L"Lab_Back"});
inline const TNames kRunningPage = Page({L"Pic_Logo", L"Lab_Run", L"Pro_Run", L"Lab_title"});
inline const TNames kRunningPageNoTitle = Page({L"Pic_Logo", L"Lab_Run", L"Pro_Run"});
inline const TNames kFinishedPage = Page({L"Pic_Logo", L"Btn_End", L"Lab_title"});
inline const TNames kFinishedPageNoTitle = Page({L"Pic_Logo", L"Btn_End"});

}  // namespace dorv::window::test

// A cancel request during the run: the running step finishes, nothing further starts, the run
// cleans up and ends with 1602; and the UI loop ending under a running worker hangs nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/install_sequence.h"
#include "platform/registry_access.h"
#include "tests/fakes/step_gate.h"
#include "tests/unit/app/install_fixture.h"
#include "ui/application.h"
#include "ui/headless/headless_backend.h"

namespace dorv {
namespace {

using test::TCommand;
using test::TInstallFixture;
using Lines = std::vector<std::wstring>;

// The first of the three steps of the 2012 x86 part, and the only step of the 2008 x86 part.
const std::wstring kHeld2012 =
    L"cmd /c msiexec /i \"C:\\Temp\\Dorvtemp\\2012X86\\vc_runtimeAdditional_x86.msi\"";
const std::wstring kHeld2008 = L"cmd /c msiexec /i \"C:\\Temp\\Dorvtemp\\2008X86\\vc_red.msi\"";
const std::wstring kSelfDeletion =
    L"cmd /c ping 127.0.0.1 & del /f /q \"C:\\Users\\alice\\Downloads\\dorv.exe\"";
const std::wstring kSetup = L"SYSTEM\\Setup";

class TApplicationUi final : public IUiThread {
 public:
  explicit TApplicationUi(ui::TApplication& application) : FApplication(application) {}
  bool Queue(std::function<void()> work) override {
    const bool queued = FApplication.Queue(std::move(work));
    if (AfterQueue) AfterQueue();
    return queued;
  }
  bool Synchronize(const std::function<void()>& work) override {
    return FApplication.Synchronize(work);
  }

  // On the queuing thread, once the work is in the queue.
  std::function<void()> AfterQueue;

 private:
  ui::TApplication& FApplication;
};

// The program's arrangement with the headless backend: a real UI loop on the test's thread, the
// silent view ending it, a real worker thread, and the worker held inside a package while the
// Windows 11 setup state is lifted.
struct TCancelFixture : TInstallFixture {
  test::TStepGate Gate;
  ui::TApplication App{std::make_unique<ui::THeadlessBackend>()};
  TApplicationUi AppUi{App};
  test::TLog ViewLog;
  test::TRecordingView View{ViewLog};
  std::thread Worker;
  TInstallHost ThreadedHost = Host;
  std::unique_ptr<TInstallSequence> Threaded;

  const std::wstring Held;

  explicit TCancelFixture(std::wstring held) : Held(std::move(held)) {
    App.Initialize();
    View.OnEnd = [this] { App.Terminate(); };
    AddPayloadFiles();
    const auto hklm = TRegistryRoot::LocalMachine;
    Registry.SetDword(hklm, kSetup, L"OOBEInProgress", 1);
    Registry.SetDword(hklm, kSetup, L"SystemSetupInProgress", 1);
    Environment.Values[L"SystemDrive"] = L"C:";
    const std::wstring mui = L"C:\\Windows\\Branding\\Basebrd\\en-US\\basebrd.dll.mui";
    Files.AddFile(mui);
    Modules.Add(mui, 354, L"Windows 11 Pro");
    State.Unattended = true;
    State.DeleteSelf = true;
    State.ShowFinishButton = false;
    Processes.OnRun = [this](const TCommand& command) {
      Log.push_back(L"run:" + command.CommandLine);
      if (command.CommandLine.starts_with(Held)) Gate.Enter();
    };
    ThreadedHost.StartThread = [this](std::function<void()> body) {
      Worker = std::thread(std::move(body));
    };
    Threaded = std::make_unique<TInstallSequence>(State, ThreadedHost, View, AppUi);
  }

  // What the program entry does from the start of the run to its end.
  void RunProgram() {
    Threaded->StartRun();
    App.Run();
    Threaded->EndRun();
    if (Worker.joinable()) Worker.join();
    Threaded->Shutdown();
  }
  std::int32_t Setup(const std::wstring& name) {
    return Registry.ReadRegInteger(TRegistryRoot::LocalMachine, kSetup, name, kKeyAllAccess);
  }
  // The held command and every command after it.
  Lines CommandsFromHeld() const {
    const Lines all = Processes.CommandLines();
    const auto at = std::find_if(all.begin(), all.end(),
                                 [&](const std::wstring& line) { return line.starts_with(Held); });
    return Lines(at, all.end());
  }
};

TEST(InstallCancel, RunningStepFinishesNothingFurtherStartsCleanUpAndExit1602) {
  TCancelFixture f(kHeld2012);
  bool endedBeforeTheStepFinished = true;
  bool liftedWhileHeld = false;
  std::thread closer([&] {
    f.Gate.WaitUntilEntered();
    // The window's close button, on the UI thread.
    f.App.Synchronize([&] { f.Threaded->Cancel(); });
    endedBeforeTheStepFinished = f.App.Terminated();
    liftedWhileHeld = f.Setup(L"OOBEInProgress") == 0;
    f.Gate.Release();
  });
  f.RunProgram();
  closer.join();

  EXPECT_FALSE(endedBeforeTheStepFinished) << "the program waits for the running step";
  EXPECT_TRUE(liftedWhileHeld);
  // The held package ran to its end; after it only the self-deletion started, not even the
  // other steps of the same part, and no later runtime's status was shown.
  const Lines after = f.CommandsFromHeld();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[1], kSelfDeletion);
  EXPECT_EQ(f.Processes.Commands.back().Wait, 0);
  EXPECT_EQ(f.View.Statuses.back(), L"Installing Microsoft Visual C++ 2012 [x86]");
  EXPECT_EQ(f.Setup(L"OOBEInProgress"), 1) << "lifted setup state restored";
  EXPECT_EQ(f.Setup(L"SystemSetupInProgress"), 1);
  EXPECT_FALSE(f.Files.Exists(L"C:\\Windows\\dorvzip.dll"));
  EXPECT_FALSE(f.Files.Exists(f.State.UnpackRoot));
  EXPECT_TRUE(f.App.Ended());
  EXPECT_TRUE(f.Threaded->Summary().Cancelled);
  EXPECT_EQ(f.Threaded->ExitCode(), 1602);
  const std::string log = f.LogFile.Text();
  EXPECT_NE(log.find("Cancel requested"), std::string::npos);
  EXPECT_NE(log.find("[ok]      exit 0 (success), 0.000 s: cmd /c msiexec /i "
                     "\"C:\\Temp\\Dorvtemp\\2012X86\\vc_runtimeAdditional_x86.msi\""),
            std::string::npos)
      << "the held step's result is kept";
  EXPECT_NE(log.find("Setup state restored: OOBEInProgress 1, SystemSetupInProgress 1"),
            std::string::npos);
  EXPECT_TRUE(log.ends_with("Exit code: 1602\r\n")) << log.substr(log.size() - 200);
}

// The loop ends while the worker is inside a step and nobody asked to cancel: the worker's
// later reads of the view fail instead of waiting for a loop that is gone, and the end of the
// program still waits for the step, restores the setup state and cleans up.
TEST(InstallCancel, UiLoopEndingUnderARunningWorkerHangsNothing) {
  TCancelFixture f(kHeld2008);
  bool liftedUntilTheStepFinished = false;
  std::thread ender([&] {
    f.Gate.WaitUntilEntered();
    f.App.Terminate();
    // The end of the program has begun (EndRun stops the worker) and has had time to go wrong.
    while (f.LogFile.Text().find("Cancel requested") == std::string::npos) {
      std::this_thread::yield();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    liftedUntilTheStepFinished = f.Setup(L"OOBEInProgress") == 0;
    f.Gate.Release();
  });
  f.RunProgram();
  ender.join();

  EXPECT_TRUE(liftedUntilTheStepFinished) << "nothing is restored while a step still runs";
  const Lines after = f.CommandsFromHeld();
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.back(), kSelfDeletion);
  for (std::size_t i = 1; i + 1 < after.size(); ++i) {
    EXPECT_TRUE(after[i].starts_with(L"cmd /c rd "))
        << "only clean-up after the held step: " << after[i].c_str();
  }
  EXPECT_EQ(f.Setup(L"OOBEInProgress"), 1);
  EXPECT_EQ(f.Setup(L"SystemSetupInProgress"), 1);
  EXPECT_FALSE(f.Files.Exists(f.State.UnpackRoot));
  EXPECT_EQ(f.Threaded->ExitCode(), 1602);
}

// The run ends by itself and the loop ends on its termination handler while the worker has yet
// to signal its end: the end of the program waits for it and asks nothing of a run that is over.
TEST(InstallCancel, EndOfAFinishedRunRequestsNoCancel) {
  TCancelFixture f(L"no step is held");
  test::TStepGate signalling;
  // The run's last act removes the engine file; the worker's next queuing is its termination.
  f.AppUi.AfterQueue = [&] {
    if (!f.Files.Exists(L"C:\\Windows\\dorvzip.dll")) signalling.Enter();
  };
  std::thread releaser([&] {
    signalling.WaitUntilEntered();
    // Meanwhile the termination handler ends the loop and the end of the program begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    signalling.Release();
  });
  f.RunProgram();
  releaser.join();

  EXPECT_FALSE(f.Threaded->Summary().Cancelled);
  EXPECT_EQ(f.Threaded->ExitCode(), 0);
  const std::string log = f.LogFile.Text();
  EXPECT_EQ(log.find("Cancel requested"), std::string::npos);
  EXPECT_TRUE(log.ends_with("Exit code: 0\r\n")) << log.substr(log.size() - 200);
}

// Inside a file deployment the unit is one file: a file already copied still gets its
// registration and access rights, no further file is copied.
TEST(InstallCancel, CancelInsideADeploymentFinishesTheFileUnderway) {
  TInstallFixture f;
  f.AddPayloadFiles();
  f.State.ShowFinishButton = true;
  const std::wstring registration = L"cmd /c Regsvr32 /s C:\\Windows\\System32\\d3dx9_24.dll";
  f.Processes.OnRun = [&](const TCommand& command) {
    if (command.CommandLine == registration) f.Sequence.Cancel();
  };
  f.Run();
  const Lines after = [&] {
    const Lines all = f.Processes.CommandLines();
    return Lines(std::find(all.begin(), all.end(), registration), all.end());
  }();
  const Lines expected = {
      registration,
      L"cmd /c cacls C:\\Windows\\System32\\d3dx9_24.dll /e /g \"NT SERVICE\\TrustedInstaller\":f",
      L"cmd /c cacls C:\\Windows\\System32\\d3dx9_24.dll /e /g Users:r"};
  EXPECT_EQ(after, expected);
  EXPECT_TRUE(f.Files.Exists(L"C:\\Windows\\System32\\d3dx9_24.dll"));
  EXPECT_FALSE(f.Files.Exists(L"C:\\Windows\\System32\\d3dx9_25.dll")) << "no further copy";
  ASSERT_TRUE(f.View.Summary.has_value());
  EXPECT_TRUE(f.View.Summary->Cancelled);
  EXPECT_FALSE(f.View.FinishedPage) << "a cancelled run ends the program";
  EXPECT_TRUE(f.View.Ended);
  EXPECT_EQ(f.Sequence.ExitCode(), 1602);
}

TEST(InstallCancel, CancelDuringUnpackingStopsTheEngine) {
  TInstallFixture f;
  std::vector<std::int32_t> answers;
  f.Host.UnpackPayload = [&](const TUnpackProgress& progress) {
    answers.push_back(progress(true, 1000));
    f.Sequence.Cancel();
    answers.push_back(progress(false, 500));
    if (answers.back() != 0) throw std::runtime_error("Operation aborted");
  };
  f.Run();
  EXPECT_EQ(answers, (std::vector<std::int32_t>{0, static_cast<std::int32_t>(0x80004004u)}));
  EXPECT_TRUE(f.Processes.Commands.empty());
  EXPECT_EQ(f.Sequence.ExitCode(), 1602);
  EXPECT_FALSE(f.Sequence.Summary().EndedOnError);
}

// Once the UI loop has ended, nothing reaches the view, reads give false or 0 without waiting,
// and the worker is told to stop, whichever kind of call found the loop gone.
TEST(UiRunView, CallsAfterTheLoopEndedFailAndTellTheWorkerToStop) {
  class TEndedUi final : public IUiThread {
   public:
    bool RefuseQueue = false;
    bool RefuseSynchronize = false;
    bool Queue(std::function<void()> work) override {
      if (RefuseQueue) return false;
      work();
      return true;
    }
    bool Synchronize(const std::function<void()>& work) override {
      if (RefuseSynchronize) return false;
      work();
      return true;
    }
  };
  for (const bool queueRefused : {false, true}) {
    test::TLog log;
    test::TRecordingView view(log);
    TEndedUi ui;
    TUiRunView worker(view, ui);
    view.Progress.SetValue(5);
    EXPECT_TRUE(worker.IsSelected(0));
    EXPECT_FALSE(worker.UiGone());
    ui.RefuseQueue = queueRefused;
    ui.RefuseSynchronize = !queueRefused;
    if (queueRefused) {
      worker.ShowStatus(L"dropped");
      EXPECT_TRUE(view.Statuses.empty());
    } else {
      EXPECT_FALSE(worker.IsSelected(0));
      EXPECT_EQ(worker.ProgressValue(), 0);
      EXPECT_EQ(worker.ProgressMaximum(), 0);
    }
    EXPECT_TRUE(worker.UiGone()) << (queueRefused ? "queue" : "synchronize") << " refused";
  }
}

TEST(InstallCancel, NoRunNoCancelExitZero) {
  TInstallFixture f;
  f.Sequence.Cancel();
  f.Sequence.EndRun();
  EXPECT_EQ(f.Sequence.ExitCode(), 0);
  EXPECT_FALSE(f.Sequence.Started());
}

}  // namespace
}  // namespace dorv

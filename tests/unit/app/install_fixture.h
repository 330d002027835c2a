/*
 * Builds a whole install sequence over fakes, so tests can run it on one thread and check what it
 * did. The fixture owns a fake environment, file system, processes, registry, module strings,
 * clock and log file, hands them to a TInstallHost together with an unpack callback and a thread
 * starter, and builds a TInstallSequence over a recording view and an inline UI thread. View
 * calls, redirection switches and, through the default OnRun, every command are appended to one
 * shared TLog, so their order can be asserted. Run() calls StartRun and then runs the stored
 * worker body here, so the whole run is over when it returns.
 */
#pragma once
// A whole install host made of fakes, and a run view that records what it is asked to do.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/install_sequence.h"
#include "deploy/directx_files.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_file_system.h"
#include "tests/fakes/fake_host.h"
#include "tests/fakes/fake_log_file.h"
#include "tests/fakes/fake_module_strings.h"
#include "tests/fakes/fake_processes.h"
#include "tests/fakes/fake_registry.h"

namespace dorv::test {

// Every observable act of a run, in order: view operations, commands and redirection switches.
using TLog = std::vector<std::wstring>;

// Each view call is kept both in a field of its own and as a line of the shared log; the reads
// answer from Selected and Progress, so a test steers the run by setting those.
class TRecordingView final : public RunView {
 public:
  explicit TRecordingView(TLog& log) : FLog(log) {}
  // Eight rows, all ticked. IsSelected uses at(), so asking for a row past the eighth throws
  // std::out_of_range instead of reading past the end.
  std::vector<bool> Selected = std::vector<bool>(8, true);
  std::vector<std::wstring> Statuses;
  std::vector<std::wstring> Validations;
  TProgressRange Progress;
  bool RunningPage = false;
  bool FinishedPage = false;
  bool Ended = false;
  std::optional<TRunSummary> Summary;
  // What ends the program where a real loop runs: the finished page without a finish button, or
  // the end itself.
  std::function<void()> OnEnd;

  bool IsSelected(std::size_t row) override { return Selected.at(row); }
  void ShowValidation(const std::wstring& text) override {
    Validations.push_back(text);
    FLog.push_back(L"validation:" + text);
  }
  void ShowRunningPage() override {
    RunningPage = true;
    FLog.push_back(L"running page");
  }
  void ShowStatus(const std::wstring& text) override {
    Statuses.push_back(text);
    FLog.push_back(L"status:" + text);
  }
  std::int32_t ProgressMaximum() override { return Progress.Maximum(); }
  void SetProgressMaximum(std::int32_t maximum) override {
    Progress.SetMaximum(maximum);
    FLog.push_back(L"max:" + std::to_wstring(maximum));
  }
  std::int32_t ProgressValue() override { return Progress.Value(); }
  void SetProgressValue(std::int32_t value) override {
    Progress.SetValue(value);
    // Logs the value the range holds after SetValue, not the argument, so any change the range
    // makes to the value shows up in the log.
    FLog.push_back(L"value:" + std::to_wstring(Progress.Value()));
  }
  void EndRunningPage() override {
    RunningPage = false;
    FLog.push_back(L"end running page");
  }
  void ShowSummary(const TRunSummary& summary) override {
    Summary = summary;
    FLog.push_back(L"summary:" + std::to_wstring(summary.ExitCode));
  }
  void ShowFinishedPage() override {
    FinishedPage = true;
    FLog.push_back(L"finished page");
    // The finished page and the end of the program both call OnEnd, so a test with a real loop can
    // end it from whichever of the two the run reaches.
    if (OnEnd) OnEnd();
  }
  void EndProgram() override {
    Ended = true;
    FLog.push_back(L"end program");
    if (OnEnd) OnEnd();
  }

 private:
  TLog& FLog;
};

// The UI thread of a test is the calling thread: queued work runs at once, in order.
class TInlineUiThread final : public IUiThread {
 public:
  // Queue and Synchronize both run the work at once and report success, so the worker's view calls
  // reach the recording view before they return and the UI is never found gone.
  bool Queue(std::function<void()> work) override {
    work();
    return true;
  }
  bool Synchronize(const std::function<void()>& work) override {
    work();
    return true;
  }
};

class TLoggingProbes final : public ISystemProbes {
 public:
  explicit TLoggingProbes(TLog& log) : FLog(log) {}
  bool Windows64 = true;
  int MajorVersion = 10;
  // Goes up on each switch-off and down on each switch-on, so 0 means every DisableFsRedirection
  // had its RevertFsRedirection.
  int Depth = 0;
  int GetOsMajorVersion() override { return MajorVersion; }
  bool IsPeEnvironment() override { return false; }
  bool IsWindows64() override { return Windows64; }
  void DisableFsRedirection() override {
    ++Depth;
    FLog.push_back(L"redirection off");
  }
  void RevertFsRedirection() override {
    --Depth;
    FLog.push_back(L"redirection on");
  }

 private:
  TLog& FLog;
};

struct TInstallFixture {
  TLog Log;
  TFakeEnvironment Environment;
  TFakeFileSystem Files;
  TFakeProcesses Processes;
  TLoggingProbes Probes{Log};
  TFakeRegistry Registry;
  TFakeModuleStrings Modules;
  TFakeClock Clock;
  TFakeLogFile LogFile;
  TRecordingView View{Log};
  TInlineUiThread Ui;
  TRunState State;
  // When set, the unpack callback throws before replaying any report, so no engine progress is
  // seen.
  bool UnpackFails = false;
  // Replayed in order to the sequence's progress callback; each answer it returns lands in
  // ProgressResults at the same index.
  std::vector<std::pair<bool, std::int64_t>> EngineReports;  // what the fake engine reports
  std::vector<std::int32_t> ProgressResults;
  // The thread starter keeps the worker body here instead of starting a thread; Run() calls it.
  std::function<void()> StartedThread;
  // The host gets the program's path and its start options; the report tests show them in the log
  // header as version 1.0.0, the switch /s and locale 0x0409.
  TInstallHost Host{Environment,
                    Files,
                    Processes,
                    Probes,
                    Registry,
                    Modules,
                    Clock,
                    LogFile,
                    [this](const TUnpackProgress& progress) {
                      Log.push_back(L"unpack");
                      if (UnpackFails) throw std::runtime_error("Error loading library");
                      for (const auto& [total, value] : EngineReports) {
                        ProgressResults.push_back(progress(total, value));
                      }
                    },
                    [this](std::function<void()> body) { StartedThread = std::move(body); },
                    L"C:\\Users\\alice\\Downloads\\dorv.exe",
                    {L"1.0.0", {L"/s"}, 0x0409, TStartMode::StartHidden}};
  // Declared after State, Host, View and Ui because it is built from them, and members are built
  // in declaration order.
  TInstallSequence Sequence{State, Host, View, Ui};

  TInstallFixture() {
    Environment.Values[L"windir"] = L"C:\\Windows";
    State.UnpackRoot = L"C:\\Temp\\Dorvtemp";
    Files.AddFolder(L"C:\\Windows\\System32");
    // The engine file the run removes at its end; the cancel tests check that it is gone.
    Files.AddFile(L"C:\\Windows\\dorvzip.dll", "engine");
    Processes.OnRun = [this](const TCommand& command) {
      Log.push_back(L"run:" + command.CommandLine);
    };
  }

  // The package and setup files every catalogue step names, as the unpacked payload holds them.
  void AddPayloadFiles() {
    for (const TRuntimeEntry& entry : RuntimeCatalogue()) {
      // The x86 part is always there, the x64 part only when present; a missing one becomes
      // nullptr and is skipped.
      for (const TRuntimePart* part : {&entry.X86, entry.X64 ? &*entry.X64 : nullptr}) {
        if (part == nullptr) continue;
        for (const TInstallStep& step : part->Steps) {
          // Only package and setup steps name a file in the payload; other kinds of step get no
          // file.
          if (step.Kind == TStepKind::Package || step.Kind == TStepKind::Setup) {
            // The step's path is joined to the root as it stands, so it has to begin with its own
            // separator.
            Files.AddFile(State.UnpackRoot + std::wstring(step.Path), "package");
          }
        }
      }
    }
    Files.AddFile(State.UnpackRoot + L"\\VB6\\msvbvm60.dll", "vb6");
    for (std::wstring_view name : DirectXFiles) {
      // Each DirectX file goes into both width folders, with different contents so a copy from the
      // wrong folder can be told apart.
      Files.AddFile(State.UnpackRoot + L"\\DX9\\DX9\\" + std::wstring(name), "x86");
      Files.AddFile(State.UnpackRoot + L"\\DX9\\DX9X64\\" + std::wstring(name), "x64");
    }
  }

  // Runs the whole sequence as StartRun and the worker would, on this thread.
  void Run() {
    Sequence.StartRun();
    if (StartedThread) StartedThread();
  }

  // Keeps the log lines that begin with prefix, with the prefix cut off: prefix L"run:" turns
  // L"run:cmd /c x" into L"cmd /c x".
  std::vector<std::wstring> Filtered(std::wstring_view prefix) const {
    std::vector<std::wstring> lines;
    for (const std::wstring& line : Log) {
      if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
    }
    return lines;
  }
};

}  // namespace dorv::test

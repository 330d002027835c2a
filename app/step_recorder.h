#pragma once
// Runs the steps of an install and keeps their results. Every command and file copy is timed,
// judged, written to the run log and counted. The deployment code gets this object as its
// processes and files, so the copies and commands it issues are seen too.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/run_log.h"
#include "app/step_result.h"
#include "platform/clock.h"
#include "platform/host.h"

namespace dorv {

struct TStepTally {
  std::int32_t StepsRun = 0;
  std::int32_t StepsFailed = 0;
  bool RestartNeeded = false;
};

class TStepRecorder final : public IProcesses, public IFileSystem {
 public:
  // A package or setup program that finds Windows Installer busy is tried this many times in
  // all, with a pause before each new attempt: some three minutes.
  static constexpr int kBusyAttempts = 7;
  static constexpr std::uint32_t kBusyPauseMilliseconds = 30000;
  // A command whose program could not be started is tried again after a short pause: under a
  // heavy load a program start can fail once where the next one succeeds.
  static constexpr int kStartAttempts = 3;
  static constexpr std::uint32_t kStartPauseMilliseconds = 1000;

  TStepRecorder(IProcesses& processes, IFileSystem& files, IClock& clock, TRunLog& log,
                std::function<bool()> stopping);

  // A package or setup program, started hidden and waited for.
  void RunInstaller(TCommandKind kind, const std::wstring& commandLine);
  // Any other waited-for command of the run.
  TCommandResult Run(TCommandKind kind, const std::wstring& commandLine);
  const TStepTally& Tally() const { return FTally; }

  // The deployment's commands. Once the run is stopping, a file whose copy has not begun is not
  // deployed at all, while one already copied still gets its registration and access rights.
  TCommandResult RunCommand(const std::wstring& commandLine, std::int32_t wait,
                            std::uint16_t show) override;

  bool FileExists(std::wstring_view path) const override { return FFiles.FileExists(path); }
  std::vector<TFindEntry> FindEntries(const std::wstring& pattern) const override {
    return FFiles.FindEntries(pattern);
  }
  bool Copy(const std::wstring& from, const std::wstring& to, bool failIfExists) override;
  bool Remove(const std::wstring& path) override;
  bool DeleteFolderTree(const std::wstring& folder) override {
    return FFiles.DeleteFolderTree(folder);
  }
  bool CreateFolderChain(const std::wstring& folder) override {
    return FFiles.CreateFolderChain(folder);
  }

 private:
  TCommandResult Attempt(TCommandKind kind, const std::wstring& commandLine, bool retryBusy,
                         bool& busy);
  void Count(TStepOutcome outcome);
  // Logs why another attempt follows and pauses; false, with the step counted as failed, when
  // the run began stopping meanwhile.
  bool AwaitNextAttempt(int attempt, int attempts, std::wstring_view why,
                        std::uint32_t pauseMilliseconds);
  // False when the run began stopping during the pause.
  bool PauseUnlessStopping(std::uint32_t milliseconds);

  IProcesses& FProcesses;
  IFileSystem& FFiles;
  IClock& FClock;
  TRunLog& FLog;
  std::function<bool()> FStopping;
  TStepTally FTally;
  bool FFileUnderway = false;
};

}  // namespace dorv

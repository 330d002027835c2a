/*
 * Wraps the host's processes and file system so that installer commands, deployment commands and
 * file copies are timed, logged with an outcome tag and tallied. RunInstaller retries a package or
 * setup that reports Windows Installer busy. Beneath it, Attempt retries a program that could not
 * start. Every wait is cut into short pauses that check the stop callback. FFileUnderway is set by
 * Copy and cleared by Remove, which lets a file's commands finish after stopping begins.
 */
#include "app/step_recorder.h"

#include <algorithm>

namespace dorv {
namespace {

constexpr std::int32_t kWaitUntilEnd = -1;
constexpr std::uint16_t kHidden = 0;  // SW_HIDE
constexpr std::uint32_t kPauseSliceMilliseconds = 500;

std::wstring_view OutcomeTag(TStepOutcome outcome) {
  switch (outcome) {
    case TStepOutcome::Success:
      return L"[ok]      ";
    case TStepOutcome::SuccessRestart:
      return L"[restart] ";
    case TStepOutcome::Failure:
      break;
  }
  return L"[FAILED]  ";
}

std::wstring ResultText(const TCommandResult& result) {
  if (!result.Started)
    return L"not started (system error " + std::to_wstring(result.StartError) + L")";
  if (!result.Ended) return L"did not end";
  std::wstring text = L"exit " + std::to_wstring(result.ExitCode);
  const std::wstring_view meaning = ExitCodeMeaning(result.ExitCode);
  if (!meaning.empty()) text += L" (" + std::wstring(meaning) + L")";
  return text;
}

}  // namespace

TStepRecorder::TStepRecorder(IProcesses& processes, IFileSystem& files, IClock& clock, TRunLog& log,
                             std::function<bool()> stopping)
    : FProcesses(processes),
      FFiles(files),
      FClock(clock),
      FLog(log),
      FStopping(std::move(stopping)) {}

void TStepRecorder::RunInstaller(TCommandKind kind, const std::wstring& commandLine) {
  // Attempts 1 to 6 may report busy. The seventh may not, so its result is classified and counted
  // like any other. A busy attempt is not counted, so a step that ends after retries counts once.
  for (int attempt = 1;; ++attempt) {
    bool busy = false;
    const bool mayRetry = attempt < kBusyAttempts;
    Attempt(kind, commandLine, mayRetry, busy);
    if (!busy) return;
    if (!AwaitNextAttempt(attempt, kBusyAttempts, L"found Windows Installer busy",
                          kBusyPauseMilliseconds)) {
      return;
    }
  }
}

TCommandResult TStepRecorder::Run(TCommandKind kind, const std::wstring& commandLine) {
  bool busy = false;
  return Attempt(kind, commandLine, false, busy);
}

TCommandResult TStepRecorder::Attempt(TCommandKind kind, const std::wstring& commandLine,
                                      bool retryBusy, bool& busy) {
  for (int start = 1;; ++start) {
    const std::uint64_t begin = FClock.Milliseconds();
    const TCommandResult result = FProcesses.RunCommand(commandLine, kWaitUntilEnd, kHidden);
    const std::uint64_t elapsed = FClock.Milliseconds() - begin;
    // A program that fails to start twice and then exits 0 logs [retry], [retry], [ok] and is
    // counted once. If the third start fails too, again is false and the step counts as a failure.
    const bool again = start < kStartAttempts && CouldNotStart(commandLine, result);
    busy = !again && retryBusy && result.Started && result.Ended &&
           result.ExitCode == kExitInstallerBusy;
    const TStepOutcome outcome = ClassifyCommand(kind, result);
    const std::wstring_view tag = again  ? L"[retry]   "
                                  : busy ? L"[busy]    "
                                         : OutcomeTag(outcome);
    FLog.Line(std::wstring(tag) + ResultText(result) + L", " + FormatDuration(elapsed) + L": " +
              commandLine);
    if (!again) {
      if (!busy) Count(outcome);
      return result;
    }
    if (!AwaitNextAttempt(start, kStartAttempts, L"could not start the program",
                          kStartPauseMilliseconds)) {
      return result;
    }
  }
}

void TStepRecorder::Count(TStepOutcome outcome) {
  ++FTally.StepsRun;
  if (outcome == TStepOutcome::Failure) ++FTally.StepsFailed;
  if (outcome == TStepOutcome::SuccessRestart) FTally.RestartNeeded = true;
}

bool TStepRecorder::AwaitNextAttempt(int attempt, int attempts, std::wstring_view why,
                                     std::uint32_t pauseMilliseconds) {
  FLog.Line(L"          attempt " + std::to_wstring(attempt) + L" of " + std::to_wstring(attempts) +
            L" " + std::wstring(why) + L"; next attempt in " + FormatDuration(pauseMilliseconds));
  if (PauseUnlessStopping(pauseMilliseconds)) return true;
  // The attempt just logged is this step's last: it counts as failed.
  FLog.Line(L"          no further attempt: the run is stopping");
  Count(TStepOutcome::Failure);
  return false;
}

bool TStepRecorder::PauseUnlessStopping(std::uint32_t milliseconds) {
  // The pause is cut into 500 ms slices, with a stop check before each. A pause of 1200 ms runs as
  // 500, 500 and 200. The busy pause of 30000 ms takes 60 slices.
  for (std::uint32_t paused = 0; paused < milliseconds; paused += kPauseSliceMilliseconds) {
    if (FStopping()) return false;
    FClock.Pause(std::min(kPauseSliceMilliseconds, milliseconds - paused));
  }
  return !FStopping();
}

TCommandResult TStepRecorder::RunCommand(const std::wstring& commandLine, std::int32_t wait,
                                         std::uint16_t show) {
  // While stopping, a command outside a file's deployment is skipped without being logged or
  // counted.
  if (FStopping() && !FFileUnderway) return {};
  // Only waited-for, hidden commands are logged and counted. A command with any other wait or show
  // value is passed straight through.
  if (wait != kWaitUntilEnd || show != kHidden)
    return FProcesses.RunCommand(commandLine, wait, show);
  return Run(CommandKindOf(commandLine), commandLine);
}

bool TStepRecorder::Copy(const std::wstring& from, const std::wstring& to, bool failIfExists) {
  // The flag is set even when the copy then fails, so the file's registration and access-rights
  // commands still run after stopping begins.
  FFileUnderway = !FStopping();
  if (!FFileUnderway) return false;
  const std::uint64_t start = FClock.Milliseconds();
  const bool copied = FFiles.Copy(from, to, failIfExists);
  const TStepOutcome outcome = copied ? TStepOutcome::Success : TStepOutcome::Failure;
  FLog.Line(std::wstring(OutcomeTag(outcome)) + (copied ? L"copied" : L"not copied") + L", " +
            FormatDuration(FClock.Milliseconds() - start) + L": " + from + L" -> " + to);
  Count(outcome);
  return copied;
}

bool TStepRecorder::Remove(const std::wstring& path) {
  // Removing the source ends one file's deployment.
  FFileUnderway = false;
  // Removal is neither logged nor counted.
  return FFiles.Remove(path);
}

}  // namespace dorv

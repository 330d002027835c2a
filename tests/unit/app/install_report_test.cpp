// What a run tells about itself: step results, retries of a busy installer, the run log, the
// summary handed to the view and the exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "app/install_sequence.h"
#include "platform/registry_access.h"
#include "platform/text.h"
#include "tests/unit/app/install_fixture.h"

namespace dorv {
namespace {

using test::TCommand;
using test::TInstallFixture;
using Lines = std::vector<std::string>;

// The 2012 x86 setup started directly, not through cmd; the tests use it as a Codes prefix.
const std::wstring k2012Setup = L"\"C:\\Temp\\Dorvtemp\\2012X86\\vc_redist.x86.exe\" /q";

struct TReportFixture : TInstallFixture {
  // Exit codes by command line prefix; every other command ends with 0.
  std::vector<std::pair<std::wstring, std::vector<std::uint32_t>>> Codes;
  // Counted per prefix, not per command line, so commands sharing a prefix share one sequence of
  // codes.
  std::map<std::wstring, std::size_t> Calls;

  TReportFixture() {
    // The temp folder is where the default log is created; the user name feeds the log's account
    // line.
    Environment.Values[L"temp"] = L"C:\\Users\\alice\\AppData\\Local\\Temp";
    Environment.Values[L"username"] = L"alice";
    AddPayloadFiles();
    Processes.Result = [this](const TCommand& command) -> TCommandResult {
      // The first prefix that matches decides; entries after it are not consulted for that
      // command.
      for (const auto& [prefix, codes] : Codes) {
        if (!command.CommandLine.starts_with(prefix)) continue;
        // The call index is clamped to the last code, so {1618, 1618, 0} gives 1618, 1618, 0, 0,
        // ... and {9009} gives 9009 on every start.
        const std::size_t call = Calls[prefix]++;
        return {
            .Started = true, .Ended = true, .ExitCode = codes[std::min(call, codes.size() - 1)]};
      }
      return {.Started = true, .Ended = true, .ExitCode = 0};
    };
  }

  // The log's lines without the time stamps and the line ends.
  Lines LogLines() const {
    Lines lines;
    std::string text = LogFile.Text();
    // The log begins with the three-byte UTF-8 byte order mark, skipped by starting at 3.
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF"));
    std::size_t at = 3;
    while (at < text.size()) {
      const std::size_t end = text.find("\r\n", at);
      EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
      // Without this break a missing CR LF would leave the loop with no end to move to.
      if (end == std::string::npos) break;
      // The first 10 bytes of each line are its time stamp and are dropped, header lines included.
      lines.push_back(text.substr(at + 10, end - at - 10));
      at = end + 2;
    }
    return lines;
  }
  Lines StepLines() const {
    Lines steps;
    for (const std::string& line : LogLines()) {
      // Step results, and only they, open with a bracketed tag.
      if (line.starts_with("[")) steps.push_back(line);
    }
    return steps;
  }
  std::size_t CountLines(const std::string& part) const {
    const Lines lines = LogLines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
      return l.find(part) != std::string::npos;
    }));
  }
  // Counts each start, so a retried step counts once per attempt.
  std::int32_t CommandsStarting(const std::wstring& prefix) const {
    return static_cast<std::int32_t>(
        std::count_if(Processes.Commands.begin(), Processes.Commands.end(),
                      [&](const TCommand& c) { return c.CommandLine.starts_with(prefix); }));
  }
};

// The one VB6 file and 92 DirectX files per width are copied; their commands and the installers
// are every command of the run.
constexpr std::int32_t kCopies = 1 + 92 * 2;

TEST(InstallReport, AllStepsSucceedExitZeroAndTheLogListsEveryStepWithExitZero) {
  TReportFixture f;
  f.Run();
  ASSERT_TRUE(f.View.Summary.has_value());
  const TRunSummary& summary = *f.View.Summary;
  const auto commands = static_cast<std::int32_t>(f.Processes.Commands.size());
  // With every step succeeding at its first start, each command is one step and each file copy one
  // more.
  EXPECT_EQ(summary.StepsRun, commands + kCopies);
  EXPECT_EQ(summary.StepsFailed, 0);
  EXPECT_FALSE(summary.RestartNeeded);
  EXPECT_FALSE(summary.Cancelled);
  EXPECT_FALSE(summary.EndedOnError);
  EXPECT_EQ(summary.ExitCode, 0);
  EXPECT_EQ(f.Sequence.ExitCode(), 0);
  // The default log name is built from the temp variable and the fake clock's reading.
  EXPECT_EQ(summary.LogPath, L"C:\\Users\\alice\\AppData\\Local\\Temp\\Dorv-20260307-090504.log");
  EXPECT_EQ(f.LogFile.CreatedPath, summary.LogPath);
  EXPECT_TRUE(f.View.FinishedPage) << "the finish button after a good run, as before";

  const Lines steps = f.StepLines();
  ASSERT_EQ(static_cast<std::int32_t>(steps.size()), summary.StepsRun);
  for (const TCommand& command : f.Processes.Commands) {
    const std::string expected =
        "[ok]      exit 0 (success), 0.000 s: " + ToUtf8(command.CommandLine);
    EXPECT_NE(std::find(steps.begin(), steps.end(), expected), steps.end()) << expected;
  }
  EXPECT_EQ(f.CountLines("[ok]      copied, 0.000 s: "), static_cast<std::size_t>(kCopies));
  EXPECT_EQ(f.CountLines("Summary: " + std::to_string(summary.StepsRun) +
                         " steps run, 0 failed; restart needed: no; cancelled: no"),
            1u);
  EXPECT_EQ(f.LogLines().back(), "Exit code: 0");
}

TEST(InstallReport, LogHeaderTellsVersionCommandLineModeProbesAccountAndUnpacking) {
  TReportFixture f;
  // Each clock reading moves 250 ms on, so anything timed between two readings lasts 0.250 s.
  f.Clock.StepPerReading = 250;
  // Five billion bytes is past the range of a 32-bit integer, so the log line checks that the
  // count is carried whole.
  f.EngineReports = {{true, 5'000'000'000}, {false, 5'000'000'000}};
  // Without the finish button the run mode reads "ends after the run".
  f.State.ShowFinishButton = false;
  f.Run();
  const Lines lines = f.LogLines();
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], "Dorv 1.0.0 run log, started 2026-03-07 09:05:04");
  EXPECT_EQ(lines[1], "Command line: C:\\Users\\alice\\Downloads\\dorv.exe /s");
  EXPECT_EQ(lines[2],
            "Run mode: no window, the run starts at once; ends after the run; deletes "
            "itself: no; unattended: no");
  EXPECT_EQ(lines[3],
            "Windows: 64-bit: yes; major version: 10; product name: (none found); "
            "pre-installation environment: no");
  EXPECT_EQ(lines[4], "Account: alice; locale: 0x0409 (English)");
  // Eight runtimes are ticked because the recording view's eight rows all start ticked.
  EXPECT_EQ(lines[5], "Runtimes ticked: 8; unpack folder: C:\\Temp\\Dorvtemp");
  EXPECT_EQ(lines[6], "Unpacked 5000000000 bytes in 0.250 s");
  // Each step is timed on the clock around it.
  EXPECT_EQ(f.CountLines(", 0.250 s: "), static_cast<std::size_t>(f.View.Summary->StepsRun));
}

TEST(InstallReport, OneRestartGivesExit3010) {
  TReportFixture f;
  // One 3010 marks a needed restart, not a failure, and it decides the exit code.
  f.Codes = {{k2012Setup, {3010}}};
  f.Run();
  ASSERT_TRUE(f.View.Summary.has_value());
  EXPECT_TRUE(f.View.Summary->RestartNeeded);
  EXPECT_EQ(f.View.Summary->StepsFailed, 0);
  EXPECT_EQ(f.View.Summary->ExitCode, 3010);
  EXPECT_EQ(f.Sequence.ExitCode(), 3010);
  EXPECT_EQ(
      f.CountLines("[restart] exit 3010 (success, restart needed), 0.000 s: " + ToUtf8(k2012Setup)),
      1u);
}

TEST(InstallReport, FailuresAmongManyDoNotStopTheRunAndGiveExit1603) {
  TReportFixture good;
  // A run with no failures, as the baseline for the commands and the step count.
  good.Run();

  TReportFixture f;
  const std::wstring registration = L"cmd /c Regsvr32 /s C:\\Windows\\System32\\d3dx9_43.dll";
  f.Codes = {{k2012Setup, {1603}}, {registration, {5}}};
  f.Run();
  EXPECT_EQ(f.Processes.CommandLines(), good.Processes.CommandLines())
      << "every later step still runs";
  ASSERT_TRUE(f.View.Summary.has_value());
  EXPECT_EQ(f.View.Summary->StepsRun, good.View.Summary->StepsRun);
  // The 2012 x86 setup, and the x86 and x64 registrations of the same DLL name.
  EXPECT_EQ(f.View.Summary->StepsFailed, 3);
  EXPECT_EQ(f.View.Summary->ExitCode, 1603);
  EXPECT_EQ(f.Sequence.ExitCode(), 1603);
  EXPECT_EQ(f.CountLines("[FAILED]  exit 1603 (fatal error during installation), 0.000 s: " +
                         ToUtf8(k2012Setup)),
            1u);
  // An exit code with no known meaning is logged as the bare number.
  EXPECT_EQ(f.CountLines("[FAILED]  exit 5, 0.000 s: " + ToUtf8(registration)), 2u);
  EXPECT_TRUE(f.View.FinishedPage);
}

TEST(InstallReport, CommandThatCannotStartAndFileThatCannotBeCopiedAreFailures) {
  TReportFixture f;
  f.Processes.Result = [](const TCommand& command) -> TCommandResult {
    if (command.CommandLine.find(L"2005X86") != std::wstring::npos) {
      // The command never starts, with system error 2; it is tried again after a pause until the
      // start attempts run out.
      return {.Started = false, .StartError = 2};
    }
    return {.Started = true, .Ended = true, .ExitCode = 0};
  };
  f.Files.Lock(L"C:\\Temp\\Dorvtemp\\VB6\\msvbvm60.dll");
  f.Files.AddFile(L"C:\\Windows\\System32\\msvbvm60.dll", "in use");
  f.Files.Lock(L"C:\\Windows\\System32\\msvbvm60.dll");
  f.Run();
  ASSERT_TRUE(f.View.Summary.has_value());
  // One failure for the command that never starts, one for the VB6 copy whose source and target
  // are both locked.
  EXPECT_EQ(f.View.Summary->StepsFailed, 2);
  EXPECT_EQ(f.View.Summary->ExitCode, 1603);
  EXPECT_EQ(f.CountLines("[retry]   not started (system error 2), 0.000 s: "),
            static_cast<std::size_t>(TStepRecorder::kStartAttempts - 1));
  EXPECT_EQ(f.CountLines("could not start the program; next attempt in 1.000 s"),
            static_cast<std::size_t>(TStepRecorder::kStartAttempts - 1));
  EXPECT_EQ(f.CountLines("[FAILED]  not started (system error 2), 0.000 s: "), 1u);
  const std::uint32_t paused = std::accumulate(f.Clock.Pauses.begin(), f.Clock.Pauses.end(), 0u);
  // No pause follows the last attempt, so there is one pause fewer than attempts.
  EXPECT_EQ(paused, (TStepRecorder::kStartAttempts - 1) * TStepRecorder::kStartPauseMilliseconds);
  EXPECT_EQ(f.CountLines("[FAILED]  not copied, 0.000 s: C:\\Temp\\Dorvtemp\\VB6\\msvbvm60.dll -> "
                         "C:\\Windows\\System32\\msvbvm60.dll"),
            1u);
}

TEST(InstallReport, AProgramThatCmdCouldNotStartIsTriedAgain) {
  const std::wstring registration = L"cmd /c Regsvr32 /s C:\\Windows\\System32\\msvbvm60.dll";
  const std::wstring rights = L"cmd /c cacls C:\\Windows\\System32\\msvbvm60.dll /e /g Users:r";
  struct TCase {
    std::vector<std::uint32_t> Codes;
    std::int32_t Starts;
    std::int32_t Failed;
  };
  // Cmd answering 9009 is retried: {9009, 0} takes 2 starts, {9009, 9009, 0} takes 3, and {9009}
  // repeats until the start attempts run out and the step fails.
  for (const TCase& c : {TCase{{9009, 0}, 2, 0}, TCase{{9009, 9009, 0}, 3, 0},
                         TCase{{9009}, TStepRecorder::kStartAttempts, 1}}) {
    TReportFixture f;
    f.Codes = {{registration, c.Codes}, {rights, c.Codes}};
    f.Run();
    EXPECT_EQ(f.CommandsStarting(registration), c.Starts);
    EXPECT_EQ(f.CommandsStarting(rights), c.Starts);
    EXPECT_EQ(
        f.CountLines("[retry]   exit 9009 (command not found), 0.000 s: " + ToUtf8(registration)),
        static_cast<std::size_t>(c.Starts - 1));
    ASSERT_TRUE(f.View.Summary.has_value());
    // Both the registration and the access-rights command fail in the last case, hence twice
    // c.Failed.
    EXPECT_EQ(f.View.Summary->StepsFailed, 2 * c.Failed);
    EXPECT_EQ(f.View.Summary->ExitCode, c.Failed == 0 ? 0 : 1603);
    TReportFixture once;
    once.Run();
    EXPECT_EQ(f.View.Summary->StepsRun, once.View.Summary->StepsRun) << "a step, however tried";
  }
}

TEST(InstallReport, ASetupEndingWith9009IsNotTriedAgain) {
  TReportFixture f;
  f.Codes = {{k2012Setup, {9009, 0}}};
  f.Run();
  // Started directly, the setup's own 9009 is its answer; it is neither paused for nor retried and
  // counts as one failure.
  EXPECT_EQ(f.CommandsStarting(k2012Setup), 1) << "the program ran: 9009 is its own answer";
  EXPECT_TRUE(f.Clock.Pauses.empty());
  ASSERT_TRUE(f.View.Summary.has_value());
  EXPECT_EQ(f.View.Summary->StepsFailed, 1);
}

// The unpack callback throws before any step starts, so the run ends on an error with nothing run.
TEST(InstallReport, UnpackingErrorGivesExit1603WithTheReasonInTheLog) {
  TReportFixture f;
  f.UnpackFails = true;
  f.Run();
  ASSERT_TRUE(f.View.Summary.has_value());
  EXPECT_TRUE(f.View.Summary->EndedOnError);
  EXPECT_EQ(f.View.Summary->StepsRun, 0);
  EXPECT_EQ(f.View.Summary->ExitCode, 1603);
  EXPECT_EQ(f.Sequence.ExitCode(), 1603);
  EXPECT_EQ(f.CountLines("The run ended on an error: Error loading library"), 1u);
  EXPECT_EQ(f.LogLines().back(), "Exit code: 1603");
}

TEST(InstallReport, ALogThatCannotBeOpenedDoesNotStopTheRun) {
  TReportFixture good;
  good.Codes = {{k2012Setup, {3010}}};
  good.Run();

  TReportFixture f;
  f.Codes = {{k2012Setup, {3010}}};
  // The path cannot be opened; the run goes on as without a log, and the summary gets an empty
  // path.
  f.State.LogPath = L"Q:\\nowhere\\run.log";
  f.LogFile.Refuse = true;
  f.Run();
  EXPECT_EQ(f.Processes.CommandLines(), good.Processes.CommandLines());
  EXPECT_EQ(f.View.Statuses, good.View.Statuses);
  ASSERT_TRUE(f.View.Summary.has_value());
  EXPECT_TRUE(f.View.Summary->LogPath.empty());
  EXPECT_EQ(f.View.Summary->StepsRun, good.View.Summary->StepsRun);
  EXPECT_EQ(f.View.Summary->ExitCode, 3010);
  EXPECT_TRUE(f.LogFile.Text().empty());
}

TEST(InstallReport, LogSwitchPathIsUsed) {
  TReportFixture f;
  // The log switch's path is used exactly as given, spaces included.
  f.State.LogPath = L"D:\\deploy logs\\pc-17.log";
  f.Run();
  EXPECT_EQ(f.LogFile.CreatedPath, L"D:\\deploy logs\\pc-17.log");
  ASSERT_TRUE(f.View.Summary.has_value());
  EXPECT_EQ(f.View.Summary->LogPath, L"D:\\deploy logs\\pc-17.log");
}

TEST(InstallReport, BusyInstallerIsRetriedAfterAPauseAndEachAttemptLogged) {
  TReportFixture f;
  // Two busy answers, then success: three starts with two 30-second pauses in between.
  f.Codes = {{k2012Setup, {1618, 1618, 0}}};
  f.Run();
  EXPECT_EQ(f.CommandsStarting(k2012Setup), 3);
  const std::uint32_t paused = std::accumulate(f.Clock.Pauses.begin(), f.Clock.Pauses.end(), 0u);
  EXPECT_EQ(paused, 2 * TStepRecorder::kBusyPauseMilliseconds);
  EXPECT_EQ(f.CountLines("[busy]    exit 1618 (another installation is in progress), 0.000 s: " +
                         ToUtf8(k2012Setup)),
            2u);
  // "of 7" shows the attempt limit; at 30 s per pause the six pauses add up to 180 s, under the
  // bound at the end of the next test.
  EXPECT_EQ(f.CountLines("attempt 1 of 7 found Windows Installer busy; next attempt in 30.000 s"),
            1u);
  EXPECT_EQ(f.CountLines("attempt 2 of 7 found Windows Installer busy"), 1u);
  EXPECT_EQ(f.CountLines("[ok]      exit 0 (success), 0.000 s: " + ToUtf8(k2012Setup)), 1u);
  ASSERT_TRUE(f.View.Summary.has_value());
  EXPECT_EQ(f.View.Summary->ExitCode, 0);

  TReportFixture once;
  once.Run();
  EXPECT_EQ(f.View.Summary->StepsRun, once.View.Summary->StepsRun) << "a step, however tried";
}

TEST(InstallReport, BusyInstallerIsTriedABoundedNumberOfTimesThenFails) {
  TReportFixture f;
  // The same busy rule holds for a package that msiexec installs.
  const std::wstring package = L"cmd /c msiexec /i \"C:\\Temp\\Dorvtemp\\2010X64\\vc_red.msi\"";
  f.Codes = {{package, {1618}}};
  f.Run();
  EXPECT_EQ(f.CommandsStarting(package), TStepRecorder::kBusyAttempts);
  const std::uint32_t paused = std::accumulate(f.Clock.Pauses.begin(), f.Clock.Pauses.end(), 0u);
  EXPECT_EQ(paused, (TStepRecorder::kBusyAttempts - 1) * TStepRecorder::kBusyPauseMilliseconds);
  EXPECT_LE(paused, 5u * 60u * 1000u) << "a few minutes in all";
  ASSERT_TRUE(f.View.Summary.has_value());
  EXPECT_EQ(f.View.Summary->StepsFailed, 1);
  EXPECT_EQ(f.View.Summary->ExitCode, 1603);
  EXPECT_EQ(f.CountLines("[FAILED]  exit 1618"), 1u);
}

TEST(InstallReport, RegistrationAnsweringBusyIsNotRetried) {
  TReportFixture f;
  const std::wstring registration = L"cmd /c Regsvr32 /s C:\\Windows\\System32\\msvbvm60.dll";
  // A busy answer is only retried for installers; from a registration, 1618 is a failure straight
  // away.
  f.Codes = {{registration, {1618}}};
  f.Run();
  EXPECT_EQ(f.CommandsStarting(registration), 1);
  EXPECT_TRUE(f.Clock.Pauses.empty());
  EXPECT_EQ(f.View.Summary->StepsFailed, 1);
}

TEST(InstallReport, SetupStateLiftAndRestoreAreLogged) {
  TReportFixture f;
  const auto hklm = TRegistryRoot::LocalMachine;
  // Only OOBEInProgress is set, so the other value is logged as missing and left missing when
  // restored.
  f.Registry.SetDword(hklm, L"SYSTEM\\Setup", L"OOBEInProgress", 1);
  f.Environment.Values[L"SystemDrive"] = L"C:";
  const std::wstring mui = L"C:\\Windows\\Branding\\Basebrd\\en-US\\basebrd.dll.mui";
  f.Files.AddFile(mui);
  // The product name for the header comes from string 354 of the branding file under the system
  // drive.
  f.Modules.Add(mui, 354, L"Windows 11 Pro");
  f.State.Unattended = true;
  f.Run();
  EXPECT_EQ(f.CountLines("product name: Windows 11;"), 1u);
  EXPECT_EQ(f.CountLines("Setup state before lifting: OOBEInProgress 1, SystemSetupInProgress "
                         "missing"),
            1u);
  EXPECT_EQ(f.CountLines("Setup state lifted: OOBEInProgress 0, SystemSetupInProgress 0"), 1u);
  EXPECT_EQ(f.CountLines("Setup state restored: OOBEInProgress 1, SystemSetupInProgress missing"),
            1u);
}

}  // namespace
}  // namespace dorv

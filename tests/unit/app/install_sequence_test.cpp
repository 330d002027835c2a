/*
 * Drives the install sequence end to end through TInstallFixture, whose fakes record status texts,
 * progress-bar changes, started commands, registry calls and file-system state in a shared Log and
 * in per-fake lists. Each test sets up the fixture's State, View, Probes, Files or engine reports,
 * then calls Run, StartRun or Shutdown and compares what was recorded with exact expectations.
 * Together the tests fix the order of status lines per language and width, how the bar counts
 * ticked rows and engine reports, the exact command lines and folder clean-up per part, the
 * redirection brackets around x64 parts, validation when nothing is ticked, and the termination
 * handler.
 */
#include "app/install_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/app/install_fixture.h"

namespace dorv {
namespace {

using test::TInstallFixture;
using Lines = std::vector<std::wstring>;

// Every status line of a full English run on 64-bit Windows, in catalogue order after the unpack
// line: 16 lines, 7 of which end in x64].
const Lines kEnglish64 = {
    L"Unzipping the file, Please wait...",
    L"Installing Visual Basic Virtual Machine 6",
    L"Installing Microsoft Visual C++ 2005 [x86]",
    L"Installing Microsoft Visual C++ 2005 [x64]",
    L"Installing Microsoft Visual C++ 2008 [x86]",
    L"Installing Microsoft Visual C++ 2008 [x64]",
    L"Installing Microsoft Visual C++ 2010 [x86]",
    L"Installing Microsoft Visual C++ 2010 [x64]",
    L"Installing Microsoft Visual C++ 2012 [x86]",
    L"Installing Microsoft Visual C++ 2012 [x64]",
    L"Installing Microsoft Visual C++ 2013 [x86]",
    L"Installing Microsoft Visual C++ 2013 [x64]",
    L"Installing Microsoft Visual C++ 2015-2022 [x86]",
    L"Installing Microsoft Visual C++ 2015-2022 [x64]",
    L"Installing DirectX9.0C [x86]",
    L"Installing DirectX9.0C [x64]",
};

// The Chinese counterpart of kEnglish64. The blank before the bracket is missing on some rows
// (2008 in both widths, 2012 x64, 2013 x86), and since the vectors are compared exactly these
// texts must match the code byte for byte.
const Lines kChinese64 = {
    L"正在提取资源,请稍候...",
    L"正在安装 Visual Basic Virtual Machine 6",
    L"正在安装 Microsoft Visual C++ 2005 [x86]",
    L"正在安装 Microsoft Visual C++ 2005 [x64]",
    L"正在安装 Microsoft Visual C++ 2008[x86]",
    L"正在安装 Microsoft Visual C++ 2008[x64]",
    L"正在安装 Microsoft Visual C++ 2010 [x86]",
    L"正在安装 Microsoft Visual C++ 2010 [x64]",
    L"正在安装 Microsoft Visual C++ 2012 [x86]",
    L"正在安装 Microsoft Visual C++ 2012[x64]",
    L"正在安装 Microsoft Visual C++ 2013[x86]",
    L"正在安装 Microsoft Visual C++ 2013 [x64]",
    L"正在安装 Microsoft Visual C++ 2015-2022 [x86]",
    L"正在安装 Microsoft Visual C++ 2015-2022 [x64]",
    L"正在安装 DirectX9.0C [x86]",
    L"正在安装 DirectX9.0C [x64]",
};

// Keeps only the lines without x64], which gives the expected status list for 32-bit Windows.
// Matching on the bracket end rather than on a blank plus bracket also catches the Chinese lines
// that have no blank. For kEnglish64 this leaves 9 of the 16 lines.
Lines Without64(const Lines& lines) {
  Lines result;
  for (const auto& line : lines) {
    if (line.find(L"x64]") == std::wstring::npos) result.push_back(line);
  }
  return result;
}

// Four runs, two languages times two widths, with the default selection. The status texts must
// match exactly and in order, 16 lines on 64-bit and 9 without the x64 parts, and each run must
// end with the sequence marked complete.
TEST(InstallSequence, StatusTextsInOrderForBothWidthsAndLanguages) {
  for (bool english : {true, false}) {
    for (bool windows64 : {true, false}) {
      TInstallFixture f;
      f.State.IsEnglish = english;
      f.Probes.Windows64 = windows64;
      f.Run();
      const Lines& all = english ? kEnglish64 : kChinese64;
      const Lines expected = windows64 ? all : Without64(all);
      EXPECT_EQ(f.View.Statuses, expected) << "english " << english << " 64 " << windows64;
      EXPECT_EQ(f.View.Statuses.size(), windows64 ? 16u : 9u);
      EXPECT_TRUE(f.Sequence.Completed());
    }
  }
}

// Each case ticks some of the eight rows and lists the max: and value: entries expected in the
// log, in order. The maximum is the number of ticked rows. In both cases there are two more value
// entries than ticked rows and none goes past the maximum: three rows give 1, 2, 3, 3, 3.
TEST(InstallSequence, ProgressBarFollowsRowsAndEngine) {
  const struct {
    std::vector<bool> Selected;
    Lines Values;
  } cases[] = {
      // One row: maximum 1 and value 1 at once, the increment after it is clamped.
      {{false, true, false, false, false, false, false, false},
       {L"max:1", L"value:1", L"value:1", L"value:1"}},
      // Three rows: full after the second; the last increment is clamped.
      {{true, false, true, false, false, false, true, false},
       {L"max:3", L"value:1", L"value:2", L"value:3", L"value:3", L"value:3"}},
  };
  for (const auto& c : cases) {
    TInstallFixture f;
    f.View.Selected = c.Selected;
    f.Run();
    // Filtered(prefix) returns the log entries that start with that prefix; their combined count
    // must equal the case's length before the order is compared.
    EXPECT_EQ(f.Filtered(L"max:").size() + f.Filtered(L"value:").size(), c.Values.size());
    Lines progress;
    for (const auto& line : f.Log) {
      if (line.starts_with(L"max:") || line.starts_with(L"value:")) progress.push_back(line);
    }
    EXPECT_EQ(progress, c.Values);
    // SelectedCount must equal the number of true entries in Selected, e.g. 3 for the second case.
    EXPECT_EQ(f.State.SelectedCount,
              static_cast<std::int32_t>(std::count(c.Selected.begin(), c.Selected.end(), true)));
  }
}

// Engine reports come before the row counting. A maximum report of 0x1'0000'0010 shows on the bar
// as max:16 because only the low 32 bits (0x10) are kept, and a value report of the same number
// shows as value:16. The usual one-row sequence follows: max:1 and three value:1 entries. The
// fixture records 0 as the result of each of the three reports.
TEST(InstallSequence, EngineProgressReachesTheBarAsLow32Bits) {
  TInstallFixture f;
  f.EngineReports = {{true, 0x1'0000'0010LL}, {false, 5}, {false, 0x1'0000'0010LL}};
  f.View.Selected = std::vector<bool>(8, false);
  f.View.Selected[1] = true;
  f.Run();
  const Lines expected = {L"max:16",  L"value:5", L"value:16", L"max:1",
                          L"value:1", L"value:1", L"value:1"};
  Lines progress;
  for (const auto& line : f.Log) {
    if (line.starts_with(L"max:") || line.starts_with(L"value:")) progress.push_back(line);
  }
  EXPECT_EQ(progress, expected);
  EXPECT_EQ(f.ProgressResults, (std::vector<std::int32_t>{0, 0, 0}));
}

// The unpack root contains blanks, so every path in a command must be quoted. Msi files run
// through cmd /c msiexec /i with /qn /norestart, and executables run directly with /quiet
// /norestart. The locked busy.log keeps the 2012X86 folder from being deleted, so its rd /s /q
// fallback is the only one that appears. It comes right after that part's steps and before the
// 2012X64 steps. Every process starts with wait -1 and show 0.
TEST(InstallSequence, ExactCommandLinesWithBlanksInTheUnpackRoot) {
  TInstallFixture f;
  f.State.UnpackRoot = L"C:\\Documents and Settings\\al ice\\Temp\\Dorvtemp";
  f.View.Selected = {false, true, false, false, true, false, true, false};
  f.AddPayloadFiles();
  // Leave something behind in one folder so its fallback command runs.
  f.Files.AddFile(f.State.UnpackRoot + L"\\2012X86\\busy.log");
  f.Files.Lock(f.State.UnpackRoot + L"\\2012X86\\busy.log");
  f.Run();
  const std::wstring r = f.State.UnpackRoot;
  const Lines expected = {
      L"cmd /c msiexec /i \"" + r + L"\\2005X86\\vc_red.msi\" /qn /norestart",
      L"cmd /c msiexec /i \"" + r + L"\\2005X64\\vc_red.msi\" /qn /norestart",
      L"cmd /c msiexec /i \"" + r + L"\\2012X86\\vc_runtimeAdditional_x86.msi\" /qn /norestart",
      L"cmd /c msiexec /i \"" + r + L"\\2012X86\\vc_runtimeMinimum_x86.msi\" /qn /norestart",
      L"\"" + r + L"\\2012X86\\vc_redist.x86.exe\" /quiet /norestart",
      L"cmd /c rd /s /q \"" + r + L"\\2012X86\"",
      L"cmd /c msiexec /i \"" + r + L"\\2012X64\\vc_runtimeAdditional_x64.msi\" /qn /norestart",
      L"cmd /c msiexec /i \"" + r + L"\\2012X64\\vc_runtimeMinimum_x64.msi\" /qn /norestart",
      L"\"" + r + L"\\2012X64\\vc_redist.x64.exe\" /quiet /norestart",
      L"\"" + r + L"\\2019X86\\vc_redist.x86.exe\" /quiet /norestart",
      L"\"" + r + L"\\2019X64\\vc_redist.x64.exe\" /quiet /norestart",
  };
  EXPECT_EQ(f.Processes.CommandLines(), expected);
  for (const auto& command : f.Processes.Commands) {
    EXPECT_EQ(command.Wait, -1);
    EXPECT_EQ(command.Show, 0);
  }
}

// Walks the log as a small state machine: redirection off opens a bracket, and it must be closed
// by redirection on before another one opens. Inside a bracket only x64 status lines and commands
// naming an X64 folder may appear, and outside it only the others. Commands mentioning System32
// are exempt from this check. On 64-bit Windows there are seven brackets, one per x64 part, on
// 32-bit none, and the probe's depth counter must end at 0.
TEST(InstallSequence, RedirectionBracketsEachX64PartOnlyOn64BitWindows) {
  for (bool windows64 : {true, false}) {
    TInstallFixture f;
    f.Probes.Windows64 = windows64;
    f.AddPayloadFiles();
    f.Run();
    int offs = 0;
    bool insideBracket = false;
    for (const auto& line : f.Log) {
      if (line == L"redirection off") {
        EXPECT_FALSE(insideBracket);
        insideBracket = true;
        ++offs;
      } else if (line == L"redirection on") {
        EXPECT_TRUE(insideBracket);
        insideBracket = false;
      } else if (line.starts_with(L"status:")) {
        EXPECT_EQ(insideBracket, line.ends_with(L"x64]")) << line;
      } else if (line.starts_with(L"run:")) {
        // Upper-case X64 marks a command inside an x64 part folder, e.g. \2005X64\vc_red.msi.
        const bool x64Command = line.find(L"X64") != std::wstring::npos;
        if (line.find(L"System32") == std::wstring::npos) {
          EXPECT_EQ(insideBracket, x64Command) << line;
        }
      }
    }
    EXPECT_EQ(offs, windows64 ? 7 : 0);
    EXPECT_EQ(f.Probes.Depth, 0);
    // An x64 part's folder goes inside its bracket; without x64 parts it stays for Shutdown.
    EXPECT_EQ(f.Files.Exists(f.State.UnpackRoot + L"\\2010X64"), !windows64);
    // With nothing locked, no part folder needs the rd fallback.
    EXPECT_TRUE(f.Filtered(L"run:cmd /c rd").empty());
  }
}

// Row 2 (2008) is unticked. No log line may mention 2008, its payload files stay in place, the
// status list loses the two 2008 lines (16 down to 14), and the bar maximum counts the seven
// ticked rows.
TEST(InstallSequence, UntickedRowIsSkippedCompletely) {
  TInstallFixture f;
  f.View.Selected = {true, true, false, true, true, true, true, true};
  f.Files.AddFile(f.State.UnpackRoot + L"\\2008X86\\vc_red.msi");
  f.Files.AddFile(f.State.UnpackRoot + L"\\2008X64\\vc_red.msi");
  f.Run();
  for (const auto& line : f.Log) EXPECT_EQ(line.find(L"2008"), std::wstring::npos) << line;
  EXPECT_TRUE(f.Files.Exists(f.State.UnpackRoot + L"\\2008X86\\vc_red.msi"));
  EXPECT_TRUE(f.Files.Exists(f.State.UnpackRoot + L"\\2008X64\\vc_red.msi"));
  EXPECT_EQ(f.View.Statuses.size(), 14u);
  EXPECT_EQ(f.View.Progress.Maximum(), 7);
}

// VB6 and DirectX only. The VB6 file in a subfolder still lands directly in System32, so the
// search reaches below the part folder. Both DirectX part folders are removed after their steps
// while their parent DX9 stays. The expected count works out to 558. Commands are issued for every
// DirectX name even though only one DirectX file exists in each folder.
TEST(InstallSequence, DeploysFilesAndDeletesEachPartFolderAfterItsSteps) {
  TInstallFixture f;
  const std::wstring r = f.State.UnpackRoot;
  f.Files.AddFile(r + L"\\VB6\\msvbvm60.dll");
  f.Files.AddFile(r + L"\\VB6\\sub\\comdlg32.ocx");
  f.Files.AddFile(r + L"\\DX9\\DX9\\d3dx9_43.dll");
  f.Files.AddFile(r + L"\\DX9\\DX9X64\\d3dx9_43.dll");
  f.View.Selected = {true, false, false, false, false, false, false, true};
  f.Run();
  EXPECT_TRUE(f.Files.FileExists(L"C:\\Windows\\System32\\msvbvm60.dll"));
  EXPECT_TRUE(f.Files.FileExists(L"C:\\Windows\\System32\\comdlg32.ocx"));
  EXPECT_TRUE(f.Files.FileExists(L"C:\\Windows\\System32\\d3dx9_43.dll"));
  EXPECT_FALSE(f.Files.Exists(r + L"\\VB6"));
  EXPECT_FALSE(f.Files.Exists(r + L"\\DX9\\DX9"));
  EXPECT_FALSE(f.Files.Exists(r + L"\\DX9\\DX9X64"));
  EXPECT_TRUE(f.Files.FolderExists(r + L"\\DX9")) << "the DirectX folder stays until the end";
  // 2 VB6 files and 92 DirectX names per width, 3 commands each.
  EXPECT_EQ(f.Processes.Commands.size(), (2u + 92u * 2u) * 3u);
  EXPECT_FALSE(f.Files.FileExists(L"C:\\Windows\\dorvzip.dll")) << "engine file deleted at end";
}

// A failing unpack stops the run after the first status line. No progress is shown, no part runs,
// the engine file is kept and the sequence does not count as complete. The termination handler
// still runs: with no finish button and self-deletion on, the log ends with exactly the four
// entries below, and the self-deletion command is the last one, started with wait 0.
TEST(InstallSequence, UnpackErrorEndsTheRunWithoutStepsAndTerminatesAsUsual) {
  TInstallFixture f;
  f.UnpackFails = true;
  f.State.ShowFinishButton = false;
  f.State.DeleteSelf = true;
  f.Run();
  EXPECT_FALSE(f.Sequence.Completed());
  EXPECT_EQ(f.View.Statuses, Lines{L"Unzipping the file, Please wait..."});
  EXPECT_TRUE(f.Files.FileExists(L"C:\\Windows\\dorvzip.dll")) << "no engine deletion";
  EXPECT_TRUE(f.Filtered(L"max:").empty());
  // The termination handler: page ended, self-deletion started without waiting, the failed run
  // summed up, program ended.
  const Lines expectedEnd = {
      L"end running page",
      L"run:cmd /c ping 127.0.0.1 & del /f /q \"C:\\Users\\alice\\Downloads\\dorv.exe\"",
      L"summary:1603", L"end program"};
  // Asserting the size first keeps the iterator arithmetic below from going before the start of
  // Log.
  ASSERT_GE(f.Log.size(), 4u);
  EXPECT_EQ(Lines(f.Log.end() - 4, f.Log.end()), expectedEnd);
  EXPECT_EQ(f.Processes.Commands.back().Wait, 0);
  // The failed run never lifted the setup state.
  EXPECT_FALSE(f.Sequence.Guard().SetupStateLifted());
}

// With no row ticked, StartRun only clears the validation message and then sets it in the current
// language. The running page never shows, the sequence never starts, no worker thread is handed
// over, and the selected count stays 0.
TEST(InstallSequence, StartRunWithNothingTickedShowsTheValidationOnly) {
  for (bool english : {true, false}) {
    TInstallFixture f;
    f.State.IsEnglish = english;
    f.View.Selected = std::vector<bool>(8, false);
    f.Run();
    EXPECT_EQ(f.View.Validations, (Lines{L"", english ? L"Please select a runtime to reinstall."
                                                      : L"请选择一款运行库再继续！"}));
    EXPECT_FALSE(f.View.RunningPage);
    EXPECT_FALSE(f.Sequence.Started());
    EXPECT_FALSE(static_cast<bool>(f.StartedThread));
    EXPECT_EQ(f.State.SelectedCount, 0);
  }
}

// With the default eight ticked rows, the validation text is cleared twice and the running page
// shows, and only then is a worker thread handed to the fixture. The thread is not run here, so
// Log holds just these three entries.
TEST(InstallSequence, StartRunClearsValidationShowsRunningPageThenStartsWorker) {
  TInstallFixture f;
  f.Sequence.StartRun();
  EXPECT_EQ(f.Log, (Lines{L"validation:", L"validation:", L"running page"}));
  EXPECT_TRUE(static_cast<bool>(f.StartedThread));
  EXPECT_EQ(f.State.SelectedCount, 8);
}

// ShowFinishButton decides how a completed run ends: with the finished page, or by ending the
// program. The running page is gone in both cases. With self-deletion left off, no ping command
// appears.
TEST(InstallSequence, TerminationShowsFinishButtonOrEndsProgram) {
  for (bool finish : {true, false}) {
    TInstallFixture f;
    f.State.ShowFinishButton = finish;
    f.Run();
    EXPECT_EQ(f.View.FinishedPage, finish);
    EXPECT_EQ(f.View.Ended, !finish);
    EXPECT_FALSE(f.View.RunningPage);
    EXPECT_TRUE(f.Sequence.Completed());
    for (const auto& line : f.Log) EXPECT_EQ(line.find(L"ping 127"), std::wstring::npos);
  }
}

// Shutdown removes the unpack root even while the engine file is locked. A second Shutdown after
// unlocking removes the engine file, so repeating the call is harmless.
TEST(InstallSequence, ShutdownRemovesEngineAndUnpackRootEvenWhenEngineDeletionFails) {
  TInstallFixture f;
  f.Files.AddFile(f.State.UnpackRoot + L"\\DX9\\left.txt");
  f.Files.Lock(L"C:\\Windows\\dorvzip.dll");
  f.Sequence.Shutdown();
  EXPECT_TRUE(f.Files.Exists(L"C:\\Windows\\dorvzip.dll"));
  EXPECT_FALSE(f.Files.Exists(f.State.UnpackRoot));
  f.Files.Lock(L"C:\\Windows\\dorvzip.dll", false);
  f.Sequence.Shutdown();
  EXPECT_FALSE(f.Files.Exists(L"C:\\Windows\\dorvzip.dll"));
}

// Without windir in the environment, the engine path becomes the bare \dorvzip.dll, and Shutdown
// deletes that.
TEST(InstallSequence, EnginePathWithoutWindir) {
  TInstallFixture f;
  f.Environment.Values.erase(L"windir");
  f.Files.AddFile(L"\\dorvzip.dll", "engine");
  f.Sequence.Shutdown();
  EXPECT_FALSE(f.Files.Exists(L"\\dorvzip.dll"));
}

}  // namespace
}  // namespace dorv

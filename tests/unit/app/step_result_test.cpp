/*
 * Tests ClassifyCommand, which maps a command kind and a TCommandResult to a step outcome. It also
 * tests CommandKindOf, which picks the kind from a command line's program, and RunExitCode, which
 * folds a TRunSummary into the process exit code. Tables of inputs and expected results drive most
 * cases, and SCOPED_TRACE or streamed fields name the failing row.
 */
#include "app/step_result.h"

#include <gtest/gtest.h>

#include "app/run_summary.h"

namespace dorv {
namespace {

using enum TStepOutcome;

// A result for a process that started and ended with the given code. StartError keeps its default.
TCommandResult Exited(std::uint32_t code) {
  return {.Started = true, .Ended = true, .ExitCode = code};
}

// Exit code × command kind: installers follow Windows Installer, everything else wants 0.
TEST(ClassifyCommand, KindsTimesExitCodes) {
  // 3010 and 1641 give SuccessRestart only for Package and Setup. 1638 is Success for both, and
  // 5100 is Success only for Setup. Every other kind accepts only 0.
  const struct {
    std::uint32_t Code;
    TStepOutcome Package, Setup, Registration, AccessRights, FallbackDelete, Other;
  } rows[] = {
      {0, Success, Success, Success, Success, Success, Success},
      {3010, SuccessRestart, SuccessRestart, Failure, Failure, Failure, Failure},
      {1641, SuccessRestart, SuccessRestart, Failure, Failure, Failure, Failure},
      {1638, Success, Success, Failure, Failure, Failure, Failure},
      {5100, Failure, Success, Failure, Failure, Failure, Failure},
      {1618, Failure, Failure, Failure, Failure, Failure, Failure},
      {1602, Failure, Failure, Failure, Failure, Failure, Failure},
      {1603, Failure, Failure, Failure, Failure, Failure, Failure},
      {1, Failure, Failure, Failure, Failure, Failure, Failure},
      {3, Failure, Failure, Failure, Failure, Failure, Failure},
      {5, Failure, Failure, Failure, Failure, Failure, Failure},
      {0xC0000005u, Failure, Failure, Failure, Failure, Failure, Failure},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Code);
    EXPECT_EQ(ClassifyCommand(TCommandKind::Package, Exited(row.Code)), row.Package);
    EXPECT_EQ(ClassifyCommand(TCommandKind::Setup, Exited(row.Code)), row.Setup);
    EXPECT_EQ(ClassifyCommand(TCommandKind::Registration, Exited(row.Code)), row.Registration);
    EXPECT_EQ(ClassifyCommand(TCommandKind::AccessRights, Exited(row.Code)), row.AccessRights);
    EXPECT_EQ(ClassifyCommand(TCommandKind::FallbackDelete, Exited(row.Code)), row.FallbackDelete);
    EXPECT_EQ(ClassifyCommand(TCommandKind::Other, Exited(row.Code)), row.Other);
  }
}

TEST(ClassifyCommand, NotStartedOrNotSeenToEndIsAFailureWhateverTheCode) {
  for (TCommandKind kind : {TCommandKind::Package, TCommandKind::Setup, TCommandKind::Registration,
                            TCommandKind::AccessRights, TCommandKind::FallbackDelete}) {
    // A start failure (error 2), or a start with no observed end even with exit code 0, fails each
    // listed kind. Other is not in this loop.
    EXPECT_EQ(ClassifyCommand(kind, {.Started = false, .StartError = 2}), Failure);
    EXPECT_EQ(ClassifyCommand(kind, {.Started = true, .Ended = false, .ExitCode = 0}), Failure);
  }
}

// Letter case is ignored, as CMD /C RD shows. regsvr32.exe with its extension is not Registration
// but Other, and so is a quoted installer path.
TEST(CommandKindOf, TheDeploymentsCommandsByTheirProgram) {
  EXPECT_EQ(CommandKindOf(L"cmd /c Regsvr32 /s C:\\Windows\\System32\\a.dll"),
            TCommandKind::Registration);
  EXPECT_EQ(CommandKindOf(L"cmd /c cacls C:\\Windows\\System32\\a.dll /e /g Users:r"),
            TCommandKind::AccessRights);
  EXPECT_EQ(CommandKindOf(L"CMD /C RD /s /q \"C:\\T\\Dorvtemp\\VB6\""),
            TCommandKind::FallbackDelete);
  EXPECT_EQ(CommandKindOf(L"cmd /c regsvr32.exe /s a.dll"), TCommandKind::Other);
  EXPECT_EQ(CommandKindOf(L"\"C:\\T\\vc_redist.x86.exe\" /q"), TCommandKind::Other);
}

// Priority shown by the rows: cancellation gives 1602 over everything. Next, any failed step or
// EndedOnError gives 1603. Then RestartNeeded gives 3010, and otherwise the result is 0. StepsRun
// is 10 in every row.
TEST(RunExitCode, CancelThenFailureThenRestartThenSuccess) {
  const struct {
    std::int32_t Failed;
    bool Restart, EndedOnError, Cancelled;
    std::int32_t Expected;
  } rows[] = {
      {0, false, false, false, 0},   {0, true, false, false, 3010}, {1, false, false, false, 1603},
      {1, true, false, false, 1603}, {0, false, true, false, 1603}, {0, true, true, false, 1603},
      {0, false, false, true, 1602}, {2, true, true, true, 1602},
  };
  for (const auto& row : rows) {
    TRunSummary summary;
    summary.StepsRun = 10;
    summary.StepsFailed = row.Failed;
    summary.RestartNeeded = row.Restart;
    summary.EndedOnError = row.EndedOnError;
    summary.Cancelled = row.Cancelled;
    EXPECT_EQ(RunExitCode(summary), row.Expected)
        << row.Failed << " failed, restart " << row.Restart << ", error " << row.EndedOnError
        << ", cancelled " << row.Cancelled;
  }
}

}  // namespace
}  // namespace dorv

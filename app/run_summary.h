#pragma once
// The outcome of a whole run and the process exit code that tells a deployment tool about it.

#include <cstdint>
#include <string>

namespace dorv {

// Windows Installer's codes, which deployment tools already understand.
inline constexpr std::int32_t kExitSuccess = 0;
inline constexpr std::int32_t kExitRestartNeeded = 3010;
inline constexpr std::int32_t kExitCancelled = 1602;
inline constexpr std::int32_t kExitFailure = 1603;

struct TRunSummary {
  std::int32_t StepsRun = 0;
  std::int32_t StepsFailed = 0;
  bool RestartNeeded = false;
  // The run stopped before its end on an error (payload, engine).
  bool EndedOnError = false;
  bool Cancelled = false;
  // Empty when no log could be written.
  std::wstring LogPath;
  // RunExitCode of the above.
  std::int32_t ExitCode = kExitSuccess;
};

std::int32_t RunExitCode(const TRunSummary& summary);

}  // namespace dorv

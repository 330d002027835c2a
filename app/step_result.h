#pragma once
// What one step of the run came to, judged the way deployment tools read installer exit codes.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace dorv {

enum class TCommandKind {
  Package,         // msiexec with a Windows Installer package
  Setup,           // a vendor setup program
  Registration,    // regsvr32 of a deployed file
  AccessRights,    // cacls of a deployed file
  FallbackDelete,  // rd of a folder that DeleteFolderTree left behind
  Other,
};

enum class TStepOutcome { Success, SuccessRestart, Failure };

inline constexpr std::uint32_t kExitInstallerBusy = 1618;
// cmd's answer when it could not start the program it was given.
inline constexpr std::uint32_t kExitCommandNotLaunched = 9009;

// The kind of a command the deployment issues, from the program it starts.
TCommandKind CommandKindOf(std::wstring_view commandLine);

// Packages and setup programs follow the Windows Installer conventions; every other command
// succeeds only at 0. A command that did not start or was not seen to end is a failure.
TStepOutcome ClassifyCommand(TCommandKind kind, const TCommandResult& result);

// True when the program never ran: the start failed, or cmd could not start it.
bool CouldNotStart(std::wstring_view commandLine, const TCommandResult& result);

// A short reading of an exit code for the log ("success, restart needed"), empty when unknown.
std::wstring_view ExitCodeMeaning(std::uint32_t exitCode);

}  // namespace dorv

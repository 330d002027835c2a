/*
 * Turns command lines and exit codes into step kinds, outcomes and log texts. A command's kind
 * comes from its leading program, matched without regard to ASCII case, so "cmd /c Regsvr32 /s" is
 * a registration. CommandKindOf never yields Package or Setup, so those kinds come only from
 * callers that name them.
 */
#include "app/step_result.h"

#include "platform/text.h"

namespace dorv {
namespace {

constexpr std::uint32_t kRestartRequired = 3010;
constexpr std::uint32_t kRestartStarted = 1641;
constexpr std::uint32_t kOtherVersionInstalled = 1638;
// The Visual C++ 2010 setup's "a newer version is already installed".
constexpr std::uint32_t kSetupNewerInstalled = 5100;

}  // namespace

TCommandKind CommandKindOf(std::wstring_view commandLine) {
  const std::wstring lower = LowerAscii(commandLine);
  if (lower.starts_with(L"cmd /c regsvr32 ")) return TCommandKind::Registration;
  if (lower.starts_with(L"cmd /c cacls ")) return TCommandKind::AccessRights;
  if (lower.starts_with(L"cmd /c rd ")) return TCommandKind::FallbackDelete;
  return TCommandKind::Other;
}

TStepOutcome ClassifyCommand(TCommandKind kind, const TCommandResult& result) {
  if (!result.Started || !result.Ended) return TStepOutcome::Failure;
  const std::uint32_t code = result.ExitCode;
  if (code == 0) return TStepOutcome::Success;
  // Exit 3010 is a restart for a package but a failure for a registration. Exit 5100 is a success
  // only for a setup.
  if (kind != TCommandKind::Package && kind != TCommandKind::Setup) return TStepOutcome::Failure;
  if (code == kRestartRequired || code == kRestartStarted) return TStepOutcome::SuccessRestart;
  if (code == kOtherVersionInstalled) return TStepOutcome::Success;
  if (kind == TCommandKind::Setup && code == kSetupNewerInstalled) return TStepOutcome::Success;
  return TStepOutcome::Failure;
}

bool CouldNotStart(std::wstring_view commandLine, const TCommandResult& result) {
  if (!result.Started) return true;
  // 9009 counts as cmd's start failure only for commands run through cmd /c. Another program that
  // exits with 9009 keeps it as its own result.
  return result.Ended && result.ExitCode == kExitCommandNotLaunched &&
         LowerAscii(commandLine).starts_with(L"cmd /c ");
}

std::wstring_view ExitCodeMeaning(std::uint32_t exitCode) {
  switch (exitCode) {
    case 0:
      return L"success";
    case kRestartRequired:
      return L"success, restart needed";
    case kRestartStarted:
      return L"success, restart started";
    case kOtherVersionInstalled:
      return L"another version of the product is already installed";
    case kSetupNewerInstalled:
      return L"a newer version is already installed";
    case kExitInstallerBusy:
      return L"another installation is in progress";
    case 1602:
      return L"cancelled";
    case kExitCommandNotLaunched:
      return L"command not found";
    case 1603:
      return L"fatal error during installation";
    // An unknown code returns an empty view, so ResultText logs just the number.
    default:
      return {};
  }
}

}  // namespace dorv

/*
 * Sets the run state from the command line, the account and the thread locale, and picks how the
 * run starts. The log switch is pulled out first. After that, the first /s or /a ends the argument
 * scan. A run outside PE under an empty or SYSTEM account starts at once and deletes itself.
 */
#include "app/startup.h"

#include <vector>

#include "platform/text.h"

namespace dorv {
namespace {

bool IsChineseLocale(std::uint32_t locale) {
  return locale == 0x0804 || locale == 0x0404 || locale == 0x0C04;
}

constexpr std::wstring_view kLogSwitch = L"/log=";

bool IsLogArgument(const std::wstring& argument) {
  return LowerAscii(argument.substr(0, kLogSwitch.size())) == kLogSwitch;
}

// Quotes that reach the argument itself (an odd splitting) are not part of the path.
std::wstring LogPathOf(const std::wstring& argument) {
  std::wstring path = argument.substr(kLogSwitch.size());
  // With /log="C:\My Logs\run.log" arriving as one argument, the path becomes C:\My Logs\run.log.
  // The switch prefix matches in any case, while the path keeps its own case.
  if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"') {
    path = path.substr(1, path.size() - 2);
  }
  return path;
}

}  // namespace

TStartMode Startup(TRunState& state, const TStartupContext& context) {
  state.UnpackRoot = context.Environment.Variable(L"temp") + L"\\Dorvtemp";
  // A zero locale is replaced by the context's default before the check.
  state.IsEnglish = !IsChineseLocale(context.ThreadLocale == 0 ? 0x0409 : context.ThreadLocale);
  state.ShowFinishButton = true;
  state.DeleteSelf = false;
  state.Unattended = false;
  state.HideTitle = false;
  state.LogPath.clear();

  // The log switch is read wherever it stands and is invisible to the run-mode rules below.
  std::vector<std::wstring> arguments;
  for (const std::wstring& argument : context.Arguments) {
    if (IsLogArgument(argument)) {
      state.LogPath = LogPathOf(argument);
    } else {
      arguments.push_back(argument);
    }
  }

  if (!context.Probes.IsPeEnvironment()) {
    const std::wstring user = UpperAscii(context.Environment.Variable(L"username"));
    if (user.empty() || user == L"SYSTEM") state.Unattended = true;
  }

  // Any argument, known or not, hides the title and the finish button. Order matters: "/d /a"
  // deletes itself and starts now, while "/a /d" returns at /a and never reads /d.
  for (const std::wstring& argument : arguments) {
    state.ShowFinishButton = false;
    state.HideTitle = true;
    const std::wstring lower = LowerAscii(argument);
    if (lower == L"/d" || lower == L"-d") {
      state.DeleteSelf = true;
    } else if (lower == L"/s" || lower == L"-s") {
      return TStartMode::StartHidden;
    } else if (lower == L"/a" || lower == L"-a") {
      return TStartMode::StartNow;
    }
  }

  if (state.Unattended) {
    state.ShowFinishButton = false;
    state.HideTitle = true;
    state.DeleteSelf = true;
    return TStartMode::StartNow;
  }
  return TStartMode::WaitForUser;
}

}  // namespace dorv

#include "app/startup.h"

#include "platform/text.h"

namespace dorv {
namespace {

bool IsChineseLocale(std::uint32_t locale) {
  return locale == 0x0804 || locale == 0x0404 || locale == 0x0C04;
}

}  // namespace

TStartMode Startup(TRunState& state, const TStartupContext& context) {
  state.UnpackRoot = context.Environment.Variable(L"temp") + L"\\Dorvtemp";
  state.IsEnglish = !IsChineseLocale(context.ThreadLocale == 0 ? 0x0409 : context.ThreadLocale);
  state.ShowFinishButton = true;
  state.DeleteSelf = false;
  state.Unattended = false;
  state.HideTitle = false;

  if (!context.Probes.IsPeEnvironment()) {
    const std::wstring user = UpperAscii(context.Environment.Variable(L"username"));
    if (user.empty() || user == L"SYSTEM") state.Unattended = true;
  }

  for (const std::wstring& argument : context.Arguments) {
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

#pragma once
// Around the installs of an unattended run on Windows 11, the two setup-state values of Windows
// are set to 0 and put back afterwards.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/host.h"

namespace dorv {

// The first two words of a product name ("Windows 11 Pro" gives "Windows 11"), split the way a
// comma-delimited list is split when blanks also separate; empty unless both are non-empty.
std::wstring FirstTwoWords(std::wstring_view productName);

// The product name of the Windows on `drive` (such as "C:") from its branding resources.
std::wstring GetWindowsProductName(const std::wstring& drive, const IFileProbe& files,
                                   IRegistry& registry, IModuleStrings& modules);

struct TSetupStateHost {
  const IEnvironment& Environment;
  const IFileProbe& Files;
  ISystemProbes& Probes;
  IRegistry& Registry;
  IModuleStrings& Modules;
};

class TSetupStateGuard {
 public:
  // Unattended, newer than XP, and the system drive's product name contains "Windows 11".
  static bool Applies(bool unattended, TSetupStateHost& host);

  void Lift(IRegistry& registry);
  void Restore(IRegistry& registry);
  bool SetupStateLifted() const { return FSetupStateLifted; }
  std::int32_t SavedOOBEInProgress() const { return FSavedOOBEInProgress.Value; }
  std::int32_t SavedSystemSetupInProgress() const { return FSavedSystemSetupInProgress.Value; }

 private:
  // What a value was before the lift: the integer read (-1 when it is not a readable DWORD) and
  // the value exactly as stored (nullopt when there was none).
  struct TSavedValue {
    std::int32_t Value = -1;
    std::optional<TRegRawValue> Stored;
  };
  static TSavedValue Save(IRegistry& registry, const std::wstring& name);
  static void Put(IRegistry& registry, const std::wstring& name, const TSavedValue& saved);

  bool FSetupStateLifted = false;
  TSavedValue FSavedOOBEInProgress;
  TSavedValue FSavedSystemSetupInProgress;
};

}  // namespace dorv

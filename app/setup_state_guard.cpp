/*
 * Decides whether an unattended run on Windows 11 needs the setup-state values lifted, and lifts
 * and restores them. Applies reads the product name from the system drive's branding resource and
 * keeps its first two words. Lift saves OOBEInProgress and SystemSetupInProgress under
 * LocalMachine SYSTEM\Setup, each as an integer and in its raw stored form, and then writes 0 to
 * both. Restore writes each one back from what Lift saved, so it must follow Lift on the same
 * guard.
 */
#include "app/setup_state_guard.h"

#include <vector>

#include "platform/registry_access.h"
#include "platform/text.h"

namespace dorv {
namespace {

constexpr std::uint32_t kAllAccess = kKeyAllAccess;
constexpr std::uint32_t kBrandingBlock = 23;
constexpr std::uint32_t kProductNameString = 354;
const std::wstring kSetupKey = L"SYSTEM\\Setup";
const std::wstring kOOBEInProgress = L"OOBEInProgress";
const std::wstring kSystemSetupInProgress = L"SystemSetupInProgress";

// Anything at or below the space code point counts, so tabs, line breaks and NUL separate items
// just as blanks do.
bool IsSeparatorBlank(wchar_t c) {
  return c <= L' ';
}  // blanks and control characters

}  // namespace

// Splits at most two items and joins them with one blank. "Windows 11 Pro" gives "Windows" and
// "11", so the result is "Windows 11". A quoted "Windows 11" followed by Pro gives "Windows 11
// Pro". A leading comma gives an empty first item, so the result is empty.
std::wstring FirstTwoWords(std::wstring_view text) {
  std::vector<std::wstring> items;
  std::size_t i = 0;
  const std::size_t n = text.size();
  const auto skipBlanks = [&] {
    while (i < n && IsSeparatorBlank(text[i])) ++i;
  };
  skipBlanks();
  // Parsing stops after the second item, so nothing beyond it is read.
  while (i < n && items.size() < 2) {
    std::wstring item;
    if (text[i] == L'"') {
      // A quoted run is one item up to the matching quote; a doubled quote stands for one.
      for (++i; i < n; ++i) {
        if (text[i] != L'"') {
          item += text[i];
        } else if (i + 1 < n && text[i + 1] == L'"') {
          item += L'"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
    } else {
      while (i < n && text[i] != L',' && !IsSeparatorBlank(text[i])) item += text[i++];
    }
    items.push_back(std::move(item));
    skipBlanks();
    // Only one comma is taken between items. A second comma right after it starts an empty item:
    // "a,,b" yields "a" and an empty item, so the result is empty.
    if (i < n && text[i] == L',') {
      if (i + 1 == n) items.emplace_back();  // a comma at the very end ends with an empty item
      ++i;
      skipBlanks();
    }
  }
  if (items.size() >= 2 && !items[0].empty() && !items[1].empty()) {
    return items[0] + L" " + items[1];
  }
  return {};
}

std::wstring GetWindowsProductName(const std::wstring& drive, const IFileProbe& files,
                                   IRegistry& registry, IModuleStrings& modules) {
  const std::wstring branding = drive + L"\\Windows\\Branding\\Basebrd\\";
  std::wstring file = branding + L"en-US\\basebrd.dll.mui";
  // Tries en-US first, then zh-CN, and only then uses the default user profile's LocaleName,
  // whatever it holds, as the language folder.
  if (!files.FileExists(file)) {
    file = branding + L"zh-CN\\basebrd.dll.mui";
    if (!files.FileExists(file)) {
      const std::wstring locale =
          registry.ReadRegString(TRegistryRoot::Users, L".DEFAULT\\Control Panel\\International",
                                 L"LocaleName", kAllAccess);
      file = branding + locale + L"\\basebrd.dll.mui";
    }
  }
  const std::optional<std::wstring> name =
      modules.LoadModuleString(file, kBrandingBlock, kProductNameString);
  // A missing file or string gives an empty name, which Applies reads as not Windows 11.
  if (!name) return {};
  return FirstTwoWords(*name);
}

bool TSetupStateGuard::Applies(bool unattended, TSetupStateHost& host) {
  // A major version of 5 or below returns before any file or registry access.
  if (!unattended || host.Probes.GetOsMajorVersion() <= 5) return false;
  const std::wstring name = GetWindowsProductName(host.Environment.Variable(L"SystemDrive"),
                                                  host.Files, host.Registry, host.Modules);
  return UpperAscii(name).find(L"WINDOWS 11") != std::wstring::npos;
}

TSetupStateGuard::TSavedValue TSetupStateGuard::Save(IRegistry& registry,
                                                     const std::wstring& name) {
  TSavedValue saved;
  // Both forms are read: the integer for the usual DWORD restore, and the raw value for anything
  // that reads as -1.
  saved.Value = registry.ReadRegInteger(TRegistryRoot::LocalMachine, kSetupKey, name, kAllAccess);
  saved.Stored = registry.ReadRegValue(TRegistryRoot::LocalMachine, kSetupKey, name, kAllAccess);
  return saved;
}

void TSetupStateGuard::Put(IRegistry& registry, const std::wstring& name,
                           const TSavedValue& saved) {
  if (!saved.Stored) {
    // There was no value before the lift: writing -1 would leave a non-zero setup state.
    registry.DeleteRegValue(TRegistryRoot::LocalMachine, kSetupKey, name, kAllAccess);
  } else if (saved.Value != -1) {
    registry.WriteRegInteger(TRegistryRoot::LocalMachine, kSetupKey, name, saved.Value, false,
                             kAllAccess);
  } else {
    // Another type, or a DWORD that reads as -1: the lift's 0 would stay, so the value goes back
    // byte for byte.
    registry.WriteRegValue(TRegistryRoot::LocalMachine, kSetupKey, name, *saved.Stored, kAllAccess);
  }
}

void TSetupStateGuard::Lift(IRegistry& registry) {
  FSetupStateLifted = true;
  FSavedOOBEInProgress = Save(registry, kOOBEInProgress);
  FSavedSystemSetupInProgress = Save(registry, kSystemSetupInProgress);
  registry.WriteRegInteger(TRegistryRoot::LocalMachine, kSetupKey, kOOBEInProgress, 0, false,
                           kAllAccess);
  registry.WriteRegInteger(TRegistryRoot::LocalMachine, kSetupKey, kSystemSetupInProgress, 0, false,
                           kAllAccess);
}

void TSetupStateGuard::Restore(IRegistry& registry) {
  Put(registry, kOOBEInProgress, FSavedOOBEInProgress);
  Put(registry, kSystemSetupInProgress, FSavedSystemSetupInProgress);
}

}  // namespace dorv

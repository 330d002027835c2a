// The setup-state guard's lift and restore on a real registry: whatever the two values held
// before, they read 0 while lifted and hold exactly the same type and bytes afterwards.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "app/setup_state_guard.h"
#include "platform/win32/registry.h"

namespace dorv {
namespace {

// The key under HKEY_LOCAL_MACHINE that holds both values the guard lifts.
const wchar_t kSetup[] = L"SYSTEM\\Setup";

// A raw value as the registry stores it. The defaulted == compares type and bytes, so a changed
// type with the same bytes still fails.
struct TStored {
  DWORD Type = 0;
  std::vector<BYTE> Data;
  bool operator==(const TStored&) const = default;
};

// Read with the plain Win32 calls, independent of the helpers under test.
std::optional<TStored> Stored(const wchar_t* name) {
  HKEY key = nullptr;
  // A key that cannot be opened reads as an empty optional, the same as a missing value.
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSetup, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
  TStored value;
  DWORD size = 0;
  std::optional<TStored> result;
  // The first query passes no buffer and only learns the size and type. The second fills the
  // buffer and then trims it to the size it reports.
  if (RegQueryValueExW(key, name, nullptr, &value.Type, nullptr, &size) == ERROR_SUCCESS) {
    value.Data.resize(size);
    if (RegQueryValueExW(key, name, nullptr, &value.Type, value.Data.data(), &size) ==
        ERROR_SUCCESS) {
      value.Data.resize(size);
      result = value;
    }
  }
  RegCloseKey(key);
  return result;
}

void Store(const wchar_t* name, const std::optional<TStored>& value) {
  HKEY key = nullptr;
  // An ASSERT inside a void helper returns from the helper only, not from the test that called it.
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kSetup, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  if (value) {
    ASSERT_EQ(RegSetValueExW(key, name, 0, value->Type, value->Data.data(),
                             static_cast<DWORD>(value->Data.size())),
              ERROR_SUCCESS);
  } else {
    // An empty optional means the value must not exist, so the "missing" case starts with no
    // value. The result is ignored because the value may already be absent.
    RegDeleteValueW(key, name);
  }
  RegCloseKey(key);
}

TStored Text(const std::wstring& text, DWORD type = REG_SZ, bool terminated = true) {
  const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
  // Two bytes per wchar_t, plus the terminator when asked for. For example, L"12" gives 6 bytes
  // terminated and 4 without.
  return {type, std::vector<BYTE>(bytes, bytes + (text.size() + (terminated ? 1 : 0)) * 2)};
}

TEST(SetupStateGuardWine, EveryValueSurvivesLiftAndRestoreByteForByte) {
  // The lifted state is a REG_DWORD of 0, its four bytes all zero, whatever type the value had
  // before.
  const TStored zero{REG_DWORD, {0, 0, 0, 0}};
  const struct {
    const char* What;
    std::optional<TStored> Before;
  } cases[] = {
      {"REG_SZ", Text(L"1")},
      {"REG_SZ without terminator", Text(L"12", REG_SZ, false)},
      {"REG_EXPAND_SZ", Text(L"%SystemRoot%", REG_EXPAND_SZ)},
      {"REG_BINARY", TStored{REG_BINARY, {1, 0, 0, 0, 7}}},
      {"REG_DWORD 1", TStored{REG_DWORD, {1, 0, 0, 0}}},
      {"REG_DWORD -1", TStored{REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}}},
      {"REG_QWORD", TStored{REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}}},
      {"missing", std::nullopt},
  };
  win32::TRegistry registry;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Both values start from the same before-state, and each must come back to it on its own.
    Store(L"OOBEInProgress", c.Before);
    Store(L"SystemSetupInProgress", c.Before);
    // A fresh guard for each case, so nothing recorded in an earlier case carries over.
    TSetupStateGuard guard;
    guard.Lift(registry);
    EXPECT_EQ(Stored(L"OOBEInProgress"), zero);
    EXPECT_EQ(Stored(L"SystemSetupInProgress"), zero);
    guard.Restore(registry);
    // For "missing" the value must be gone again after Restore, not left at 0.
    EXPECT_EQ(Stored(L"OOBEInProgress"), c.Before);
    EXPECT_EQ(Stored(L"SystemSetupInProgress"), c.Before);
  }
}

}  // namespace
}  // namespace dorv

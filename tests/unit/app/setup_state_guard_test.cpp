/*
 * Tests the guard that zeroes two values under HKLM SYSTEM\Setup during an unattended install on
 * Windows 11 and puts them back afterwards. It also tests the product-name lookup that decides
 * whether the guard applies. FirstTwoWords reduces a name to its first two words, and
 * GetWindowsProductName reads the name from a branding module located through the branding folders
 * or the default user's locale. Lift saves and zeroes OOBEInProgress and SystemSetupInProgress,
 * and Restore writes the saved forms back. In a run, the lift comes only after a successful unpack
 * and the restore in termination.
 */
#include "app/setup_state_guard.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/registry_access.h"
#include "tests/unit/app/install_fixture.h"

namespace dorv {
namespace {

using test::TInstallFixture;

// Blanks, tabs, commas and control characters such as \x0001 separate words. Quotes group a word,
// and a doubled quote inside them stands for one quote. A closing quote also ends the word, so
// "Windows"11 gives two words. An empty item, as between two commas or before a leading comma,
// yields an empty result, and so does a single word. Anything past the second word is dropped.
TEST(FirstTwoWords, SplitsLikeADelimitedList) {
  const struct {
    const wchar_t* Text;
    const wchar_t* Expected;
  } cases[] = {
      {L"Windows 11 Pro", L"Windows 11"},
      {L"Windows 10 Enterprise", L"Windows 10"},
      {L"Windows 11", L"Windows 11"},
      {L"Windows", L""},
      {L"", L""},
      {L"   \t Windows    11  Home", L"Windows 11"},
      {L"Windows,11", L"Windows 11"},
      {L"Windows , 11", L"Windows 11"},
      {L"Windows,,11", L""},
      {L",Windows 11", L""},
      {L"\"Windows 11\" Pro", L"Windows 11 Pro"},
      {L"\"Win\"\"dows\" 11", L"Win\"dows 11"},
      {L"\"Windows\"11", L"Windows 11"},
      {L"Windows,", L""},
      {L"Windows\x0001"
       L"11",
       L"Windows 11"},
      {L"Windows Server 2022", L"Windows Server"},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstTwoWords(c.Text), c.Expected) << c.Text;
}

// Extends the install fixture with a guard host over the same fakes and with the branding root;
// SystemDrive is set to C: to match that root. Brand creates a locale's basebrd.dll.mui file and
// registers a fake module at that path that returns the given name for 354.
struct TGuardFixture : TInstallFixture {
  TSetupStateHost GuardHost{Environment, Files, Probes, Registry, Modules};
  const std::wstring Branding = L"C:\\Windows\\Branding\\Basebrd\\";
  TGuardFixture() { Environment.Values[L"SystemDrive"] = L"C:"; }
  void Brand(const std::wstring& locale, const std::wstring& name) {
    Files.AddFile(Branding + locale + L"\\basebrd.dll.mui");
    Modules.Add(Branding + locale + L"\\basebrd.dll.mui", 354, name);
  }
};

// With both folders present, the result comes from en-US even though zh-CN says Windows 10, so
// en-US is looked up first. Only the first two words survive, as with the zh-CN name below.
TEST(SetupStateGuard, ProductNameFromTheFirstBrandingFolderThatExists) {
  {
    TGuardFixture f;
    f.Brand(L"zh-CN", L"Windows 10 Pro");
    f.Brand(L"en-US", L"Windows 11 Pro");
    EXPECT_EQ(GetWindowsProductName(L"C:", f.Files, f.Registry, f.Modules), L"Windows 11");
  }
  {
    TGuardFixture f;
    f.Brand(L"zh-CN", L"Windows 11 专业版");
    EXPECT_EQ(GetWindowsProductName(L"C:", f.Files, f.Registry, f.Modules), L"Windows 11");
  }
  {
    // Neither folder: the locale of the default user names it, existence unchecked.
    TGuardFixture f;
    f.Registry.SetString(TRegistryRoot::Users, L".DEFAULT\\Control Panel\\International",
                         L"LocaleName", L"de-DE");
    f.Modules.Add(f.Branding + L"de-DE\\basebrd.dll.mui", 354, L"Windows 11 Pro");
    EXPECT_EQ(GetWindowsProductName(L"C:", f.Files, f.Registry, f.Modules), L"Windows 11");
    EXPECT_EQ(f.Modules.Loaded,
              (std::vector<std::wstring>{f.Branding + L"de-DE\\basebrd.dll.mui"}));
  }
  {
    // An empty locale name: two separators in a row, handed on unchanged.
    TGuardFixture f;
    EXPECT_EQ(GetWindowsProductName(L"C:", f.Files, f.Registry, f.Modules), L"");
    EXPECT_EQ(f.Modules.Loaded, (std::vector<std::wstring>{f.Branding + L"\\basebrd.dll.mui"}));
  }
  {
    // A module without the string block, and a one-word name.
    TGuardFixture f;
    f.Files.AddFile(f.Branding + L"en-US\\basebrd.dll.mui");
    f.Modules.Add(f.Branding + L"en-US\\basebrd.dll.mui", 100, L"Windows 11 Pro");
    EXPECT_EQ(GetWindowsProductName(L"C:", f.Files, f.Registry, f.Modules), L"");
    TGuardFixture g;
    g.Brand(L"en-US", L"Windows");
    EXPECT_EQ(GetWindowsProductName(L"C:", g.Files, g.Registry, g.Modules), L"");
  }
}

// Applies needs all three conditions. The unattended flag must be set. The major version must
// pass: 6 and 10 do, while 5 and 0 do not. The first two words of the product name must be windows
// 11, compared without regard to case. Windows 2011 x fails because its second word is 2011.
TEST(SetupStateGuard, AppliesOnlyUnattendedOnWindows11) {
  const struct {
    bool Unattended;
    int Major;
    const wchar_t* Product;
    bool Expected;
  } cases[] = {
      {true, 10, L"Windows 11 Pro", true},  {false, 10, L"Windows 11 Pro", false},
      {true, 10, L"Windows 10 Pro", false}, {true, 5, L"Windows 11 Pro", false},
      {true, 0, L"Windows 11 Pro", false},  {true, 6, L"windows 11 home", true},
      {true, 10, L"Windows 2011 x", false},
  };
  for (const auto& c : cases) {
    TGuardFixture f;
    f.Probes.MajorVersion = c.Major;
    f.Brand(L"en-US", c.Product);
    EXPECT_EQ(TSetupStateGuard::Applies(c.Unattended, f.GuardHost), c.Expected)
        << c.Unattended << " " << c.Major << " " << c.Product;
  }
}

// Lift keeps the original OOBEInProgress integer (1 here) and writes 0 into both values, and
// Restore writes 1 back into each. SetupStateLifted stays true after Restore, so it records that a
// lift happened, not that the values are zero now.
TEST(SetupStateGuard, LiftZeroesBothValuesAndRestorePutsThemBack) {
  TGuardFixture f;
  const auto hklm = TRegistryRoot::LocalMachine;
  f.Registry.SetDword(hklm, L"SYSTEM\\Setup", L"OOBEInProgress", 1);
  f.Registry.SetDword(hklm, L"SYSTEM\\Setup", L"SystemSetupInProgress", 1);
  TSetupStateGuard guard;
  guard.Lift(f.Registry);
  EXPECT_TRUE(guard.SetupStateLifted());
  EXPECT_EQ(guard.SavedOOBEInProgress(), 1);
  EXPECT_EQ(f.Registry.ReadRegInteger(hklm, L"SYSTEM\\Setup", L"OOBEInProgress", kKeyAllAccess), 0);
  EXPECT_EQ(
      f.Registry.ReadRegInteger(hklm, L"SYSTEM\\Setup", L"SystemSetupInProgress", kKeyAllAccess),
      0);
  guard.Restore(f.Registry);
  EXPECT_EQ(f.Registry.ReadRegInteger(hklm, L"SYSTEM\\Setup", L"OOBEInProgress", kKeyAllAccess), 1);
  EXPECT_EQ(
      f.Registry.ReadRegInteger(hklm, L"SYSTEM\\Setup", L"SystemSetupInProgress", kKeyAllAccess),
      1);
  EXPECT_TRUE(guard.SetupStateLifted());
}

// Whatever form the values had before the lift, Restore must reproduce exactly the raw type and
// bytes read beforehand. A value that was missing must read as missing again. Both names are
// seeded with the same case. The lift always leaves a four-byte zero dword, even over a two-byte
// dword or empty binary data.
TEST(SetupStateGuard, RestorePutsBackEveryValueExactlyOrRemovesAMissingOne) {
  using Bytes = std::vector<std::uint8_t>;
  const struct {
    const char* What;
    std::optional<test::TRegValue> Before;
  } cases[] = {
      {"missing", std::nullopt},
      {"dword 1", test::TRegValue{kRegDword, {}, 1, {}}},
      {"dword -1", test::TRegValue{kRegDword, {}, 0xFFFFFFFF, {}}},
      {"text", test::TRegValue{kRegSz, L"1", 0, {}}},
      {"unterminated text", test::TRegValue{kRegSz, L"12", 0, Bytes{'1', 0, '2', 0}}},
      {"expandable text", test::TRegValue{kRegExpandSz, L"%x%", 0, {}}},
      {"binary", test::TRegValue{kRegBinary, {}, 0, Bytes{1, 0, 0, 0, 9}}},
      {"short dword", test::TRegValue{kRegDword, {}, 0, Bytes{1, 0}}},
      {"empty binary", test::TRegValue{kRegBinary, {}, 0, Bytes{}}},
  };
  const auto hklm = TRegistryRoot::LocalMachine;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TGuardFixture f;
    // The key is created up front so that the missing case still has SYSTEM\Setup to open; the
    // next test shows the guard never creates the key on open.
    f.Registry.CreateRegKey(hklm, L"SYSTEM\\Setup", kKeyAllAccess);
    for (const wchar_t* name : {L"OOBEInProgress", L"SystemSetupInProgress"}) {
      if (c.Before) f.Registry.SetValue(hklm, L"SYSTEM\\Setup", name, *c.Before);
    }
    // Only the first name's raw value is captured, because both names were seeded alike.
    const auto original = f.Registry.ReadRegValue(hklm, L"SYSTEM\\Setup", L"OOBEInProgress", 0);
    TSetupStateGuard guard;
    guard.Lift(f.Registry);
    for (const wchar_t* name : {L"OOBEInProgress", L"SystemSetupInProgress"}) {
      EXPECT_EQ(f.Registry.ReadRegValue(hklm, L"SYSTEM\\Setup", name, 0),
                (TRegRawValue{kRegDword, {0, 0, 0, 0}}))
          << "lifted";
    }
    guard.Restore(f.Registry);
    for (const wchar_t* name : {L"OOBEInProgress", L"SystemSetupInProgress"}) {
      EXPECT_EQ(f.Registry.ReadRegValue(hklm, L"SYSTEM\\Setup", name, 0), original) << "restored";
    }
  }
}

TEST(SetupStateGuard, EveryCallUsesFullAccessAndNeverCreatesTheKeyOnOpen) {
  // Lift reads both values, then zeroes both; restore writes the integers back. Each on
  // HKLM\SYSTEM\Setup with 0xF003F; the writes do not create the key on open.
  TGuardFixture f;
  const auto hklm = TRegistryRoot::LocalMachine;
  f.Registry.SetDword(hklm, L"SYSTEM\\Setup", L"OOBEInProgress", 1);
  f.Registry.SetString(hklm, L"SYSTEM\\Setup", L"SystemSetupInProgress", L"x");
  TSetupStateGuard guard;
  guard.Lift(f.Registry);
  guard.Restore(f.Registry);
  const auto call = [&](const char* operation, const wchar_t* name) {
    return test::TRegCall{operation, hklm, L"SYSTEM\\Setup", name, 0xF003F, false};
  };
  // Lift reads each value as an integer and then raw before any write. Restore chooses the write
  // by the saved form: the dword 1 goes back through WriteRegInteger, and the string x through
  // WriteRegValue.
  EXPECT_EQ(f.Registry.Calls,
            (std::vector<test::TRegCall>{call("ReadRegInteger", L"OOBEInProgress"),
                                         call("ReadRegValue", L"OOBEInProgress"),
                                         call("ReadRegInteger", L"SystemSetupInProgress"),
                                         call("ReadRegValue", L"SystemSetupInProgress"),
                                         call("WriteRegInteger", L"OOBEInProgress"),
                                         call("WriteRegInteger", L"SystemSetupInProgress"),
                                         call("WriteRegInteger", L"OOBEInProgress"),
                                         call("WriteRegValue", L"SystemSetupInProgress")}));
}

// A stored 0xFFFFFFFF reads as -1 through the signed integer read and must come back unchanged
// after the round trip.
TEST(SetupStateGuard, StoredMinusOneIsWrittenBack) {
  TGuardFixture f;
  const auto hklm = TRegistryRoot::LocalMachine;
  f.Registry.SetDword(hklm, L"SYSTEM\\Setup", L"OOBEInProgress", 0xFFFFFFFF);
  TSetupStateGuard guard;
  guard.Lift(f.Registry);
  guard.Restore(f.Registry);
  EXPECT_EQ(f.Registry.ReadRegInteger(hklm, L"SYSTEM\\Setup", L"OOBEInProgress", kKeyAllAccess),
            -1);
}

// An unattended Windows 11 run with the 2005 and 2015-2022 rows ticked. The fake process runner
// samples OOBEInProgress each time a command starts, and every sample must be 0, so the lift holds
// through all the steps. After termination both values are 1 again, while SetupStateLifted remains
// true.
TEST(SetupStateGuard, InstallRunLiftsAroundTheStepsAndTerminationRestores) {
  TGuardFixture f;
  const auto hklm = TRegistryRoot::LocalMachine;
  f.Registry.SetDword(hklm, L"SYSTEM\\Setup", L"OOBEInProgress", 1);
  f.Registry.SetDword(hklm, L"SYSTEM\\Setup", L"SystemSetupInProgress", 1);
  f.Brand(L"en-US", L"Windows 11 Enterprise");
  f.State.Unattended = true;
  std::vector<std::int32_t> seen;
  f.Processes.OnRun = [&](const test::TCommand&) {
    seen.push_back(
        f.Registry.ReadRegInteger(hklm, L"SYSTEM\\Setup", L"OOBEInProgress", kKeyAllAccess));
  };
  f.View.Selected = {false, true, false, false, false, false, true, false};
  f.Run();
  ASSERT_FALSE(seen.empty());
  for (std::int32_t value : seen) EXPECT_EQ(value, 0);
  EXPECT_TRUE(f.Sequence.Guard().SetupStateLifted());
  EXPECT_EQ(f.Registry.ReadRegInteger(hklm, L"SYSTEM\\Setup", L"OOBEInProgress", kKeyAllAccess), 1);
  EXPECT_EQ(
      f.Registry.ReadRegInteger(hklm, L"SYSTEM\\Setup", L"SystemSetupInProgress", kKeyAllAccess),
      1);
}

TEST(SetupStateGuard, UnpackErrorEndsTheRunBeforeTheLift) {
  // Unattended on Windows 11, but the payload does not unpack: the run ends before the lift, so
  // the setup state is never touched and there is nothing to restore.
  TGuardFixture f;
  const auto hklm = TRegistryRoot::LocalMachine;
  f.Registry.SetDword(hklm, L"SYSTEM\\Setup", L"OOBEInProgress", 1);
  f.Registry.SetDword(hklm, L"SYSTEM\\Setup", L"SystemSetupInProgress", 1);
  f.Brand(L"en-US", L"Windows 11 Pro");
  f.State.Unattended = true;
  f.UnpackFails = true;
  f.Run();
  EXPECT_FALSE(f.Sequence.Guard().SetupStateLifted());
  // No WriteRegInteger call of any kind may appear; other registry calls are not checked here.
  for (const test::TRegCall& call : f.Registry.Calls) {
    EXPECT_NE(call.Operation, "WriteRegInteger") << std::string(call.Name.begin(), call.Name.end());
  }
  EXPECT_EQ(f.Registry.ReadRegInteger(hklm, L"SYSTEM\\Setup", L"OOBEInProgress", kKeyAllAccess), 1);
  EXPECT_EQ(
      f.Registry.ReadRegInteger(hklm, L"SYSTEM\\Setup", L"SystemSetupInProgress", kKeyAllAccess),
      1);
  // No command starts at all: no part runs, and self-deletion is off by default in the fixture.
  EXPECT_TRUE(f.Processes.Commands.empty());
}

}  // namespace
}  // namespace dorv

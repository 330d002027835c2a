// Environment probes in the prefix this program runs in (64-bit or 32-bit Windows).
#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

#include "platform/win32/probes.h"
#include "tests/win/platform/test_support.h"

namespace dorv {
namespace {

constexpr bool kWindows64 = DORV_TEST_WINDOWS64 != 0;

std::wstring Windir() {
  wchar_t value[MAX_PATH] = {};
  GetEnvironmentVariableW(L"windir", value, MAX_PATH);
  return value;
}

TEST(Probes, IsWindows64MatchesThePrefix) {
  EXPECT_EQ(win32::IsWindows64(), kWindows64);
}

// The prefix plays Windows 7 unless told otherwise, whatever the manifest says. Told to play
// Windows 10, Wine answers as Windows does: 10 to a program whose manifest declares Windows 10,
// 6 (Windows 8) to one without a compatibility manifest.
TEST(Probes, OsMajorVersionWithAndWithoutTheManifest) {
  OSVERSIONINFOEXW record;
  ASSERT_TRUE(win32::GetOsVersionInfo(record));
  EXPECT_EQ(record.dwOSVersionInfoSize, 284u);
  EXPECT_EQ(record.dwMajorVersion, 6u);
  EXPECT_EQ(record.dwMinorVersion, 1u);
  EXPECT_EQ(win32::GetOsMajorVersion(), 6);

  HKEY wine = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &wine, nullptr),
            ERROR_SUCCESS);
  const wchar_t windows10[] = L"win10";
  ASSERT_EQ(RegSetValueExW(wine, L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(windows10),
                           sizeof windows10),
            ERROR_SUCCESS);
  const std::wstring folder = test::MakeTestFolder(L"version");
  for (const bool manifest : {true, false}) {
    const std::wstring report = folder + (manifest ? L"\\with.txt" : L"\\without.txt");
    test::TChild child(test::HelperCommand(L"version " + report, manifest));
    EXPECT_TRUE(child.WaitEnd(30000));
    EXPECT_EQ(test::ReadTextFile(report), manifest ? "10\n" : "6\n") << manifest;
  }
  RegDeleteValueW(wine, L"Version");
  RegCloseKey(wine);
}

TEST(Probes, PeEnvironmentFromTheSystemDrive) {
  wchar_t saved[64] = {};
  GetEnvironmentVariableW(L"SystemDrive", saved, 64);
  EXPECT_STREQ(saved, L"C:");
  EXPECT_FALSE(win32::IsPeEnvironment());
  const struct {
    const wchar_t* Drive;  // nullptr: unset
    bool Expected;
  } cases[] = {{L"X:", true},    {L"x:", true},  {L"X", true}, {L"x", true},
               {L"X:\\", false}, {L"Y:", false}, {L"", false}, {nullptr, false}};
  for (const auto& c : cases) {
    SetEnvironmentVariableW(L"SystemDrive", c.Drive);
    EXPECT_EQ(win32::IsPeEnvironment(), c.Expected) << (c.Drive ? c.Drive : L"(unset)");
  }
  SetEnvironmentVariableW(L"SystemDrive", saved);
}

TEST(Probes, PeEnvironmentFromAMarkerFile) {
  for (const wchar_t* folder : {L"\\pecmd.ini", L"\\system32\\pecmd.ini"}) {
    const std::wstring marker = Windir() + folder;
    ASSERT_TRUE(test::WriteTextFile(marker, "[pe]\n")) << marker;
    EXPECT_TRUE(win32::IsPeEnvironment()) << marker;
    DeleteFileW(marker.c_str());
    EXPECT_FALSE(win32::IsPeEnvironment()) << marker;
  }
  // A folder of that name is no marker.
  const std::wstring folder = Windir() + L"\\pecmd.ini";
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  EXPECT_FALSE(win32::IsPeEnvironment());
  RemoveDirectoryW(folder.c_str());
}

// A file made inside the bracket lands in the 64-bit system folder: visible to this thread inside
// the bracket only, never to another thread. On 32-bit Windows there is one system folder and the
// bracket changes nothing.
TEST(Probes, RedirectionBracketSwitchesWhatTheThreadSees) {
  const std::wstring file = Windir() + L"\\System32\\dorv-bracket-probe.txt";
  win32::DisableFsRedirection();
  const bool written = test::WriteTextFile(file, "64");
  const bool insideSees = test::PathExists(file);
  bool otherThreadSees = true;
  std::thread([&] { otherThreadSees = test::PathExists(file); }).join();
  const bool kernelInside = test::PathExists(Windir() + L"\\System32\\kernel32.dll");
  win32::RevertFsRedirection();
  const bool outsideSees = test::PathExists(file);

  EXPECT_TRUE(written);
  EXPECT_TRUE(insideSees);
  EXPECT_TRUE(kernelInside);
  EXPECT_EQ(otherThreadSees, !kWindows64);
  EXPECT_EQ(outsideSees, !kWindows64);
  EXPECT_TRUE(test::PathExists(Windir() + L"\\System32\\kernel32.dll"));

  win32::DisableFsRedirection();
  EXPECT_TRUE(test::PathExists(file)) << "a second bracket sees it again";
  DeleteFileW(file.c_str());
  win32::RevertFsRedirection();
  EXPECT_FALSE(test::PathExists(file));
}

TEST(Probes, SplitCommandLineTheWayThePlatformDoes) {
  using Args = std::vector<std::wstring>;
  const struct {
    const wchar_t* Line;
    Args Expected;
  } cases[] = {
      {L"dorv.exe /s /d", {L"dorv.exe", L"/s", L"/d"}},
      {L"\"C:\\Program Files\\dorv.exe\" -a", {L"C:\\Program Files\\dorv.exe", L"-a"}},
      {L"p \"two words\" three", {L"p", L"two words", L"three"}},
      {L"p   spaced\t\ttabs", {L"p", L"spaced", L"tabs"}},
      {L"p a\\\"b", {L"p", L"a\"b"}},
      {L"p a\\\\\"b c\"", {L"p", L"a\\b c"}},
      {L"p a\\\\b", {L"p", L"a\\\\b"}},
      {L"p \"\"", {L"p", L""}},
      {L"p \"open", {L"p", L"open"}},
  };
  for (const auto& c : cases) EXPECT_EQ(win32::SplitCommandLine(c.Line), c.Expected) << c.Line;
}

}  // namespace
}  // namespace dorv

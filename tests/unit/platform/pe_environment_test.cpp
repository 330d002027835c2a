/*
 * Checks when IsPeEnvironment answers true: a SystemDrive of X or x with at most a colon after it,
 * or a pecmd.ini in windir or in its system32 folder, either one being enough. A drive with a
 * trailing backslash, a longer drive name or an unset drive needs the marker file.
 */
#include "platform/pe_environment.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_host.h"

namespace dorv {
namespace {

TEST(PeEnvironment, SystemDriveAndMarkerFiles) {
  const struct {
    const wchar_t* Drive;  // nullptr: unset
    const wchar_t* MarkerFile;
    bool Expected;
  } cases[] = {
      {L"C:", nullptr, false},
      {L"X:", nullptr, true},
      {L"x:", nullptr, true},
      {L"X", nullptr, true},
      {L"x", nullptr, true},
      {L"X:\\", nullptr, false},
      {L"XY:", nullptr, false},
      {nullptr, nullptr, false},
      {L"X:\\", L"C:\\Windows\\pecmd.ini", true},
      {L"C:", L"C:\\Windows\\pecmd.ini", true},
      {L"C:", L"C:\\Windows\\system32\\pecmd.ini", true},
      {L"C:", L"C:\\Windows\\System32\\other.ini", false},
  };
  for (const auto& c : cases) {
    test::TFakeEnvironment env;
    // windir is fixed for every case, so the marker cases differ only in which file exists.
    env.Values[L"windir"] = L"C:\\Windows";
    if (c.Drive != nullptr) env.Values[L"SystemDrive"] = c.Drive;
    test::TFakeFileProbe files;
    if (c.MarkerFile != nullptr) files.Files.insert(c.MarkerFile);
    EXPECT_EQ(IsPeEnvironment(env, files), c.Expected)
        << (c.Drive ? "drive set" : "drive unset") << ", marker " << (c.MarkerFile != nullptr);
  }
}

}  // namespace
}  // namespace dorv

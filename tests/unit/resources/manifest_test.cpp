// The application manifest embedded in dorv.exe: administrator rights are required, and the
// supported systems are Windows Vista to 10 with no entry after Windows 10.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include <string>
#include <vector>
#include "tests/support/read_file.h"

namespace dorv {
namespace {

std::string ReadFile(const std::string& name) {
  const std::string text = test::ReadWholeFile(std::string(DORV_RESOURCES_DIR) + "/" + name);
  EXPECT_FALSE(text.empty()) << name;
  return text;
}

std::vector<std::string> Matches(const std::string& text, const std::string& pattern) {
  std::vector<std::string> found;
  const std::regex expression(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), expression);
       it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[1].str());
  }
  return found;
}

TEST(Manifest, RequiresAdministratorRights) {
  const std::string manifest = ReadFile("dorv.exe.manifest");
  EXPECT_EQ(Matches(manifest, "<requestedExecutionLevel\\s+([^/]*)/>"),
            (std::vector<std::string>{"level=\"requireAdministrator\" uiAccess=\"false\""}));
  EXPECT_EQ(Matches(manifest,
                    "<assemblyIdentity type=\"win32\" "
                    "name=\"Microsoft\\.Windows\\.Common-Controls\" version=\"([^\"]*)\""),
            (std::vector<std::string>{"6.0.0.0"}));
}

TEST(Manifest, SupportedSystemsAreVistaToTenAndNothingLater) {
  const std::string manifest = ReadFile("dorv.exe.manifest");
  // Vista, 7, 8, 8.1, 10 (the last identifier there is; Windows 11 has none of its own).
  EXPECT_EQ(Matches(manifest, "<supportedOS\\s+Id=\"([^\"]*)\""),
            (std::vector<std::string>{
                "{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
                "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}));
  // Every supportedOS element is one of those: none is written another way.
  EXPECT_EQ(Matches(manifest, "(<supportedOS)").size(), 5u);
}

TEST(Manifest, IsTheExecutablesManifestResource) {
  // Resource type 24 (RT_MANIFEST), id 1: the manifest the loader reads for a program.
  EXPECT_EQ(Matches(ReadFile("dorv.rc"), "\\n1 24 \"([^\"]*)\""),
            (std::vector<std::string>{"dorv.exe.manifest"}));
}

}  // namespace
}  // namespace dorv

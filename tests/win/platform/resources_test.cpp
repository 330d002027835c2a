// Resources of the test program itself, and string tables of module files.
#include <gtest/gtest.h>

#include "platform/win32/module_strings.h"
#include "platform/win32/probes.h"
#include "platform/win32/resources.h"
#include "tests/win/platform/test_support.h"

namespace dorv {
namespace {

// The sample embedded by CMakeLists.txt: byte i is (i * 37 + 11) mod 256.
std::string SampleBytes() {
  // The 8192 length must match the embedded sample's size, because the sample is compared with it
  // byte for byte.
  std::string bytes(8192, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<char>((i * 37 + 11) % 256);
  }
  return bytes;
}

// Type and name match without regard to case: "testbin"/"Sample" finds the same resource that
// other tests ask for as "TESTBIN"/"SAMPLE". An empty result means not found.
TEST(Resources, FindGivesTheResourceInPlace) {
  win32::TResources resources;
  const auto sample = resources.Find(L"testbin", L"Sample");
  ASSERT_EQ(sample.size(), 8192u) << "looked up without regard to case";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sample.data()), sample.size()),
            SampleBytes());
  // A numeric type and name are given as '#' followed by digits.
  EXPECT_FALSE(resources.Find(L"#24", L"#1").empty()) << "numeric names in their # form";
  EXPECT_TRUE(resources.Find(L"TESTBIN", L"MISSING").empty());
}

TEST(Resources, SaveResourceToFileWritesItByteForByte) {
  const std::wstring folder = test::MakeTestFolder(L"resources");
  const std::wstring target = folder + L"\\sample.bin";
  // The file is first filled with 20000 bytes, more than the sample. The exact comparison
  // therefore shows the save truncates the file rather than leaving old bytes at the end.
  ASSERT_TRUE(test::WriteTextFile(target, std::string(20000, 'x')));
  EXPECT_TRUE(win32::SaveResourceToFile(L"TESTBIN", L"SAMPLE", target));
  EXPECT_EQ(test::ReadTextFile(target), SampleBytes()) << "a longer file is truncated";

  const std::wstring missing = folder + L"\\missing.bin";
  // A missing resource creates no file. A missing folder makes the save fail instead of creating
  // the folder.
  EXPECT_FALSE(win32::SaveResourceToFile(L"TESTBIN", L"NOSUCHNAME", missing));
  EXPECT_FALSE(test::PathExists(missing)) << "no file for a missing resource";
  EXPECT_FALSE(win32::SaveResourceToFile(L"TESTBIN", L"SAMPLE", folder + L"\\no\\folder.bin"));
}

// LoadModuleString takes a module file path, a block number and a string id. It gives nullopt when
// the file or block is missing, an empty string when the block exists but the id has no text, and
// long text cut to 254 characters.
TEST(ModuleStrings, ReadsAStringOfAModuleFile) {
  win32::TModuleStrings modules;
  const std::wstring self = win32::GetProgramPath();
  EXPECT_EQ(modules.LoadModuleString(self, 23, 354), L"Windows 11 Pro");
  const auto longText = modules.LoadModuleString(self, 23, 355);
  ASSERT_TRUE(longText.has_value());
  EXPECT_EQ(longText->size(), 254u) << "cut to the 255-character buffer";
  EXPECT_EQ(longText->substr(0, 12), L"012345678901");
  EXPECT_EQ(modules.LoadModuleString(self, 23, 356), L"") << "block present, string absent";
  EXPECT_EQ(modules.LoadModuleString(self, 24, 370), std::nullopt) << "block absent";
  EXPECT_EQ(modules.LoadModuleString(L"C:\\no\\such\\basebrd.dll.mui", 23, 354), std::nullopt);
}

}  // namespace
}  // namespace dorv

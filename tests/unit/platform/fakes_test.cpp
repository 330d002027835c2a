// The fakes other tests build on behave as the Windows calls they stand for.
#include <gtest/gtest.h>

#include "platform/registry_access.h"
#include "tests/fakes/fake_host.h"

namespace dorv {
namespace {

// Matching ignores case, "*.dll" needs the name to end in ".dll", "*.*" also matches a name
// without a dot, and "?" needs exactly one character.
TEST(FakeFileSystem, MasksMatchAsWindowsDoes) {
  const struct {
    const wchar_t* Name;
    const wchar_t* Mask;
    bool Expected;
  } cases[] = {
      {L"msvbvm60.dll", L"*.dll", true},
      {L"MSVBVM60.DLL", L"*.dll", true},
      {L"comdlg32.ocx", L"*.dll", false},
      {L"a.dll.bak", L"*.dll", false},
      {L"a.b.dll", L"*.dll", true},
      {L"noext", L"*.*", true},
      {L"noext", L"*", true},
      {L"x.dl", L"*.dl?", false},
      {L"x.dll", L"*.dl?", true},
      {L".", L"*.dll", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesFileMask(c.Name, c.Mask), c.Expected) << c.Name << L" " << c.Mask;
  }
}

// Attributes are returned as given; AddFile without any gives 0x20 and the dot entries get 0x10.
TEST(FakeFileSystem, EnumeratesInCreationOrderWithDotEntries) {
  test::TFakeFileSystem files;
  files.AddFile(L"C:\\U\\VB6\\b.ocx");
  files.AddFile(L"C:\\U\\VB6\\a.dll", "", 0x21);
  files.AddFolder(L"C:\\U\\VB6\\sub.dll", 0x2010);
  std::vector<std::pair<std::wstring, std::uint32_t>> all, dlls;
  // The lowercase pattern still finds the folder, so folder lookup ignores case.
  for (const auto& e : files.FindEntries(L"c:\\u\\vb6\\*")) all.emplace_back(e.Name, e.Attributes);
  for (const auto& e : files.FindEntries(L"C:\\U\\VB6\\*.dll")) {
    dlls.emplace_back(e.Name, e.Attributes);
  }
  using Entries = std::vector<std::pair<std::wstring, std::uint32_t>>;
  EXPECT_EQ(
      all,
      (Entries{
          {L".", 0x10}, {L"..", 0x10}, {L"b.ocx", 0x20}, {L"a.dll", 0x21}, {L"sub.dll", 0x2010}}));
  // The mask also selects folders ("sub.dll") and drops the dot entries.
  EXPECT_EQ(dlls, (Entries{{L"a.dll", 0x21}, {L"sub.dll", 0x2010}}));
  EXPECT_TRUE(files.FindEntries(L"C:\\U\\missing\\*").empty());
  // The single entry is the folder "U"; a drive root gets no dot entries.
  EXPECT_EQ(files.FindEntries(L"C:\\*").size(), 1u) << "a drive root lists no dot entries";
}

TEST(FakeFileSystem, CopyAndRemoveFollowTheWin32Rules) {
  test::TFakeFileSystem files;
  files.AddFile(L"C:\\src\\D3DX9_43.dll", "new");
  files.AddFile(L"C:\\Windows\\System32\\d3dx9_43.DLL", "old");
  files.AddFile(L"C:\\Windows\\System32\\ro.dll", "ro", kAttributeReadOnly);
  // With failIfExists an existing target fails even when it differs only in case.
  EXPECT_FALSE(files.Copy(L"C:\\src\\D3DX9_43.dll", L"C:\\Windows\\System32\\D3DX9_43.dll", true));
  EXPECT_TRUE(files.Copy(L"C:\\src\\D3DX9_43.dll", L"C:\\Windows\\System32\\D3DX9_43.dll", false));
  EXPECT_EQ(files.Content(L"C:\\WINDOWS\\system32\\d3dx9_43.dll"), "new");
  // Overwriting keeps the stored name's case.
  EXPECT_EQ(files.Find(L"C:\\Windows\\System32\\d3dx9_43.dll")->Path,
            L"C:\\Windows\\System32\\d3dx9_43.DLL")
      << "an existing file keeps its name";
  // A read-only target can be neither overwritten nor removed, and a copy into a missing folder
  // fails.
  EXPECT_FALSE(files.Copy(L"C:\\src\\D3DX9_43.dll", L"C:\\Windows\\System32\\ro.dll", false));
  EXPECT_FALSE(files.Copy(L"C:\\src\\D3DX9_43.dll", L"C:\\NoFolder\\x.dll", false));
  EXPECT_FALSE(files.Remove(L"C:\\Windows\\System32\\ro.dll"));
  EXPECT_FALSE(files.Remove(L"C:\\src")) << "folders are not files";
  // A locked file cannot be removed until Lock is called again with false.
  files.Lock(L"C:\\src\\D3DX9_43.dll");
  EXPECT_FALSE(files.Remove(L"C:\\src\\D3DX9_43.dll"));
  files.Lock(L"C:\\src\\D3DX9_43.dll", false);
  EXPECT_TRUE(files.Remove(L"C:\\src\\D3DX9_43.dll"));
  EXPECT_FALSE(files.FileExists(L"C:\\src\\D3DX9_43.dll"));
}

TEST(FakeResources, SaveWritesIntoTheFileSystem) {
  test::TFakeFileSystem files;
  files.AddFolder(L"C:\\Windows");
  test::TFakeResources resources(&files);
  // The content holds an embedded NUL, so its length is given explicitly as 4.
  resources.Add(L"KUN", L"7z", std::string("MZ\0\x01", 4));
  // Type and name lookups ignore case.
  EXPECT_EQ(resources.Find(L"kun", L"7Z").size(), 4u);
  EXPECT_TRUE(resources.SaveResourceToFile(L"kun", L"7z", L"C:\\Windows\\dorvzip.dll"));
  EXPECT_EQ(files.Content(L"C:\\Windows\\dorvzip.dll"), std::string("MZ\0\x01", 4));
  // An unknown resource fails without creating the target file, and a missing target folder fails
  // too.
  EXPECT_FALSE(resources.SaveResourceToFile(L"kun", L"8z", L"C:\\Windows\\other.dll"));
  EXPECT_FALSE(files.Exists(L"C:\\Windows\\other.dll"));
  EXPECT_FALSE(resources.SaveResourceToFile(L"kun", L"7z", L"C:\\Missing\\dorvzip.dll"));
}

TEST(FakeRegistry, ViewsTypesAndReadOnlyKeys) {
  test::TFakeRegistry registry;
  const auto lm = TRegistryRoot::LocalMachine;
  // Passing 0xF013F writes into the view that kKeyWow64_64Key names; reading with 0xF003F carries
  // no view bit and misses it, while reading with 0xF013F finds it with key and value names in any
  // case.
  EXPECT_TRUE(registry.WriteRegInteger(lm, L"SOFTWARE\\Dorv", L"v", 64, true, 0xF013F));
  EXPECT_EQ(registry.ReadRegInteger(lm, L"SOFTWARE\\Dorv", L"v", 0xF003F), -1);
  EXPECT_EQ(registry.ReadRegInteger(lm, L"software\\dorv", L"V", 0xF013F), 64);
  // WriteCreateAccess(0xF023F) gives 0xF013F, so the key is created in the 64-bit view, while the
  // write opens it with 0xF023F in the other view and fails.
  EXPECT_FALSE(registry.WriteRegInteger(lm, L"SOFTWARE\\Fresh", L"w", 1, false, 0xF023F))
      << "created in the 64-bit view, opened in the 32-bit one";
  EXPECT_TRUE(registry.KeyExists(lm, L"SOFTWARE\\Fresh", kKeyWow64_64Key));
  EXPECT_TRUE(registry.WriteRegInteger(lm, L"SYSTEM\\Setup", L"s", 1, false, 0xF013F));
  // Values under SYSTEM\\Setup are seen from every view.
  EXPECT_EQ(registry.ReadRegInteger(lm, L"SYSTEM\\Setup", L"s", 0xF003F), 1) << "shared key";

  registry.SetString(lm, L"SYSTEM\\Setup", L"text", L"12");
  // Reading a string value as an integer gives -1, and reading an integer as a string gives an
  // empty string.
  EXPECT_EQ(registry.ReadRegInteger(lm, L"SYSTEM\\Setup", L"text", 0xF003F), -1);
  EXPECT_EQ(registry.ReadRegString(lm, L"SYSTEM\\Setup", L"s", 0xF003F), L"");
  EXPECT_EQ(registry.RegValueType(lm, L"SYSTEM\\Setup", L"text", 0xF003F), kRegSz);

  registry.SetReadOnly(lm, L"SYSTEM\\Setup");
  // A read-only key still reads, but writes and deletes fail.
  EXPECT_EQ(registry.ReadRegInteger(lm, L"SYSTEM\\Setup", L"s", 0xF003F), 1);
  EXPECT_FALSE(registry.WriteRegInteger(lm, L"SYSTEM\\Setup", L"s", 0, false, 0xF003F));
  EXPECT_FALSE(registry.DeleteRegValue(lm, L"SYSTEM\\Setup", L"s", 0xF003F));

  test::TFakeRegistry windows32;
  windows32.Windows64 = false;
  windows32.SetDword(lm, L"SOFTWARE\\Dorv", L"v", 5, kKeyWow64_64Key);
  // With Windows64 false the view bits are ignored, so a value set in the 64-bit view reads back
  // with the 32-bit flag.
  EXPECT_EQ(windows32.ReadRegInteger(lm, L"SOFTWARE\\Dorv", L"v", 0xF023F), 5);
}

TEST(RegistryAccess, MasksTheHelpersOpenWith) {
  const struct {
    std::uint32_t Given, Create, Read, WriteCreate;
  } cases[] = {
      {0xF003F, 0xF003F, 0x20019, 0xF003F}, {0xF013F, 0xF013F, 0x20119, 0xF013F},
      {0xF023F, 0xF023F, 0x20219, 0xF013F}, {0x20019, 0xF003F, 0x20019, 0xF013F},
      {0, 0xF003F, 0x20019, 0xF013F},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CreateKeyAccess(c.Given), c.Create) << std::hex << c.Given;
    EXPECT_EQ(ReadKeyAccess(c.Given), c.Read) << std::hex << c.Given;
    EXPECT_EQ(WriteCreateAccess(c.Given), c.WriteCreate) << std::hex << c.Given;
  }
}

}  // namespace
}  // namespace dorv

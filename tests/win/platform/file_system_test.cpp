// Folder trees, enumeration, copies and deletions on Wine's file system.
#include <gtest/gtest.h>

#include <map>

#include "platform/win32/file_system.h"
#include "platform/win32/probes.h"
#include "tests/win/platform/test_support.h"

namespace dorv {
namespace {

using test::PathExists;
using test::WriteTextFile;

// root\a\b\c\deep.txt, hidden and system files, a hidden folder with a file, an empty folder.
void MakeTree(const std::wstring& root) {
  // CreateFolderChain makes every missing level, and `empty` gives a folder with nothing in it.
  ASSERT_TRUE(win32::CreateFolderChain(root + L"\\a\\b\\c"));
  ASSERT_TRUE(win32::CreateFolderChain(root + L"\\a\\b\\empty"));
  ASSERT_TRUE(win32::CreateFolderChain(root + L"\\hiddendir"));
  // A hidden folder holding a file: the deletion must still go into it and remove it.
  SetFileAttributesW((root + L"\\hiddendir").c_str(), FILE_ATTRIBUTE_HIDDEN);
  ASSERT_TRUE(WriteTextFile(root + L"\\a\\b\\c\\deep.txt", "deep"));
  ASSERT_TRUE(WriteTextFile(root + L"\\hidden.txt", "h", FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(WriteTextFile(root + L"\\a\\system.dll", "s", FILE_ATTRIBUTE_SYSTEM));
  ASSERT_TRUE(WriteTextFile(root + L"\\hiddendir\\inside.txt", "i"));
}

TEST(DeleteFolderTree, RemovesDeepTreesWithHiddenAndSystemEntries) {
  // Each spelling, with and without a trailing backslash, gets its own folder, so one run cannot
  // affect the other.
  for (const bool trailing : {false, true}) {
    const std::wstring root = test::MakeTestFolder(trailing ? L"tree-slash" : L"tree");
    MakeTree(root);
    EXPECT_TRUE(win32::DeleteFolderTree(trailing ? root + L"\\" : root)) << trailing;
    EXPECT_FALSE(PathExists(root)) << trailing;
  }
}

TEST(DeleteFolderTree, MissingFolderGivesFalse) {
  const std::wstring root = test::MakeTestFolder(L"missing-parent");
  // A missing folder gives false with and without the trailing backslash, and the existing parent
  // is left alone.
  EXPECT_FALSE(win32::DeleteFolderTree(root + L"\\nothing"));
  EXPECT_FALSE(win32::DeleteFolderTree(root + L"\\nothing\\"));
  EXPECT_TRUE(PathExists(root));
}

TEST(DeleteFolderTree, FileHeldOpenKeepsItAndItsFolderChain) {
  const std::wstring root = test::MakeTestFolder(L"held");
  ASSERT_TRUE(win32::CreateFolderChain(root + L"\\x\\y"));
  ASSERT_TRUE(win32::CreateFolderChain(root + L"\\z"));
  ASSERT_TRUE(WriteTextFile(root + L"\\x\\y\\open.txt", "open"));
  ASSERT_TRUE(WriteTextFile(root + L"\\x\\other.txt", "other"));
  ASSERT_TRUE(WriteTextFile(root + L"\\z\\gone.txt", "gone"));
  // FILE_SHARE_READ without FILE_SHARE_DELETE keeps the file from being deleted while the handle
  // is open.
  HANDLE held = CreateFileW((root + L"\\x\\y\\open.txt").c_str(), GENERIC_READ, FILE_SHARE_READ,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  // The deletion goes on past the failure: other.txt and z are removed, while open.txt and the
  // folders above it stay, and the result is false.
  EXPECT_FALSE(win32::DeleteFolderTree(root));
  CloseHandle(held);

  EXPECT_TRUE(PathExists(root + L"\\x\\y\\open.txt"));
  EXPECT_FALSE(PathExists(root + L"\\x\\other.txt"));
  EXPECT_FALSE(PathExists(root + L"\\z"));
  // A second call on the partly deleted tree succeeds once nothing holds it.
  EXPECT_TRUE(win32::DeleteFolderTree(root)) << "once the file is closed";
}

TEST(DeleteFolderTree, ReadOnlyFileStaysAndTheResultIsFalse) {
  const std::wstring root = test::MakeTestFolder(L"readonly");
  ASSERT_TRUE(win32::CreateFolderChain(root + L"\\sub"));
  ASSERT_TRUE(WriteTextFile(root + L"\\sub\\ro.txt", "ro", FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(WriteTextFile(root + L"\\sub\\rw.txt", "rw"));

  // DeleteFolderTree does not clear the read-only attribute. The writable sibling is still
  // removed, and the result is false.
  EXPECT_FALSE(win32::DeleteFolderTree(root));
  EXPECT_TRUE(PathExists(root + L"\\sub\\ro.txt"));
  EXPECT_FALSE(PathExists(root + L"\\sub\\rw.txt"));

  // Clearing the attribute lets a second pass remove the rest.
  SetFileAttributesW((root + L"\\sub\\ro.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_TRUE(win32::DeleteFolderTree(root));
}

// The fixture (CMakeLists.txt) holds tree\folder_link -> outside and tree\sub\file_link ->
// outside\keep.txt as Unix symbolic links. Wine lists the folder link with the reparse-point
// attribute and cannot remove it; it shows the file link as a plain file and would delete its
// target through it.
TEST(DeleteFolderTree, LinksInsideTheTreeLeaveTheOutsideUntouched) {
  wchar_t unixPath[MAX_PATH] = {};
  // The path comes from an environment variable; a result of 0 means the variable is not set.
  ASSERT_NE(GetEnvironmentVariableW(L"DORV_LINK_FIXTURE", unixPath, MAX_PATH), 0u)
      << "run through CTest: the fixture test makes the links";
  // The Unix path is reached through Wine's Z: drive, with slashes turned into backslashes. For
  // example, /tmp/fx becomes Z:\tmp\fx.
  std::wstring fixture = L"Z:" + std::wstring(unixPath);
  for (wchar_t& c : fixture) {
    if (c == L'/') c = L'\\';
  }
  const std::wstring tree = fixture + L"\\tree";
  std::map<std::wstring, std::uint32_t> attributes;
  // The attributes are recorded before deletion, while the links still exist.
  for (const TFindEntry& entry : win32::FindEntries(tree + L"\\*")) {
    attributes[entry.Name] = entry.Attributes;
  }
  // 0x410 is FILE_ATTRIBUTE_DIRECTORY (0x10) together with FILE_ATTRIBUTE_REPARSE_POINT (0x400).
  EXPECT_EQ(attributes[L"folder_link"], 0x410u);

  const bool removed = win32::DeleteFolderTree(tree);

  // The targets outside keep their content, including a file below the linked folder, so the
  // deletion did not walk through either link.
  EXPECT_EQ(test::ReadTextFile(fixture + L"\\outside\\keep.txt"), "keep\n");
  EXPECT_EQ(test::ReadTextFile(fixture + L"\\outside\\inner\\deep.txt"), "keep\n");
  EXPECT_FALSE(PathExists(tree + L"\\sub\\plain.txt"));
  EXPECT_TRUE(PathExists(tree + L"\\folder_link")) << "Wine's RemoveDirectoryW keeps Unix links";
  EXPECT_TRUE(PathExists(tree + L"\\sub\\file_link")) << "a link resolving outside is not deleted";
  // The links stay in place, so the tree cannot be emptied: the result is false and the root
  // remains.
  EXPECT_FALSE(removed);
  EXPECT_TRUE(PathExists(tree));
}

// The fixture (CMakeLists.txt) holds Unix symbolic links: file_link -> file.txt, folder_link ->
// folder, dangling -> a missing file, link_link -> file_link, dangling_link -> dangling.
TEST(FileProbe, LinksCountByWhatTheyPointAt) {
  wchar_t unixPath[MAX_PATH] = {};
  ASSERT_NE(GetEnvironmentVariableW(L"DORV_PROBE_LINKS", unixPath, MAX_PATH), 0u)
      << "run through CTest: the fixture test makes the links";
  std::wstring folder = L"Z:" + std::wstring(unixPath);
  for (wchar_t& c : folder) {
    if (c == L'/') c = L'\\';
  }
  // FileExists is true only for a regular file, reached directly or through a chain of links. A
  // folder, a link to a folder, a dangling link and a link to a dangling link all give false.
  const struct {
    const wchar_t* Name;
    bool Exists;
  } cases[] = {
      {L"file.txt", true},       {L"file_link", true},    {L"link_link", true},
      {L"folder", false},        {L"folder_link", false}, {L"dangling", false},
      {L"dangling_link", false}, {L"missing.txt", false},
  };
  const win32::TFileProbe probe;
  for (const auto& c : cases) {
    EXPECT_EQ(probe.FileExists(folder + L"\\" + c.Name), c.Exists) << c.Name;
  }
}

TEST(FindEntries, ReportsTheRawAttributeWordAndMatchesMasks) {
  const std::wstring root = test::MakeTestFolder(L"find");
  ASSERT_TRUE(WriteTextFile(root + L"\\plain.dll", "p"));
  ASSERT_TRUE(WriteTextFile(root + L"\\hidden.dll", "h", FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(WriteTextFile(root + L"\\readonly.ocx", "r", FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(WriteTextFile(root + L"\\system.txt", "s", FILE_ATTRIBUTE_SYSTEM));
  ASSERT_TRUE(WriteTextFile(root + L"\\noext", "n"));
  ASSERT_TRUE(win32::CreateFolderChain(root + L"\\folder.dll"));

  std::map<std::wstring, std::uint32_t> all;
  // The mask *.* also lists "." and "..", and names without an extension.
  for (const TFindEntry& entry : win32::FindEntries(root + L"\\*.*")) {
    all[entry.Name] = entry.Attributes;
  }
  // New files carry FILE_ATTRIBUTE_ARCHIVE (0x20), plus hidden 0x2, read-only 0x1 or system 0x4.
  // Folders show FILE_ATTRIBUTE_DIRECTORY (0x10) alone.
  const std::map<std::wstring, std::uint32_t> expected = {
      {L".", 0x10},          {L"..", 0x10},           {L"plain.dll", 0x20},
      {L"hidden.dll", 0x22}, {L"readonly.ocx", 0x21}, {L"system.txt", 0x24},
      {L"noext", 0x20},      {L"folder.dll", 0x10}};
  EXPECT_EQ(all, expected);

  std::map<std::wstring, std::uint32_t> dlls;
  // The mask matches regardless of case, and it does not filter out folders: folder.dll is listed.
  for (const TFindEntry& entry : win32::FindEntries(root + L"\\*.DLL")) {
    dlls[entry.Name] = entry.Attributes;
  }
  EXPECT_EQ(dlls, (std::map<std::wstring, std::uint32_t>{
                      {L"plain.dll", 0x20}, {L"hidden.dll", 0x22}, {L"folder.dll", 0x10}}));
  // A missing folder gives an empty list, not an error.
  EXPECT_TRUE(win32::FindEntries(root + L"\\missing\\*").empty());
}

TEST(FileSystem, CreatesFolderChainsCopiesAndRemoves) {
  win32::TFileSystem files;
  const std::wstring root = test::MakeTestFolder(L"files");
  // A trailing backslash is accepted, and all three levels are created.
  EXPECT_TRUE(files.CreateFolderChain(root + L"\\one\\two\\three\\"));
  EXPECT_TRUE(PathExists(root + L"\\one\\two\\three"));
  EXPECT_TRUE(files.CreateFolderChain(root + L"\\one\\two")) << "an existing folder";
  ASSERT_TRUE(WriteTextFile(root + L"\\file", "content"));
  // Any part of the path that is a file makes the call return false.
  EXPECT_FALSE(files.CreateFolderChain(root + L"\\file\\below")) << "through a file";
  EXPECT_FALSE(files.CreateFolderChain(root + L"\\file")) << "a file is no folder";

  EXPECT_TRUE(files.Copy(root + L"\\file", root + L"\\one\\copy", true));
  EXPECT_EQ(test::ReadTextFile(root + L"\\one\\copy"), "content");
  ASSERT_TRUE(WriteTextFile(root + L"\\file", "changed"));
  // With true as the third argument, an existing target is not overwritten and keeps its old
  // content.
  EXPECT_FALSE(files.Copy(root + L"\\file", root + L"\\one\\copy", true));
  EXPECT_EQ(test::ReadTextFile(root + L"\\one\\copy"), "content");
  // With false, the copy overwrites the existing target.
  EXPECT_TRUE(files.Copy(root + L"\\file", root + L"\\one\\copy", false));
  EXPECT_EQ(test::ReadTextFile(root + L"\\one\\copy"), "changed");
  EXPECT_FALSE(files.Copy(root + L"\\missing", root + L"\\one\\other", false));

  EXPECT_TRUE(files.FileExists(root + L"\\one\\copy"));
  EXPECT_FALSE(files.FileExists(root + L"\\one")) << "a folder is no file";
  EXPECT_TRUE(files.Remove(root + L"\\one\\copy"));
  // Remove deletes files only: a second removal of the same file gives false, and so does a
  // folder.
  EXPECT_FALSE(files.Remove(root + L"\\one\\copy"));
  EXPECT_FALSE(files.Remove(root + L"\\one")) << "folders are not removed as files";
}

}  // namespace
}  // namespace dorv

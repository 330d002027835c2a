/*
 * Runs DeleteFolderTree over a scripted host that records each listing and removal, and over the
 * in-memory file system used by the install logic's tests. The scripted cases pin the exact order
 * of calls, show that linked entries are removed without being listed, and show that an empty path
 * makes no calls at all. The fake file system cases check what survives when one file cannot be
 * deleted.
 */
#include "platform/folder_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/fakes/fake_file_system.h"

namespace dorv {
namespace {

// A host that plays folders from a script and records what the walk asks of it.
class TScriptedHost final : public IFolderTreeHost {
 public:
  // ListFolder returns an empty listing for any folder not keyed here, so an unscripted folder
  // looks empty instead of failing.
  std::map<std::wstring, std::vector<TFindEntry>> Folders;  // keyed with a trailing backslash
  std::set<std::wstring> Links;
  // Only listings and removals are recorded; IsLink queries leave no trace here.
  std::vector<std::wstring> Calls;

  std::vector<TFindEntry> ListFolder(const std::wstring& folder) override {
    Calls.push_back(L"list " + folder);
    auto it = Folders.find(folder);
    return it == Folders.end() ? std::vector<TFindEntry>{} : it->second;
  }
  bool IsLink(const std::wstring& path) override { return Links.count(path) != 0; }
  bool RemoveFile(const std::wstring& path) override {
    Calls.push_back(L"file " + path);
    return true;
  }
  bool RemoveFolder(const std::wstring& path) override {
    Calls.push_back(L"folder " + path);
    // Succeeds only for a path that is a key of Folders or Links exactly as written, trailing
    // backslash included.
    return Folders.count(path) != 0 || Links.count(path) != 0;
  }
};

TEST(FolderTree, WalksBottomUpAndNeverEntersLinks) {
  TScriptedHost host;
  host.Folders[L"C:\\t\\"] = {{L".", 0x10},     {L"..", 0x10},        {L"a.txt", 0x20},
                              {L"sub", 0x10},   {L"junction", 0x410}, {L"filelink", 0x420},
                              {L"hidden", 0x12}};
  host.Folders[L"C:\\t\\sub\\"] = {{L".", 0x10}, {L"..", 0x10}, {L"deep.dll", 0x27}};
  host.Folders[L"C:\\t\\hidden\\"] = {};
  // This listing is scripted so that any walk into the junction would show up as calls on
  // outside.txt.
  host.Folders[L"C:\\t\\junction\\"] = {{L"outside.txt", 0x20}};

  EXPECT_TRUE(DeleteFolderTree(L"C:\\t", host));

  // Each folder is emptied in listing order before its own removal, so the root comes last. The
  // dot entries give no calls. The 0x410 entry gets a single folder call without a trailing
  // backslash and is never listed, the 0x420 entry is removed as a file, and the 0x12 entry is
  // listed and removed like an ordinary folder.
  const std::vector<std::wstring> expected = {
      L"list C:\\t\\",           L"file C:\\t\\a.txt",
      L"list C:\\t\\sub\\",      L"file C:\\t\\sub\\deep.dll",
      L"folder C:\\t\\sub\\",    L"folder C:\\t\\junction",
      L"file C:\\t\\filelink",   L"list C:\\t\\hidden\\",
      L"folder C:\\t\\hidden\\", L"folder C:\\t\\"};
  EXPECT_EQ(host.Calls, expected);
}

TEST(FolderTree, RootThatIsALinkIsRemovedAsALink) {
  TScriptedHost host;
  // The root is checked with its trailing backslash added, so this key marks it as a link; it then
  // gets one folder removal and its contents are never listed.
  host.Links.insert(L"C:\\t\\");
  host.Folders[L"C:\\t\\"] = {{L"outside.txt", 0x20}};
  EXPECT_TRUE(DeleteFolderTree(L"C:\\t", host));
  EXPECT_EQ(host.Calls, std::vector<std::wstring>{L"folder C:\\t\\"});
}

TEST(FolderTree, EmptyPathIsRefused) {
  TScriptedHost host;
  // A listing for the bare backslash is scripted so that an empty path walked as a drive root
  // would show up as calls.
  host.Folders[L"\\"] = {{L"Windows", 0x10}};
  EXPECT_FALSE(DeleteFolderTree(L"", host));
  EXPECT_TRUE(host.Calls.empty());
}

// The same walk over the in-memory file system the install logic's tests use.
TEST(FolderTree, FakeFileSystemKeepsWhatCannotBeDeleted) {
  const struct {
    const char* Name;
    const wchar_t* Folder;
    bool Locked;
    bool ReadOnly;
    bool Expected;
  } cases[] = {
      {"plain", L"C:\\Temp\\Dorvtemp", false, false, true},
      {"trailing backslash", L"c:\\temp\\DORVTEMP\\", false, false, true},
      {"file held open", L"C:\\Temp\\Dorvtemp", true, false, false},
      {"read-only file", L"C:\\Temp\\Dorvtemp", false, true, false},
  };
  for (const auto& c : cases) {
    // A fresh file system per case, since each case deletes the tree.
    test::TFakeFileSystem files;
    files.AddFile(L"C:\\Temp\\keep.txt");
    files.AddFile(L"C:\\Temp\\Dorvtemp\\VB6\\a\\b\\deep.dll");
    files.AddFile(L"C:\\Temp\\Dorvtemp\\VB6\\hidden.ocx", "", kAttributeHidden | kAttributeArchive);
    files.AddFile(L"C:\\Temp\\Dorvtemp\\DX9\\x.dll", "",
                  c.ReadOnly ? kAttributeReadOnly | kAttributeArchive : kAttributeArchive);
    files.AddFolder(L"C:\\Temp\\Dorvtemp\\Sys", kAttributeDirectory | kAttributeSystem);
    files.AddFolderLink(L"C:\\Temp\\Dorvtemp\\link");
    if (c.Locked) files.Lock(L"C:\\Temp\\Dorvtemp\\DX9\\x.dll");

    // The second case differs only in letter case and a trailing backslash and still matches. A
    // locked or read-only file makes the call return false, yet the checks below show the walk
    // carries on and still removes VB6, the system folder and the link.
    EXPECT_EQ(files.DeleteFolderTree(c.Folder), c.Expected) << c.Name;
    EXPECT_TRUE(files.FileExists(L"C:\\Temp\\keep.txt")) << c.Name;
    EXPECT_FALSE(files.Exists(L"C:\\Temp\\Dorvtemp\\VB6")) << c.Name;
    EXPECT_FALSE(files.Exists(L"C:\\Temp\\Dorvtemp\\link")) << c.Name;
    if (c.Locked || c.ReadOnly) {
      // Only the file that could not go and its parent folder are left below the root.
      EXPECT_EQ(files.Below(L"C:\\Temp\\Dorvtemp"),
                (std::vector<std::wstring>{L"C:\\Temp\\Dorvtemp\\DX9",
                                           L"C:\\Temp\\Dorvtemp\\DX9\\x.dll"}))
          << c.Name;
    }
  }

  test::TFakeFileSystem files;
  files.AddFile(L"C:\\Temp\\keep.txt");
  // A missing folder makes the call return false and leaves its siblings alone.
  EXPECT_FALSE(files.DeleteFolderTree(L"C:\\Temp\\Other"));
  EXPECT_TRUE(files.FileExists(L"C:\\Temp\\keep.txt"));
}

}  // namespace
}  // namespace dorv

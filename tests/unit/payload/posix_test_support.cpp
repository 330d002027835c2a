// The platform parts of the payload tests on POSIX systems.
#include <dlfcn.h>

#include <filesystem>

#include "platform/native_files.h"
#include "platform/folder_tree.h"
#include "tests/unit/payload/payload_test_support.h"

namespace dorv::test {
namespace fs = std::filesystem;
namespace {

std::wstring NameOf(const fs::path& path) {
  return path.filename().wstring();
}

// Adapts std::filesystem to the folder-tree host that dorv::DeleteFolderTree walks; each program
// path is converted with NativePath first.
class TDiskTreeHost final : public IFolderTreeHost {
 public:
  std::vector<TFindEntry> ListFolder(const std::wstring& folder) override {
    std::vector<TFindEntry> entries;
    std::error_code error;
    // Iteration stops quietly at the first error, so a missing or unreadable folder lists what was
    // read so far, possibly nothing.
    for (fs::directory_iterator it(NativePath(folder), error), end; !error && it != end;
         it.increment(error)) {
      // Attribute words as Windows gives them: a link carries the reparse-point bit.
      const std::uint32_t attributes =
          (it->is_directory() ? kAttributeDirectory : kAttributeArchive) |
          (it->is_symlink() ? kAttributeReparsePoint : 0u);
      // Only the entry's own name is kept, without its folder.
      entries.push_back({NameOf(it->path()), attributes});
    }
    return entries;
  }
  bool IsLink(const std::wstring& path) override {
    std::error_code ignored;
    // Trailing backslashes are stripped, keeping at least one character, because a trailing
    // separator would make the check resolve through the link itself.
    std::wstring bare = path;
    while (bare.size() > 1 && bare.back() == L'\\') bare.pop_back();
    return fs::is_symlink(NativePath(bare), ignored);
  }
  bool RemoveFile(const std::wstring& path) override {
    std::error_code ignored;
    // fs::remove deletes a file or an empty folder and gives false when nothing was removed.
    return fs::remove(NativePath(path), ignored);
  }
  bool RemoveFolder(const std::wstring& path) override {
    std::error_code ignored;
    std::wstring bare = path;
    while (bare.size() > 1 && bare.back() == L'\\') bare.pop_back();
    return fs::remove(NativePath(bare), ignored);
  }
};

// The real file system with the host's Windows-shaped operations; patterns are "folder\\*".
class TDiskFileSystem final : public IFileSystem {
 public:
  bool FileExists(std::wstring_view path) const override {
    std::error_code ignored;
    return fs::is_regular_file(NativePath(path), ignored);
  }
  std::vector<TFindEntry> FindEntries(const std::wstring& pattern) const override {
    // The folder keeps its trailing backslash and the mask after it is ignored, so every entry is
    // listed; e.g. "x\\*" gives "x\\", and a pattern without a backslash gives an empty folder.
    const std::wstring folder = pattern.substr(0, pattern.find_last_of(L'\\') + 1);
    std::error_code error;
    if (!fs::is_directory(NativePath(folder), error)) return {};
    // The dot entries come first, as Windows lists them for a folder.
    std::vector<TFindEntry> entries = {{L".", kAttributeDirectory}, {L"..", kAttributeDirectory}};
    TDiskTreeHost host;
    for (TFindEntry& entry : host.ListFolder(folder)) entries.push_back(std::move(entry));
    return entries;
  }
  bool Copy(const std::wstring& from, const std::wstring& to, bool failIfExists) override {
    std::error_code error;
    // Without overwrite_existing an existing target sets the error and yields false.
    return fs::copy_file(
        NativePath(from), NativePath(to),
        failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing, error);
  }
  bool Remove(const std::wstring& path) override {
    std::error_code ignored;
    return fs::remove(NativePath(path), ignored);
  }
  bool DeleteFolderTree(const std::wstring& folder) override {
    TDiskTreeHost host;
    // Deletion order and link handling are left to the shared DeleteFolderTree, driven by the disk
    // host.
    return dorv::DeleteFolderTree(folder, host);
  }
  bool CreateFolderChain(const std::wstring& folder) override {
    std::error_code ignored;
    fs::create_directories(NativePath(folder), ignored);
    // Success is judged by checking afterwards, so a folder that already existed counts as
    // created.
    return fs::is_directory(NativePath(folder), ignored);
  }
};

}  // namespace

bool IsLibraryLoaded(const std::wstring& path) {
  // RTLD_NOLOAD returns a handle only if the library is already loaded and raises its reference
  // count, hence the dlclose.
  void* module = dlopen(NativePath(path).c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (module == nullptr) return false;
  dlclose(module);
  return true;
}

// A single static instance serves every test.
IFileSystem& DiskFiles() {
  static TDiskFileSystem files;
  return files;
}

}  // namespace dorv::test

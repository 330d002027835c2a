#include "platform/win32/file_system.h"

#include <windows.h>

#include <optional>

#include "platform/folder_tree.h"
#include "platform/native_files.h"
#include "platform/text.h"
#include "platform/win32/probes.h"

namespace dorv::win32 {
namespace {

using GetFinalPathFn = DWORD(WINAPI*)(HANDLE, LPWSTR, DWORD, DWORD);

// The path the system resolves a name to, without following a link where the system can avoid
// it. Looked up at run time: older systems lack it.
std::optional<std::wstring> FinalPath(const std::wstring& path) {
  static const auto getFinalPath = reinterpret_cast<GetFinalPathFn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetFinalPathNameByHandleW")));
  if (getFinalPath == nullptr) return std::nullopt;
  HANDLE handle = CreateFileW(
      path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::wstring result(MAX_PATH, L'\0');
  DWORD length = getFinalPath(handle, result.data(), static_cast<DWORD>(result.size()), 0);
  if (length >= result.size()) {
    result.resize(length + 1);
    length = getFinalPath(handle, result.data(), static_cast<DWORD>(result.size()), 0);
  }
  CloseHandle(handle);
  if (length == 0 || length >= result.size()) return std::nullopt;
  result.resize(length);
  return result;
}

// True when a name inside a folder resolves to a file elsewhere. Windows marks its links as
// reparse points; Wine shows a Unix symbolic link to a file as a plain file, follows it even
// when asked not to, and DeleteFileW on it deletes the target.
bool ResolvesElsewhere(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L'\\');
  if (slash == std::wstring::npos) return false;
  const auto self = FinalPath(path);
  const auto folder = FinalPath(path.substr(0, slash + 1));
  if (!self || !folder) return false;
  std::wstring expected = *folder;
  if (expected.empty() || expected.back() != L'\\') expected += L'\\';
  expected += path.substr(slash + 1);
  return UpperAscii(expected) != UpperAscii(*self);
}

class TWin32TreeHost final : public IFolderTreeHost {
 public:
  std::vector<TFindEntry> ListFolder(const std::wstring& folder) override {
    return FindEntries(folder + L"*.*");
  }
  bool IsLink(const std::wstring& path) override {
    const DWORD attributes = GetFileAttributesW(WithoutTrailingSeparators(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  }
  bool RemoveFile(const std::wstring& path) override {
    if (ResolvesElsewhere(path)) return false;
    return DeleteFileW(path.c_str()) != 0;
  }
  bool RemoveFolder(const std::wstring& path) override {
    return RemoveDirectoryW(path.c_str()) != 0;
  }
};

}  // namespace

std::vector<TFindEntry> FindEntries(const std::wstring& pattern) {
  std::vector<TFindEntry> entries;
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return entries;
  do {
    entries.push_back({data.cFileName, data.dwFileAttributes});
  } while (FindNextFileW(find, &data));
  FindClose(find);
  return entries;
}

bool DeleteFolderTree(const std::wstring& folder) {
  TWin32TreeHost host;
  return dorv::DeleteFolderTree(folder, host);
}

bool CreateFolderChain(const std::wstring& folder) {
  return MakeFolderChain(folder) == kOk;
}

bool TFileSystem::FileExists(std::wstring_view path) const {
  return TFileProbe{}.FileExists(path);
}

bool TFileSystem::Copy(const std::wstring& from, const std::wstring& to, bool failIfExists) {
  return CopyFileW(from.c_str(), to.c_str(), failIfExists ? TRUE : FALSE) != 0;
}

bool TFileSystem::Remove(const std::wstring& path) {
  return DeleteFileW(path.c_str()) != 0;
}

}  // namespace dorv::win32

#include "platform/folder_tree.h"

namespace dorv {

bool IsDotEntry(std::wstring_view name) {
  return name == L"." || name == L"..";
}

std::wstring WithTrailingBackslash(const std::wstring& folder) {
  if (!folder.empty() && folder.back() == L'\\') return folder;
  return folder + L'\\';
}

std::wstring WithoutTrailingSeparators(std::wstring path) {
  while (path.size() > 1 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
  return path;
}

bool DeleteFolderTree(const std::wstring& folder, IFolderTreeHost& host) {
  if (folder.empty()) return false;
  const std::wstring base = WithTrailingBackslash(folder);
  if (host.IsLink(base)) return host.RemoveFolder(base);
  // The listing is complete before anything is deleted, so no enumeration stays open while
  // deeper levels are removed.
  for (const TFindEntry& entry : host.ListFolder(base)) {
    const std::wstring path = base + entry.Name;
    if ((entry.Attributes & kAttributeDirectory) != 0) {
      if (IsDotEntry(entry.Name)) continue;
      if ((entry.Attributes & kAttributeReparsePoint) != 0) {
        host.RemoveFolder(path);
      } else {
        DeleteFolderTree(path, host);
      }
    } else {
      host.RemoveFile(path);
    }
  }
  return host.RemoveFolder(base);
}

}  // namespace dorv

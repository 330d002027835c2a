#include "platform/folder_tree.h"

namespace dorv {
namespace {

bool IsDotEntry(const std::wstring& name) {
  return name == L"." || name == L"..";
}

}  // namespace

bool DeleteFolderTree(const std::wstring& folder, IFolderTreeHost& host) {
  if (folder.empty()) return false;
  const std::wstring base = folder.back() == L'\\' ? folder : folder + L'\\';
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

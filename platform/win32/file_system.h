#pragma once
// Files and folders through the Win32 file API.

#include <string>
#include <vector>

#include "platform/host.h"

namespace dorv::win32 {

// Every entry matching the pattern with its raw attribute word, in the platform's order
// ("." and ".." included where the platform lists them).
std::vector<TFindEntry> FindEntries(const std::wstring& pattern);
// Deletes a folder and everything below it; links inside are removed, never entered.
bool DeleteFolderTree(const std::wstring& folder);
bool CreateFolderChain(const std::wstring& folder);

class TFileSystem final : public IFileSystem {
 public:
  bool FileExists(std::wstring_view path) const override;
  std::vector<TFindEntry> FindEntries(const std::wstring& pattern) const override {
    return win32::FindEntries(pattern);
  }
  bool Copy(const std::wstring& from, const std::wstring& to, bool failIfExists) override;
  bool Remove(const std::wstring& path) override;
  bool DeleteFolderTree(const std::wstring& folder) override {
    return win32::DeleteFolderTree(folder);
  }
  bool CreateFolderChain(const std::wstring& folder) override {
    return win32::CreateFolderChain(folder);
  }
};

}  // namespace dorv::win32

#pragma once
// Deleting a folder tree, above the host's primitive file operations.

#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace dorv {

inline constexpr std::uint32_t kAttributeReadOnly = 0x01;
inline constexpr std::uint32_t kAttributeHidden = 0x02;
inline constexpr std::uint32_t kAttributeSystem = 0x04;
inline constexpr std::uint32_t kAttributeDirectory = 0x10;
inline constexpr std::uint32_t kAttributeArchive = 0x20;
inline constexpr std::uint32_t kAttributeReparsePoint = 0x400;

// "." and "..", which a folder listing names but which are no entries of their own.
bool IsDotEntry(std::wstring_view name);
// The folder path ending in exactly the backslash it may already have.
std::wstring WithTrailingBackslash(const std::wstring& folder);
// The path without the separators it may end in; a lone separator stays.
std::wstring WithoutTrailingSeparators(std::wstring path);

// The primitive operations DeleteFolderTree is built from.
class IFolderTreeHost {
 public:
  virtual ~IFolderTreeHost() = default;
  // Every entry of the folder (its path ends in a backslash), "." and ".." included when the
  // host lists them; empty when the folder cannot be listed.
  virtual std::vector<TFindEntry> ListFolder(const std::wstring& folder) = 0;
  // True when the path itself is a link (a reparse point); the link is not followed.
  virtual bool IsLink(const std::wstring& path) = 0;
  // A file, or a link to a file (the link itself goes).
  virtual bool RemoveFile(const std::wstring& path) = 0;
  // An empty folder, or a link to a folder (the link itself goes, whatever is behind it).
  virtual bool RemoveFolder(const std::wstring& path) = 0;
};

// Deletes the folder and everything below it, bottom-up. What cannot be deleted stays and the
// walk goes on. Links (junctions, symbolic links) are removed as links and never entered, so
// nothing outside the tree is touched. True when the folder itself is gone at the end; an empty
// path is refused (it would name the root of the current drive).
bool DeleteFolderTree(const std::wstring& folder, IFolderTreeHost& host);

}  // namespace dorv

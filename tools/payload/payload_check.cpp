/*
 * Reports which required files and folder rules a payload folder fails, resolving each relative
 * path one part at a time: the part as written first, then a directory entry equal to it apart
 * from ASCII letter case. A required file must resolve to a regular file. A folder rule is met
 * when its folder resolves and holds, at any depth, a regular file matching one of its masks.
 * Missing files are listed first, then failed folder rules, each in requirement order.
 */
#include "tools/payload/payload_check.h"

#include <optional>
#include <system_error>

#include "platform/file_mask.h"

namespace dorv {
namespace {

namespace fs = std::filesystem;

// Only ASCII A to Z is folded; other letters must match exactly.
wchar_t FoldCase(wchar_t c) {
  return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool SameNameIgnoringCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

// The entry that a Windows lookup of `relative` below `root` would find.
std::optional<fs::path> FindEntry(const fs::path& root, const fs::path& relative) {
  fs::path current = root;
  // Iterating a path yields its parts, so "2005X86/vc_red.msi" is resolved one level at a time,
  // each part looked up inside the entry matched before it.
  for (const fs::path& part : relative) {
    std::error_code error;
    // The exact name is tried first, so no directory scan is needed when the letter case already
    // matches.
    if (fs::exists(current / part, error)) {
      current /= part;
      continue;
    }
    std::optional<fs::path> match;
    // An unreadable directory ends the scan with no match instead of throwing; the first of
    // several names differing only in case wins.
    for (fs::directory_iterator it(current, error), end; !error && it != end; it.increment(error)) {
      if (SameNameIgnoringCase(it->path().filename().wstring(), part.wstring())) {
        match = it->path();
        break;
      }
    }
    if (!match) return std::nullopt;
    current = *match;
  }
  return current;
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool HoldsMatchingFile(const fs::path& folder, const std::vector<std::wstring>& masks) {
  std::error_code error;
  for (fs::recursive_directory_iterator
           it(folder, fs::directory_options::skip_permission_denied, error),
       end;
       !error && it != end; it.increment(error)) {
    if (!IsFile(it->path())) continue;
    const std::wstring name = it->path().filename().wstring();
    for (const std::wstring& mask : masks) {
      if (MatchesFileMask(name, mask)) return true;
    }
  }
  return false;
}

std::string DescribeMasks(const std::vector<std::wstring>& masks) {
  std::string text = "holds no ";
  for (std::size_t i = 0; i < masks.size(); ++i) {
    // For masks {"*.dll", "*.sys", "*.cat"} this builds "holds no *.dll, *.sys or *.cat file at
    // any depth".
    if (i > 0) text += i + 1 == masks.size() ? " or " : ", ";
    text += fs::path(masks[i]).string();
  }
  return text + " file at any depth";
}

}  // namespace

std::vector<TMissingItem> FindMissingPayloadItems(const fs::path& folder,
                                                  const TPayloadRequirements& requirements) {
  std::vector<TMissingItem> missing;
  for (const fs::path& file : requirements.Files) {
    const std::optional<fs::path> found = FindEntry(folder, file);
    // The reported path keeps the catalogue's spelling, not the letter case found on disk.
    if (!found || !IsFile(*found)) missing.push_back({folder / file, {}});
  }
  for (const TFolderRule& rule : requirements.Folders) {
    const std::optional<fs::path> found = FindEntry(folder, rule.Folder);
    if (!found || !HoldsMatchingFile(*found, rule.Masks)) {
      missing.push_back({folder / rule.Folder, DescribeMasks(rule.Masks)});
    }
  }
  return missing;
}

}  // namespace dorv

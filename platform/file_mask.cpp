#include "platform/file_mask.h"

#include "platform/text.h"

namespace dorv {

bool MatchesFileMask(std::wstring_view name, std::wstring_view mask) {
  if (mask == L"*" || mask == L"*.*") return true;
  const std::wstring n = UpperAscii(name);
  const std::wstring m = UpperAscii(mask);
  // Greedy matching with one back-tracking point: the position after the last '*'.
  std::size_t ni = 0, mi = 0, starMask = std::wstring::npos, starName = 0;
  while (ni < n.size()) {
    if (mi < m.size() && (m[mi] == L'?' || m[mi] == n[ni])) {
      ++ni;
      ++mi;
    } else if (mi < m.size() && m[mi] == L'*') {
      starMask = mi++;
      starName = ni;
    } else if (starMask != std::wstring::npos) {
      mi = starMask + 1;
      ni = ++starName;
    } else {
      return false;
    }
  }
  while (mi < m.size() && m[mi] == L'*') ++mi;
  return mi == m.size();
}

}  // namespace dorv

#include "payload/item_path.h"

#include <array>

#include "platform/text.h"

namespace dorv {
namespace {

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

bool OnlyDotsAndBlanks(std::wstring_view component) {
  return component.find_first_not_of(L". ") == std::wstring_view::npos;
}

// Windows opens these names as devices in any folder, whatever extension follows.
bool IsDeviceName(std::wstring_view component) {
  std::wstring_view base = component.substr(0, component.find(L'.'));
  while (!base.empty() && base.back() == L' ') base.remove_suffix(1);
  const std::wstring upper = UpperAscii(base);
  static constexpr std::array<std::wstring_view, 4> kPlain = {L"CON", L"PRN", L"AUX", L"NUL"};
  for (std::wstring_view name : kPlain) {
    if (upper == name) return true;
  }
  return upper.size() == 4 && (upper.starts_with(L"COM") || upper.starts_with(L"LPT")) &&
         upper[3] >= L'1' && upper[3] <= L'9';
}

}  // namespace

bool IsSafeItemPath(std::wstring_view path) {
  if (path.empty() || IsSeparator(path.front())) return false;
  if (path.find(L':') != std::wstring_view::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::wstring_view component = path.substr(start, end - start);
    if (OnlyDotsAndBlanks(component) || IsDeviceName(component)) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace dorv

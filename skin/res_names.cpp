/*
 * Turns picture names into comparison keys by trimming them and upper-casing their ASCII letters,
 * and finds a file name's extension.
 */
#include "skin/res_names.h"

#include "platform/text.h"

namespace dorv::skin {

std::wstring_view TrimName(std::wstring_view Name) {
  std::size_t first = 0;
  std::size_t last = Name.size();
  while (first < last && Name[first] <= L' ') ++first;
  while (last > first && Name[last - 1] <= L' ') --last;
  return Name.substr(first, last - first);
}

std::wstring ResKey(std::wstring_view Name) {
  return UpperAscii(TrimName(Name));
}

std::wstring_view FileExtension(std::wstring_view FileName) {
  const std::size_t pos = FileName.find_last_of(L"./\\:");
  // A delimiter found last means no dot follows it, so dir.x\file has no extension.
  if (pos == std::wstring_view::npos || FileName[pos] != L'.') return {};
  return FileName.substr(pos);
}

}  // namespace dorv::skin

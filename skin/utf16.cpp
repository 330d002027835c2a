/*
 * Keeps each mapped file as a read-only private mapping under an upper-cased TYPE/NAME key. Find
 * hands out spans straight into those mappings, and SaveResourceToFile writes one such span to
 * disk. The mappings live until the destructor unmaps them, so spans from Find are valid only
 * while the object lives.
 */
#include "skin/utf16.h"

#include <cstdint>

namespace dorv::skin {

std::u16string ToUtf16(std::wstring_view Text) {
  std::u16string result;
  result.reserve(Text.size());
  for (const wchar_t c : Text) {
    const auto code = static_cast<std::uint32_t>(c);
    // Only code points above 0xFFFF split into a pair. For example, U+1F600 minus 0x10000 is
    // 0xF600, giving 0xD800+0x3D = 0xD83D and 0xDC00+0x200 = 0xDE00. Where wchar_t is two bytes no
    // value exceeds 0xFFFF, so every unit takes the plain branch.
    if (code > 0xFFFF && code <= 0x10FFFF) {
      result.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      result.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      result.push_back(static_cast<char16_t>(code));
    }
  }
  return result;
}

std::wstring FromUtf16(std::u16string_view Text) {
  std::wstring result;
  result.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const char16_t c = Text[i];
    // With a two-byte wchar_t a pair is already two units, so both are copied as they stand.
    if constexpr (sizeof(wchar_t) > 2) {
      if (c >= 0xD800 && c < 0xDC00 && i + 1 < Text.size() && Text[i + 1] >= 0xDC00 &&
          Text[i + 1] < 0xE000) {
        const std::uint32_t code =
            0x10000 + ((std::uint32_t{c} - 0xD800) << 10) + (std::uint32_t{Text[i + 1]} - 0xDC00);
        result.push_back(static_cast<wchar_t>(code));
        ++i;
        continue;
      }
    }
    result.push_back(static_cast<wchar_t>(c));
  }
  return result;
}

}  // namespace dorv::skin

/*
 * Looks for the first ampersand that does not begin "&&" and compares the character after it with
 * Char, ignoring letter case.
 */
#include "ui/accelerator.h"

#include <cwctype>

namespace dorv::ui {

bool IsAccel(wchar_t Char, const std::wstring& Caption) {
  for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != L'&') continue;
    const wchar_t next = Caption[++i];
    if (next == L'&') continue;
    return std::towupper(static_cast<wint_t>(next)) == std::towupper(static_cast<wint_t>(Char));
  }
  return false;
}

}  // namespace dorv::ui

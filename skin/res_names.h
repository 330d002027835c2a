#pragma once
// How picture names compare: blanks and control characters around them do not count, nor does
// the case of ASCII letters (other letters keep their case).

#include <string>
#include <string_view>

namespace dorv::skin {

// Without leading and trailing characters of code 32 and below.
std::wstring_view TrimName(std::wstring_view Name);
// Trimmed and ASCII upper-cased: equal keys name the same picture.
std::wstring ResKey(std::wstring_view Name);
// The extension from the last dot after the last path or drive delimiter, dot included.
std::wstring_view FileExtension(std::wstring_view FileName);

}  // namespace dorv::skin

#pragma once

#include <string>
#include <string_view>

namespace dorv {

// Upper-cases ASCII letters only: the comparisons this program makes are against ASCII literals.
std::wstring UpperAscii(std::wstring_view text);
std::wstring LowerAscii(std::wstring_view text);

// UTF-8 form of a wide string (UTF-16 on Windows, UTF-32 elsewhere); broken surrogates become
// U+FFFD.
std::string ToUtf8(std::wstring_view text);

}  // namespace dorv

#pragma once

#include <string>
#include <string_view>

namespace dorv {

// Upper-cases ASCII letters only: the comparisons this program makes are against ASCII literals.
std::wstring UpperAscii(std::wstring_view text);
std::wstring LowerAscii(std::wstring_view text);

}  // namespace dorv

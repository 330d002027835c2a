#pragma once

#include <string_view>

namespace dorv {

// Windows matching of a file name against a mask without regard to case: "*" is any run, "?" one
// character, and "*" and "*.*" both match every name. Short (8.3) names take no part.
bool MatchesFileMask(std::wstring_view name, std::wstring_view mask);

}  // namespace dorv

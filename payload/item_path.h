#pragma once
// Which stored item paths may be written below a target folder.

#include <string_view>

namespace dorv {

// True for a relative path that stays inside the folder it is joined to, on Windows and on POSIX
// systems alike: both separators count; no leading separator (root or UNC), no colon (drive
// letter or alternate data stream), no component made only of dots and blanks (".." and what
// Windows trims to it) and no device name such as "CON" or "LPT1".
bool IsSafeItemPath(std::wstring_view path);

}  // namespace dorv

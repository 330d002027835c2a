#pragma once
// UTF-16 code units of the component stream's wide strings and the program's wide strings, which
// are UTF-16 on Windows and UTF-32 elsewhere.

#include <string>
#include <string_view>

namespace dorv::skin {

std::u16string ToUtf16(std::wstring_view Text);
// Surrogate pairs join; an unpaired surrogate is kept as it is.
std::wstring FromUtf16(std::u16string_view Text);

}  // namespace dorv::skin

#pragma once

#include <array>
#include <string_view>

namespace dorv {

// The DirectX extension DLLs, the same for both widths. The letter case of a name becomes the
// case of the file a copy creates.
extern const std::array<std::wstring_view, 92> DirectXFiles;

}  // namespace dorv

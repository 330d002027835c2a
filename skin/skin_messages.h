#pragma once

#include <cstdint>

namespace dorv::skin {

// Posted to the windowed children of a skin control: rebuild your picture.
constexpr std::uint32_t MSG_SKIN_REFRESH = 3025;

}  // namespace dorv::skin

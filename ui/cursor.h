#pragma once

#include <cstdint>

namespace dorv::ui {

// crDefault: the parent's cursor (the arrow at the top).
enum class TCursor : std::uint8_t { crDefault, crArrow, crHandPoint, crIBeam };

}  // namespace dorv::ui

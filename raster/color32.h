#pragma once
// The 32-bit ARGB pixel and the conversions into it.

#include <cstdint>

namespace dorv::raster {

// Alpha in bits 24-31, red 16-23, green 8-15, blue 0-7; in memory the bytes are blue, green, red,
// alpha. Not premultiplied: alpha 255 is opaque, 0 fully transparent.
using TColor32 = std::uint32_t;

// A platform colour value laid out 0x00BBGGRR; a negative value names a system colour whose index
// is the low byte.
using TColor = std::int32_t;

constexpr TColor kSystemColorFlag = static_cast<TColor>(0x80000000u);
constexpr TColor SystemColor(int index) {
  return kSystemColorFlag | (index & 0xFF);
}
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008u);
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000Fu);

constexpr TColor32 Color32(std::uint8_t R, std::uint8_t G, std::uint8_t B, std::uint8_t A = 0xFF) {
  return (TColor32{A} << 24) | (TColor32{R} << 16) | (TColor32{G} << 8) | TColor32{B};
}

constexpr std::uint8_t AlphaComponent(TColor32 c) {
  return static_cast<std::uint8_t>(c >> 24);
}
constexpr std::uint8_t RedComponent(TColor32 c) {
  return static_cast<std::uint8_t>(c >> 16);
}
constexpr std::uint8_t GreenComponent(TColor32 c) {
  return static_cast<std::uint8_t>(c >> 8);
}
constexpr std::uint8_t BlueComponent(TColor32 c) {
  return static_cast<std::uint8_t>(c);
}

// Where system colours come from: the platform installs its own lookup (0x00BBGGRR values by
// index); without one, the default values of a standard Windows desktop are used.
using TSysColorFunc = std::uint32_t (*)(int index);
void SetSysColorFunc(TSysColorFunc func);
std::uint32_t SysColor(int index);

// A platform colour resolved to 0x00BBGGRR (system colours looked up).
std::uint32_t ColorToRGB(TColor color);

// Always opaque.
TColor32 Color32(TColor color);

}  // namespace dorv::raster

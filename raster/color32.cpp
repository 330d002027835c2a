/*
 * Resolves platform colour values to 0x00BBGGRR and to opaque 32-bit pixels. A system colour comes
 * from the function installed with SetSysColorFunc, held in an atomic so that installing and
 * reading may happen on different threads; without one, a built-in table indexed by system colour
 * number is used.
 */
#include "raster/color32.h"

#include <array>
#include <atomic>

namespace dorv::raster {
namespace {

// Default system colours of a standard Windows 10 desktop, by index (COLOR_SCROLLBAR = 0 ...).
constexpr std::array<std::uint32_t, 31> kDefaultSysColors = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xD77800, 0xF0F0F0};

std::atomic<TSysColorFunc> gSysColorFunc{nullptr};

}  // namespace

void SetSysColorFunc(TSysColorFunc func) {
  gSysColorFunc.store(func);
}

std::uint32_t SysColor(int index) {
  // The installed function gets the index unchecked, and its result is cut to 24 bits.
  if (TSysColorFunc func = gSysColorFunc.load()) return func(index) & 0xFFFFFFu;
  // Indexes outside the table give 0.
  if (index < 0 || static_cast<std::size_t>(index) >= kDefaultSysColors.size()) return 0;
  return kDefaultSysColors[static_cast<std::size_t>(index)];
}

std::uint32_t ColorToRGB(TColor color) {
  // Only the low byte is the index: for example, clBtnFace (0xFF00000F) looks up index 15.
  if (color < 0) return SysColor(color & 0xFF);
  return static_cast<std::uint32_t>(color) & 0xFFFFFFu;
}

TColor32 Color32(TColor color) {
  const std::uint32_t rgb = ColorToRGB(color);
  // Red is the low byte: 0x00336699 gives R 0x99, G 0x66, B 0x33.
  return Color32(static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb >> 16));
}

}  // namespace dorv::raster

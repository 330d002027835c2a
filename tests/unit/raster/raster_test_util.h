#pragma once
// Small helpers for raster tests: pictures drawn as text, one character per pixel.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "raster/bitmap32.h"

namespace dorv::raster::testing {

// Rows of the bitmap with each pixel shown by the key of its colour in Legend, '?' for others.
inline std::vector<std::string> Picture(const TCustomBitmap32& bitmap,
                                        const std::map<TColor32, char>& legend) {
  std::vector<std::string> rows;
  for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
      auto it = legend.find(bitmap.Pixel(x, y));
      row.push_back(it == legend.end() ? '?' : it->second);
    }
    rows.push_back(row);
  }
  return rows;
}

// Every pixel gets a colour of its own: opaque, red = x, green = y, blue = 7.
inline void FillCoordinates(TCustomBitmap32& bitmap) {
  for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
      bitmap.SetPixel(x, y, Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7));
    }
  }
}

}  // namespace dorv::raster::testing

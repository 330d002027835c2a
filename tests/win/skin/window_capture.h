#pragma once
// What a real window shows under Wine: its client area read through the window's own DC (Wine
// keeps each window's pixels in its own surface), kept as a PNG file for review.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "raster/color32.h"

namespace dorv::skin::test {

// Dispatches the UI thread's messages for that long.
void PumpFor(DWORD Milliseconds);

struct TWindowPixels {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  // 0x00RRGGBB, rows top first.
  std::vector<raster::TColor32> Pixels;
  raster::TColor32 At(std::int32_t X, std::int32_t Y) const {
    return Pixels[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Width) +
                  static_cast<std::size_t>(X)];
  }
};

TWindowPixels ReadWindow(HWND Window);
void SavePng(const TWindowPixels& Picture, const std::string& FileName);

}  // namespace dorv::skin::test

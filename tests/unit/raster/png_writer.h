#pragma once
// Writes small PNG files for the decoder tests: stored (uncompressed) deflate blocks, every row
// with filter 0. Only a writer; reading is the decoder's. Also writes the tests' screenshots.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "raster/bitmap32.h"

namespace dorv::raster::testing {

struct TPngPicture {
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  std::uint8_t BitDepth = 8;
  std::uint8_t ColorType = 6;
  // Row after row, each packed as the file stores it (without the filter byte).
  std::vector<std::uint8_t> Rows;
  // RGB triples for colour type 3.
  std::vector<std::uint8_t> Palette;
  // The tRNS chunk's content; no chunk when empty.
  std::vector<std::uint8_t> Transparency;
};

std::vector<std::uint8_t> EncodePng(const TPngPicture& picture);

// An RGB PNG file of Width x Height pixels given by Pixel(X, Y) as 0x??RRGGBB, each drawn Zoom x
// Zoom times.
void WriteRgbPng(const std::string& Path, std::int32_t Width, std::int32_t Height,
                 const std::function<TColor32(std::int32_t X, std::int32_t Y)>& Pixel,
                 std::int32_t Zoom = 1);
// Area of Picture, or all of it.
void WritePicturePng(const TCustomBitmap32& Picture, const TRect& Area, const std::string& Path,
                     std::int32_t Zoom = 1);
void WritePicturePng(const TCustomBitmap32& Picture, const std::string& Path,
                     std::int32_t Zoom = 1);
// Into the folder DORV_SCREENSHOT_DIR names, when it is set, as FileName.
void SaveScreenshot(const TCustomBitmap32& Picture, const std::string& FileName,
                    std::int32_t Zoom = 1);

}  // namespace dorv::raster::testing

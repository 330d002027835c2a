#pragma once
// Fixtures of the skin tests: a scratch folder, small PNG files, and pictures with known pixels.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "raster/color32.h"
#include "skin/skin_image.h"

namespace dorv::skin::testing {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TTempFolder {
 public:
  TTempFolder();
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::filesystem::path& Path() const { return FPath; }
  // Writes a file into the folder; returns its full path.
  std::wstring Write(const std::string& Name, const Bytes& Content) const;

 private:
  std::filesystem::path FPath;
};

// Makes the folder the current one for the object's life.
class TCurrentFolder {
 public:
  explicit TCurrentFolder(const std::filesystem::path& Folder);
  ~TCurrentFolder();
  TCurrentFolder(const TCurrentFolder&) = delete;
  TCurrentFolder& operator=(const TCurrentFolder&) = delete;

 private:
  std::filesystem::path FPrevious;
};

// An 8-bit truecolour PNG with alpha (colour type 6) of the given ARGB pixels, rows top first.
Bytes RgbaPng(std::uint32_t Width, std::uint32_t Height,
              const std::vector<raster::TColor32>& Pixels);
// An 8-bit truecolour PNG without alpha (colour type 2), optionally with one transparent colour.
Bytes RgbPng(std::uint32_t Width, std::uint32_t Height, const std::vector<raster::TColor32>& Pixels,
             const raster::TColor32* TransparentColor = nullptr);
// An uncompressed 32-bit Windows bitmap file, rows top first.
Bytes Bmp32(std::int32_t Width, std::int32_t Height, const std::vector<raster::TColor32>& Pixels);

// A picture whose every pixel differs: alpha A, red x, green y, blue 7.
std::unique_ptr<TMlSkinImage> CoordinateImage(std::int32_t Width, std::int32_t Height,
                                              std::uint8_t Alpha = 0xFF,
                                              raster::TDrawMode Mode = raster::TDrawMode::dmOpaque);
// Every pixel of the bitmap in place, rows top first.
std::span<const raster::TColor32> PixelSpan(const raster::TCustomBitmap32& Bitmap);
// A copy of every pixel of the bitmap, rows top first.
std::vector<raster::TColor32> PixelsOf(const raster::TCustomBitmap32& Bitmap);

}  // namespace dorv::skin::testing

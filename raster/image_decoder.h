#pragma once
// Image files other than the uncompressed 32-bit bitmaps the bitmap reads itself: PNG and other
// Windows bitmaps, decoded by stb_image. For PNG files it also tells how transparency is stored,
// which decides how the skin image store treats the picture.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "raster/color32.h"

namespace dorv::raster {

enum class TPngTransparency {
  None,
  // Greyscale or truecolour with a tRNS colour, or a palette with exactly one fully transparent
  // entry and no other transparency.
  SingleColor,
  // Greyscale with alpha or truecolour with alpha.
  AlphaChannel,
  // A palette with partial transparency.
  PartialWithoutAlpha,
};

struct TDecodedImage {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  // Top row first; each pixel's colour with the alpha the decoder gives (255 where the file has
  // no transparency).
  std::vector<TColor32> Pixels;
  bool IsPng = false;
  TPngTransparency Transparency = TPngTransparency::None;
  // For SingleColor: the transparent colour, opaque, reduced to 8 bits per channel.
  TColor32 TransparentColor = 0;
};

// Returns false with a reason when the data is not an image of a known format or is damaged.
bool DecodeImage(const unsigned char* Data, std::size_t Size, TDecodedImage& Image,
                 std::string& Error);

// A file name as the file system takes it (UTF-8 where wide characters are 32-bit).
std::filesystem::path FileSystemPath(const std::wstring& FileName);

// The whole file; false when it cannot be opened or read.
bool ReadFileBytes(const std::wstring& FileName, std::vector<unsigned char>& Data);
// The rest of the stream; false when reading fails.
bool ReadStreamBytes(std::istream& Stream, std::vector<unsigned char>& Data);

}  // namespace dorv::raster

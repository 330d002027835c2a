/*
 * Helpers for the skin tests. They provide a scratch folder that removes itself, a guard that
 * switches the current folder and restores it, and encoders for small PNG and 32-bit BMP files
 * built from ARGB pixel lists. They also make pictures whose pixels encode their own coordinates,
 * and give views or copies of a bitmap's pixels so tests can compare them with what was written.
 */
#include "tests/unit/skin/skin_test_support.h"

#include <atomic>
#include <fstream>
#include <random>

#include "raster/image_decoder.h"
#include "tests/unit/raster/png_writer.h"

namespace dorv::skin::testing {

namespace fs = std::filesystem;

TTempFolder::TTempFolder() {
  // The counter is shared by every folder in the process, so two folders made in one run get
  // different names even if the random part repeats.
  static std::atomic<unsigned> counter{0};
  FPath = fs::temp_directory_path() /
          ("dorv-skin-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter++));
  fs::create_directories(FPath);
}

TTempFolder::~TTempFolder() {
  std::error_code ignored;
  // Uses the error_code overload, so a failed removal does not throw from the destructor.
  fs::remove_all(FPath, ignored);
}

std::wstring TTempFolder::Write(const std::string& Name, const Bytes& Content) const {
  // u8path reads Name as UTF-8, so names with non-ASCII characters map to the right file.
  const fs::path path = FPath / fs::u8path(Name);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(Content.data()),
             static_cast<std::streamsize>(Content.size()));
  return path.wstring();
}

// The old folder is recorded before switching, so the destructor can go back to it.
TCurrentFolder::TCurrentFolder(const fs::path& Folder) : FPrevious(fs::current_path()) {
  fs::current_path(Folder);
}

TCurrentFolder::~TCurrentFolder() {
  std::error_code ignored;
  fs::current_path(FPrevious, ignored);
}

namespace {

// Writes red, green, then blue, dropping alpha; RgbaPng appends alpha itself.
void PutRgb(Bytes& rows, raster::TColor32 pixel) {
  rows.push_back(raster::RedComponent(pixel));
  rows.push_back(raster::GreenComponent(pixel));
  rows.push_back(raster::BlueComponent(pixel));
}

}  // namespace

Bytes RgbaPng(std::uint32_t Width, std::uint32_t Height,
              const std::vector<raster::TColor32>& Pixels) {
  raster::testing::TPngPicture picture{Width, Height, 8, 6, {}, {}, {}};
  for (const raster::TColor32 pixel : Pixels) {
    PutRgb(picture.Rows, pixel);
    picture.Rows.push_back(raster::AlphaComponent(pixel));
  }
  return raster::testing::EncodePng(picture);
}

Bytes RgbPng(std::uint32_t Width, std::uint32_t Height, const std::vector<raster::TColor32>& Pixels,
             const raster::TColor32* TransparentColor) {
  raster::testing::TPngPicture picture{Width, Height, 8, 2, {}, {}, {}};
  for (const raster::TColor32 pixel : Pixels) PutRgb(picture.Rows, pixel);
  // A PNG tRNS chunk for colour type 2 holds each of red, green and blue as a two-byte big-endian
  // sample, hence a zero high byte before each channel.
  if (TransparentColor != nullptr) {
    for (const std::uint8_t channel :
         {raster::RedComponent(*TransparentColor), raster::GreenComponent(*TransparentColor),
          raster::BlueComponent(*TransparentColor)}) {
      picture.Transparency.push_back(0);
      picture.Transparency.push_back(channel);
    }
  }
  return raster::testing::EncodePng(picture);
}

Bytes Bmp32(std::int32_t Width, std::int32_t Height, const std::vector<raster::TColor32>& Pixels) {
  // The 14-byte file header plus the 40-byte info header put the pixels at offset 54.
  Bytes out{'B', 'M'};
  const auto put = [&out](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  put(static_cast<std::uint32_t>(54 + 4 * Pixels.size()), 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<std::uint32_t>(Width), 4);
  // A negative height marks the rows as stored top first.
  put(static_cast<std::uint32_t>(-Height), 4);
  put(1, 2);
  put(32, 2);
  // Compression 0 means the pixels are stored uncompressed.
  put(0, 4);
  put(static_cast<std::uint32_t>(4 * Pixels.size()), 4);
  // Horizontal resolution, vertical resolution, colours used and important colours are all zero.
  for (int i = 0; i < 4; ++i) put(0, 4);
  // Each pixel is written low byte first, so an 0xAARRGGBB value is stored as blue, green, red,
  // alpha.
  for (const raster::TColor32 pixel : Pixels) put(pixel, 4);
  return out;
}

std::unique_ptr<TMlSkinImage> CoordinateImage(std::int32_t Width, std::int32_t Height,
                                              std::uint8_t Alpha, raster::TDrawMode Mode) {
  auto image = std::make_unique<TMlSkinImage>();
  // Red and green keep only the low 8 bits of x and y, so pixels are distinct only within 256 x
  // 256.
  image->SetSize(Width, Height);
  image->SetDrawMode(Mode);
  for (std::int32_t y = 0; y < Height; ++y) {
    for (std::int32_t x = 0; x < Width; ++x) {
      image->SetPixel(
          x, y,
          raster::Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, Alpha));
    }
  }
  return image;
}

std::span<const raster::TColor32> PixelSpan(const raster::TCustomBitmap32& Bitmap) {
  // An empty bitmap gives an empty span without touching Bits().
  if (Bitmap.Empty()) return {};
  // The width and height are multiplied in size_t, not int.
  return {Bitmap.Bits(),
          static_cast<std::size_t>(Bitmap.Width()) * static_cast<std::size_t>(Bitmap.Height())};
}

std::vector<raster::TColor32> PixelsOf(const raster::TCustomBitmap32& Bitmap) {
  const auto pixels = PixelSpan(Bitmap);
  return {pixels.begin(), pixels.end()};
}

}  // namespace dorv::skin::testing

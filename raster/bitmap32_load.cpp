// Loading pictures from files and streams.
#include <cstring>
#include <istream>
#include <limits>
#include <vector>

#include "raster/bitmap32.h"
#include "raster/errors.h"
#include "raster/image_decoder.h"
#include "raster/memory_backend.h"

namespace dorv::raster {
namespace {

// Reads the field little-endian byte by byte, whatever the host byte order.
std::uint32_t Le16(const unsigned char* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8);
}

std::uint32_t Le32(const unsigned char* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}

// The BMP file header is 14 bytes, and the 40-byte info header follows right after it.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

}  // namespace

void TCustomBitmap32::LoadFromFile(const std::wstring& FileName) {
  std::vector<unsigned char> data;
  if (!ReadFileBytes(FileName, data)) throw EBitmapError("Cannot open the image file");
  // Only the two signature bytes pick the direct BMP path; all other data goes to the general
  // decoder.
  LoadFromBytes(data.data(), data.size(), data.size() >= 2 && data[0] == 'B' && data[1] == 'M');
}

void TCustomBitmap32::LoadFromStream(std::istream& Stream) {
  std::vector<unsigned char> data;
  if (!ReadStreamBytes(Stream, data)) throw EBitmapError("Cannot read the image stream");
  LoadFromBytes(data.data(), data.size(), data.size() >= 2 && data[0] == 'B' && data[1] == 'M');
}

void TCustomBitmap32::LoadFromBytes(const unsigned char* Data, std::size_t Size, bool IsBmp) {
  if (IsBmp) {
    if (Size < kFileHeaderSize + kInfoHeaderSize) throw EBitmapError("Bitmap file is truncated");
    const unsigned char* info = Data + kFileHeaderSize;
    const std::uint32_t headerSize = Le32(info);
    const auto width = static_cast<std::int32_t>(Le32(info + 4));
    const auto height = static_cast<std::int32_t>(Le32(info + 8));
    const std::uint32_t planes = Le16(info + 12);
    const std::uint32_t bitCount = Le16(info + 14);
    const std::uint32_t compression = Le32(info + 16);
    // Only uncompressed 32-bit, single-plane bitmaps are read here. Any other bitmap file falls
    // through to DecodeImage below.
    if (headerSize >= kInfoHeaderSize && planes == 1 && bitCount == 32 && compression == 0) {
      // INT32_MIN has no positive counterpart, so negating it below would overflow.
      if (height == std::numeric_limits<std::int32_t>::min())
        throw EBitmapError("Invalid bitmap size");
      const std::int32_t rows = height < 0 ? -height : height;
      const std::size_t bytes = SurfaceBytes(width, rows);
      // A zero byte count from SurfaceBytes is treated as an invalid size.
      if (bytes == 0) throw EBitmapError("Invalid bitmap size");
      std::size_t offset = Le32(Data + 10);
      // An offset that points into the headers is moved past them. For example, an offset of 0
      // with a 40-byte header becomes 54.
      if (offset < kFileHeaderSize + headerSize) offset = kFileHeaderSize + headerSize;
      // The check is written as bytes > Size - offset so the sum offset + bytes can never
      // overflow.
      if (offset > Size || bytes > Size - offset) throw EBitmapError("Bitmap file is truncated");
      // The update holds back the reports from SetSize; the loop then fills every row before the
      // single Changed call.
      BeginUpdate();
      try {
        SetSize(width, rows);
      } catch (...) {
        EndUpdate();
        throw;
      }
      // Rows of 4-byte pixels are already multiples of four bytes, so the file rows carry no
      // padding.
      const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(TColor32);
      for (std::int32_t y = 0; y < rows; ++y) {
        // A positive height stores the bottom row first.
        const std::int32_t target = height > 0 ? rows - 1 - y : y;
        // Source rows are read in file order, and target maps them to top-down surface rows.
        std::memcpy(ScanLine(target), Data + offset + rowBytes * static_cast<std::size_t>(y),
                    rowBytes);
      }
      EndUpdate();
      Changed();
      return;
    }
  }

  TDecodedImage image;
  std::string error;
  if (!DecodeImage(Data, Size, image, error)) throw EBitmapError(error);
  BeginUpdate();
  try {
    SetSize(image.Width, image.Height);
  } catch (...) {
    EndUpdate();
    throw;
  }
  std::memcpy(FBits, image.Pixels.data(), image.Pixels.size() * sizeof(TColor32));
  EndUpdate();
  Changed();
}

}  // namespace dorv::raster

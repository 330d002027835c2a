/*
 * Builds PNG byte streams by hand for tests and writes them to disk. EncodePng emits the
 * signature, IHDR, the optional PLTE and tRNS chunks, a single IDAT holding a zlib stream of
 * stored deflate blocks, and IEND. PutChunk frames each chunk with its length and a CRC-32 from
 * Crc32. WriteRgbPng samples a pixel callback into an 8-bit RGB picture, enlarged by Zoom, before
 * encoding it. WritePicturePng and SaveScreenshot feed bitmaps into WriteRgbPng.
 */
#include "tests/unit/raster/png_writer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

namespace dorv::raster::testing {
namespace {

// Table-driven CRC-32 using the reflected polynomial 0xEDB88320. The crc argument is the running
// register, so the caller supplies the starting value and the final inversion; PutChunk passes
// 0xFFFFFFFF and inverts the result.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
  // The 256-entry table is built once, on the first call, as a function-local static.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Each byte is XORed into the low 8 bits of the register, and the result selects the table entry
  // merged with the register shifted right by 8.
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

// PNG stores integers most significant byte first, so 0x00000102 is written as 00 00 01 02.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A chunk is the body length (which excludes type and CRC), the 4-character type, the body, then a
// CRC over type and body only. Joining type and body in typed lets the CRC run in a single pass.
// type must point to at least 4 characters.
void PutChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& body) {
  PutBigEndian(out, static_cast<std::uint32_t>(body.size()));
  std::vector<std::uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutBigEndian(out, ~Crc32(typed.data(), typed.size(), 0xFFFFFFFFu));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const TPngPicture& picture) {
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, picture.Width);
  PutBigEndian(header, picture.Height);
  // Bit depth and colour type come from the picture; the three zeros are the compression, filter
  // and interlace methods.
  header.insert(header.end(), {picture.BitDepth, picture.ColorType, 0, 0, 0});
  PutChunk(out, "IHDR", header);
  if (!picture.Palette.empty()) PutChunk(out, "PLTE", picture.Palette);
  if (!picture.Transparency.empty()) PutChunk(out, "tRNS", picture.Transparency);

  // The row length is derived from the buffer, not from Width and BitDepth. For example, 24 bytes
  // of Rows at Height 2 gives 12 bytes per row. Any remainder after the last whole row is never
  // written.
  const std::size_t rowBytes = picture.Height == 0 ? 0 : picture.Rows.size() / picture.Height;
  std::vector<std::uint8_t> raw;
  for (std::uint32_t y = 0; y < picture.Height; ++y) {
    // Every scanline starts with filter type 0, so its bytes are stored unchanged.
    raw.push_back(0);
    raw.insert(raw.end(), picture.Rows.begin() + static_cast<std::ptrdiff_t>(y * rowBytes),
               picture.Rows.begin() + static_cast<std::ptrdiff_t>((y + 1) * rowBytes));
  }
  // The zlib header 0x78 0x01 selects deflate with a 32K window; 0x7801 = 30721 = 31 * 991, which
  // satisfies the header check.
  std::vector<std::uint8_t> zlib{0x78, 0x01};
  std::size_t pos = 0;
  // A do-while is used so that an empty image (Height 0) still produces one final stored block of
  // length 0.
  do {
    // A stored block holds at most 65535 bytes, so larger data is split across several blocks.
    const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
    const bool last = pos + n == raw.size();
    // Bit 0 is BFINAL and the block type bits are 00 (stored). The byte stays aligned, so LEN and
    // NLEN follow directly.
    zlib.push_back(last ? 1 : 0);
    // LEN is little-endian and NLEN is its one's complement; for example, n = 300 gives 2C 01 D3
    // FE.
    zlib.push_back(static_cast<std::uint8_t>(n));
    zlib.push_back(static_cast<std::uint8_t>(n >> 8));
    zlib.push_back(static_cast<std::uint8_t>(~n));
    zlib.push_back(static_cast<std::uint8_t>(~n >> 8));
    zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  // The Adler-32 of the uncompressed bytes ends the zlib stream: a starts at 1, both sums are
  // taken mod 65521, and b goes in the high half, big-endian.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian(zlib, (b << 16) | a);
  PutChunk(out, "IDAT", zlib);
  PutChunk(out, "IEND", {});
  return out;
}

void WriteRgbPng(const std::string& Path, std::int32_t Width, std::int32_t Height,
                 const std::function<TColor32(std::int32_t X, std::int32_t Y)>& Pixel,
                 std::int32_t Zoom) {
  TPngPicture png;
  png.Width = static_cast<std::uint32_t>(Width * Zoom);
  png.Height = static_cast<std::uint32_t>(Height * Zoom);
  // Colour type 2 is truecolour; BitDepth keeps its default of 8, so each pixel takes 3 bytes.
  png.ColorType = 2;
  for (std::int32_t y = 0; y < Height * Zoom; ++y) {
    for (std::int32_t x = 0; x < Width * Zoom; ++x) {
      // Integer division maps every enlarged pixel back to its source pixel; with Zoom 2, x values
      // 0 and 1 both read column 0.
      const TColor32 p = Pixel(x / Zoom, y / Zoom);
      // Only red, green and blue are stored; the alpha byte of the colour is dropped.
      png.Rows.insert(png.Rows.end(), {RedComponent(p), GreenComponent(p), BlueComponent(p)});
    }
  }
  const auto bytes = EncodePng(png);
  // The stream is a temporary, so the file is flushed and closed when this statement ends.
  std::ofstream(Path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void WritePicturePng(const TCustomBitmap32& Picture, const TRect& Area, const std::string& Path,
                     std::int32_t Zoom) {
  // The lambda shifts callback coordinates by the area's top-left corner, so (0, 0) is Area.Left,
  // Area.Top.
  WriteRgbPng(
      Path, Area.Width(), Area.Height(),
      [&](std::int32_t x, std::int32_t y) { return Picture.Pixel(Area.Left + x, Area.Top + y); },
      Zoom);
}

void WritePicturePng(const TCustomBitmap32& Picture, const std::string& Path, std::int32_t Zoom) {
  WritePicturePng(Picture, TRect{0, 0, Picture.Width(), Picture.Height()}, Path, Zoom);
}

void SaveScreenshot(const TCustomBitmap32& Picture, const std::string& FileName,
                    std::int32_t Zoom) {
  // When the variable is unset nothing is written, so ordinary test runs create no files.
  const char* folder = std::getenv("DORV_SCREENSHOT_DIR");
  if (folder != nullptr) WritePicturePng(Picture, std::string(folder) + "/" + FileName, Zoom);
}

}  // namespace dorv::raster::testing

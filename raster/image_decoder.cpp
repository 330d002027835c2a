/*
 * Decodes image files with stb_image into ARGB pixels, with checks in front of the decoder.
 * DecodeImage first asks stb_image for the size and refuses sizes for which SurfaceBytes gives 0.
 * For PNG it then walks the chunk list twice: once to record how transparency is stored, and once
 * to check that the declared compressed data could hold the pixels. A BMP must be at least one bit
 * per pixel long. Only then does it decode to RGBA and repack each pixel as TColor32. The file
 * helpers read whole files or streams into byte vectors.
 */
#include "raster/image_decoder.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include "raster/memory_backend.h"
#include "stb_image.h"

namespace dorv::raster {
namespace {

// PNG stores its integers big-endian.
std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

std::uint32_t BigEndian16(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 8) | std::uint32_t{p[1]};
}

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A sample of BitDepth bits widened or narrowed to 8 bits as the decoder does it.
std::uint8_t ToEightBits(std::uint32_t sample, std::uint32_t bitDepth) {
  // For example, the 2-bit sample 2 becomes 0xAA, and the 16-bit sample 0x1234 keeps its high
  // byte, 0x12.
  switch (bitDepth) {
    case 1:
      return static_cast<std::uint8_t>(sample * 0xFF);
    case 2:
      return static_cast<std::uint8_t>(sample * 0x55);
    case 4:
      return static_cast<std::uint8_t>(sample * 0x11);
    case 16:
      return static_cast<std::uint8_t>(sample >> 8);
    default:
      return static_cast<std::uint8_t>(sample);
  }
}

// Reads the header and the transparency chunk of a PNG stream; this only walks the chunk list,
// the pixels are left to the decoder. Returns false for a damaged chunk list.
bool ScanPngTransparency(const unsigned char* data, std::size_t size, TDecodedImage& image) {
  std::size_t pos = sizeof(kPngSignature);
  std::uint32_t bitDepth = 0;
  std::uint32_t colorType = 0;
  bool haveHeader = false;
  std::vector<std::array<std::uint8_t, 3>> palette;
  // A chunk is a 4-byte length, a 4-byte type, the body and a 4-byte CRC; the walk stops when no
  // full length and type remain.
  while (pos + 8 <= size) {
    const std::uint32_t length = BigEndian32(data + pos);
    const unsigned char* type = data + pos + 4;
    const unsigned char* body = data + pos + 8;
    // Because pos + 8 <= size, this subtraction cannot wrap, and a body running past the data
    // fails the scan.
    if (length > size - pos - 8) return false;
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (length < 13) return false;
      // In the IHDR body, width and height take bytes 0..7, the bit depth is byte 8 and the colour
      // type byte 9.
      bitDepth = body[8];
      colorType = body[9];
      haveHeader = true;
    } else if (std::memcmp(type, "PLTE", 4) == 0) {
      for (std::uint32_t i = 0; i + 3 <= length; i += 3)
        palette.push_back({body[i], body[i + 1], body[i + 2]});
    } else if (std::memcmp(type, "tRNS", 4) == 0 && haveHeader) {
      // Colour type 0 is greyscale, with one 16-bit sample.
      if (colorType == 0 && length >= 2) {
        const std::uint8_t grey = ToEightBits(BigEndian16(body), bitDepth);
        image.Transparency = TPngTransparency::SingleColor;
        image.TransparentColor = Color32(grey, grey, grey);
      } else if (colorType == 2 && length >= 6) {
        image.Transparency = TPngTransparency::SingleColor;
        image.TransparentColor = Color32(ToEightBits(BigEndian16(body), bitDepth),
                                         ToEightBits(BigEndian16(body + 2), bitDepth),
                                         ToEightBits(BigEndian16(body + 4), bitDepth));
      } else if (colorType == 3) {
        std::uint32_t transparent = 0, partial = 0, index = 0;
        for (std::uint32_t i = 0; i < length; ++i) {
          if (body[i] == 0) {
            ++transparent;
            index = i;
          } else if (body[i] != 0xFF) {
            ++partial;
          }
        }
        // Alpha bytes {255, 0, 255} over three entries make entry 1 the transparent colour; {255,
        // 0, 0} or {255, 128} give PartialWithoutAlpha.
        if (transparent == 1 && partial == 0 && index < palette.size()) {
          image.Transparency = TPngTransparency::SingleColor;
          image.TransparentColor = Color32(palette[index][0], palette[index][1], palette[index][2]);
        } else if (transparent + partial > 0) {
          image.Transparency = TPngTransparency::PartialWithoutAlpha;
        }
      }
    } else if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) {
      // A tRNS chunk must come before the image data, so the walk ends at the first IDAT or IEND.
      break;
    }
    pos += 12 + std::size_t{length};
  }
  if (!haveHeader) return false;
  // Colour types 4 and 6 carry alpha in every pixel, which overrides anything set from tRNS.
  if (colorType == 4 || colorType == 6) image.Transparency = TPngTransparency::AlphaChannel;
  return true;
}

// Whether the chunk list holds every chunk it declares, and enough compressed data for the
// picture's pixels (deflate expands at most 1032 times). The decoder sizes its buffers from these
// numbers before it reads the data behind them, so a short or damaged file is refused here.
bool PngDataCanHold(const unsigned char* data, std::size_t size, int width, int height) {
  std::size_t pos = sizeof(kPngSignature);
  std::uint64_t compressed = 0;
  std::uint64_t bitsPerPixel = 0;
  while (pos + 8 <= size) {
    const std::uint32_t length = BigEndian32(data + pos);
    if (length > size - pos - 8) return false;
    const unsigned char* type = data + pos + 4;
    const unsigned char* body = data + pos + 8;
    if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
      // Samples per pixel, indexed by colour type. Types 1 and 5 do not exist and give 0, as does
      // any type of 7 or more.
      constexpr std::uint64_t kChannels[7] = {1, 0, 3, 1, 2, 0, 4};
      bitsPerPixel = body[9] < 7 ? body[8] * kChannels[body[9]] : 0;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      compressed += length;
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      break;
    }
    pos += 12 + std::size_t{length};
  }
  const std::uint64_t pixels =
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  // For example, 1000 x 1000 truecolour at 8 bits is 3,000,000 bytes, which needs at least 2907
  // compressed bytes.
  return (pixels * bitsPerPixel + 7) / 8 <= 1032 * compressed;
}

// An uncompressed bitmap file holds at least one bit per pixel.
bool BmpDataCanHold(std::size_t size, int width, int height) {
  // For example, width 9 needs 2 bytes per row, so height 100 needs a file of at least 200 bytes.
  const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) + 7) / 8;
  return rowBytes * static_cast<std::uint64_t>(height) <= size;
}

}  // namespace

bool DecodeImage(const unsigned char* Data, std::size_t Size, TDecodedImage& Image,
                 std::string& Error) {
  // Reset first, so that fields from an earlier call never remain.
  Image = TDecodedImage{};
  // stb_image takes the length as an int.
  if (Size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Error = "Image file is too large";
    return false;
  }
  const int length = static_cast<int>(Size);
  int width = 0, height = 0, channels = 0;
  if (stbi_info_from_memory(Data, length, &width, &height, &channels) == 0) {
    Error = std::string("Unsupported or damaged image: ") + stbi_failure_reason();
    return false;
  }
  if (SurfaceBytes(width, height) == 0) {
    Error = "Image is too large";
    return false;
  }
  Image.IsPng =
      Size >= sizeof(kPngSignature) && std::memcmp(Data, kPngSignature, sizeof(kPngSignature)) == 0;
  if (Image.IsPng &&
      (!ScanPngTransparency(Data, Size, Image) || !PngDataCanHold(Data, Size, width, height))) {
    Error = "Damaged PNG image";
    return false;
  }
  // Formats other than PNG and BMP get no structural check before decoding.
  if (!Image.IsPng && Size >= 2 && Data[0] == 'B' && Data[1] == 'M' &&
      !BmpDataCanHold(Size, width, height)) {
    Error = "Damaged image: the file is shorter than its pixels";
    return false;
  }
  std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
      stbi_load_from_memory(Data, length, &width, &height, &channels, 4), stbi_image_free);
  if (!rgba) {
    Error = std::string("Damaged image: ") + stbi_failure_reason();
    return false;
  }
  Image.Width = width;
  Image.Height = height;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  Image.Pixels.resize(count);
  const stbi_uc* p = rgba.get();
  for (std::size_t i = 0; i < count; ++i, p += 4) {
    // The decoder's byte order R, G, B, A matches Color32's argument order.
    Image.Pixels[i] = Color32(p[0], p[1], p[2], p[3]);
  }
  return true;
}

std::filesystem::path FileSystemPath(const std::wstring& FileName) {
  // A 32-bit wchar_t holds UTF-32; as char32_t it converts to UTF-8 whatever the locale.
  if constexpr (sizeof(wchar_t) == sizeof(char32_t)) {
    return std::filesystem::path(std::u32string(FileName.begin(), FileName.end()));
  } else {
    return std::filesystem::path(FileName);
  }
}

bool ReadFileBytes(const std::wstring& FileName, std::vector<unsigned char>& Data) {
  std::ifstream file(FileSystemPath(FileName), std::ios::binary);
  // A file that cannot be opened fails before any read.
  if (!file) return false;
  return ReadStreamBytes(file, Data);
}

bool ReadStreamBytes(std::istream& Stream, std::vector<unsigned char>& Data) {
  Data.clear();
  char buffer[65536];
  // Continues while a full buffer was read or a final short read returned bytes. End of file then
  // stops the loop, and only a hard read error (badbit) makes the result false.
  while (Stream.read(buffer, sizeof(buffer)) || Stream.gcount() > 0) {
    Data.insert(Data.end(), buffer, buffer + Stream.gcount());
  }
  return !Stream.bad();
}

}  // namespace dorv::raster

// Image files: uncompressed 32-bit bitmaps read by the bitmap, other bitmaps and PNG through the
// decoder, and the PNG transparency kinds the skin image store decides on.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "raster/bitmap32.h"
#include "raster/errors.h"
#include "raster/image_decoder.h"
#include "tests/unit/raster/png_writer.h"

namespace dorv::raster {
namespace {

using testing::EncodePng;
using testing::TPngPicture;
using Bytes = std::vector<std::uint8_t>;

// Appends the lowest `bytes` bytes of v, least significant first, as BMP headers store them. For
// example, PutLe(out, 54, 4) appends 36 00 00 00.
void PutLe(Bytes& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A Windows bitmap file: headers, then Pixels as stored (rows in file order).
Bytes BmpFile(std::int32_t width, std::int32_t height, std::uint16_t bitCount, const Bytes& pixels,
              std::uint32_t gap = 0, std::uint32_t compression = 0) {
  // 14-byte file header plus 40-byte info header gives the 54 that the size and offset fields add
  // to.
  Bytes out{'B', 'M'};
  // Total file size: headers, filler and pixels.
  PutLe(out, static_cast<std::uint32_t>(54 + gap + pixels.size()), 4);
  PutLe(out, 0, 4);
  // Offset of the pixel data. Gap filler bytes sit between the headers and the pixels, so the
  // reader must honour this field.
  PutLe(out, 54 + gap, 4);
  // Info header size 40, followed by the signed width and height, where a negative height means
  // top-down rows.
  PutLe(out, 40, 4);
  PutLe(out, static_cast<std::uint32_t>(width), 4);
  PutLe(out, static_cast<std::uint32_t>(height), 4);
  // Planes 1, then bits per pixel, compression and the size of the pixel data.
  PutLe(out, 1, 2);
  PutLe(out, bitCount, 2);
  PutLe(out, compression, 4);
  PutLe(out, static_cast<std::uint32_t>(pixels.size()), 4);
  // Horizontal and vertical resolution and both palette counts, all zero.
  for (int i = 0; i < 4; ++i) PutLe(out, 0, 4);
  // The 0xEE filler would show up as pixels if the offset were ignored.
  out.insert(out.end(), gap, 0xEE);
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// Stores each 0xAARRGGBB colour little-endian, that is blue, green, red, alpha as 32-bit BMP
// pixels are laid out.
Bytes PixelBytes(std::initializer_list<TColor32> pixels) {
  Bytes out;
  for (TColor32 p : pixels) PutLe(out, p, 4);
  return out;
}

// Each test gets its own temporary folder, removed in TearDown, for the files that LoadFromFile
// reads.
class RasterImage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter keeps folder names distinct across tests within one process; the run's random
    // seed is added to the name as well.
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("dorv-raster-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Writes the bytes as a binary file in the test folder and returns its wide path for
  // LoadFromFile. The PNG test passes a name outside single-byte characters through here.
  std::wstring Write(const std::wstring& name, const Bytes& bytes) {
    const std::wstring path = folder.wstring() + L"/" + name;
    std::ofstream file(FileSystemPath(path), std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // Expects decoding to succeed and reports the decoder's error text if it does not. On failure
  // the image is returned as it was, so later checks also fail.
  static TDecodedImage Decode(const Bytes& bytes) {
    TDecodedImage image;
    std::string error;
    EXPECT_TRUE(DecodeImage(bytes.data(), bytes.size(), image, error)) << error;
    return image;
  }

  std::filesystem::path folder;
};

TEST_F(RasterImage, Uncompressed32BitBitmapsKeepTheirAlpha) {
  // Positive height: the bottom row is stored first.
  const Bytes bottomUp =
      BmpFile(2, 2, 32, PixelBytes({0x01000003, 0x02000004, 0x80FF0000, 0x00000001}));
  TBitmap32 bitmap;
  bitmap.LoadFromFile(Write(L"bottom-up.bmp", bottomUp));
  ASSERT_EQ(bitmap.Width(), 2);
  ASSERT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.Pixel(0, 0), 0x80FF0000u);
  EXPECT_EQ(bitmap.Pixel(1, 0), 0x00000001u);
  EXPECT_EQ(bitmap.Pixel(0, 1), 0x01000003u);
  EXPECT_EQ(bitmap.Pixel(1, 1), 0x02000004u);

  // Negative height: top row first; pixel data where the file header says.
  const Bytes topDown = BmpFile(1, -2, 32, PixelBytes({0x11223344, 0x55667788}), 6);
  std::istringstream stream(std::string(topDown.begin(), topDown.end()));
  int changes = 0;
  // Counts change notifications, so the check below shows that one stream load reports exactly one
  // change.
  bitmap.OnChange = [&](TThreadPersistent&) { ++changes; };
  bitmap.LoadFromStream(stream);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(bitmap.Width(), 1);
  EXPECT_EQ(bitmap.Pixel(0, 0), 0x11223344u);
  EXPECT_EQ(bitmap.Pixel(0, 1), 0x55667788u);
}

TEST_F(RasterImage, DamagedBitmapsRaise) {
  // A 4 x 4 picture needs 64 bytes of pixels, and only 12 follow the header.
  Bytes truncated = BmpFile(4, 4, 32, PixelBytes({1, 2, 3}));
  TBitmap32 bitmap;
  // The bitmap is sized first so the final check can show that failed loads left it at width 3.
  bitmap.SetSize(3, 3);
  EXPECT_THROW(bitmap.LoadFromFile(Write(L"truncated.bmp", truncated)), EBitmapError);
  const Bytes zeroWidth = BmpFile(0, 4, 32, {});
  EXPECT_THROW(bitmap.LoadFromFile(Write(L"zero.bmp", zeroWidth)), EBitmapError);
  // 100000 x 100000 pixels with no data behind them.
  const Bytes huge = BmpFile(100000, 100000, 32, {});
  EXPECT_THROW(bitmap.LoadFromFile(Write(L"huge.bmp", huge)), EBitmapError);
  // The first 30 bytes break off inside the info header.
  const Bytes headerOnly(truncated.begin(), truncated.begin() + 30);
  EXPECT_THROW(bitmap.LoadFromFile(Write(L"short.bmp", headerOnly)), EBitmapError);
  try {
    bitmap.LoadFromFile(folder.wstring() + L"/missing.bmp");
    FAIL() << "no error";
  } catch (const EBitmapError& e) {
    EXPECT_STREQ(e.what(), "Cannot open the image file");
  }
  // 100 bytes of 0x42 match neither a bitmap nor a PNG layout.
  EXPECT_THROW(bitmap.LoadFromFile(Write(L"garbage.bin", Bytes(100, 0x42))), EBitmapError);
  EXPECT_EQ(bitmap.Width(), 3);
}

TEST_F(RasterImage, OtherBitmapsGoThroughTheDecoder) {
  // 24 bits, bottom-up, rows padded to 4 bytes.
  const Bytes pixels{0x30, 0x20, 0x10, 0x00, 0x03, 0x02, 0x01, 0x00};
  TBitmap32 bitmap;
  bitmap.LoadFromFile(Write(L"24.bmp", BmpFile(1, 2, 24, pixels)));
  // 24-bit pixels come out opaque, with the stored blue, green, red order turned into 0xFFRRGGBB.
  EXPECT_EQ(bitmap.Pixel(0, 0), 0xFF010203u);
  EXPECT_EQ(bitmap.Pixel(0, 1), 0xFF102030u);
}

TEST_F(RasterImage, PngWithAlphaChannel) {
  // Width 2, height 1, 8 bits per sample, PNG colour type 6 (RGBA), samples, then an empty palette
  // and tRNS.
  TPngPicture picture{2, 1, 8, 6, {0xFF, 0x00, 0x00, 0x80, 0x10, 0x20, 0x30, 0x00}, {}, {}};
  const TDecodedImage image = Decode(EncodePng(picture));
  EXPECT_TRUE(image.IsPng);
  EXPECT_EQ(image.Transparency, TPngTransparency::AlphaChannel);
  // Alpha stays straight: the second pixel keeps its colour 0x102030 at alpha 0.
  EXPECT_EQ(image.Pixels, (std::vector<TColor32>{0x80FF0000, 0x00102030}));

  // Colour type 4 is grey plus alpha. Grey 0x40 at alpha 0xFF and grey 0x90 at alpha 0x10 become
  // 0xFF404040 and 0x10909090.
  TPngPicture grey{2, 1, 8, 4, {0x40, 0xFF, 0x90, 0x10}, {}, {}};
  const TDecodedImage greyImage = Decode(EncodePng(grey));
  EXPECT_EQ(greyImage.Transparency, TPngTransparency::AlphaChannel);
  EXPECT_EQ(greyImage.Pixels, (std::vector<TColor32>{0xFF404040, 0x10909090}));

  // Through the bitmap, under a name with characters outside single bytes.
  TBitmap32 bitmap;
  bitmap.LoadFromFile(Write(L"\u56fe\u50cf.png", EncodePng(picture)));
  EXPECT_EQ(bitmap.Pixel(0, 0), 0x80FF0000u);
  EXPECT_EQ(bitmap.Pixel(1, 0), 0x00102030u);
}

TEST_F(RasterImage, PngWithoutTransparency) {
  // Colour type 2 (RGB), one column and two rows, with no tRNS.
  TPngPicture rgb{1, 2, 8, 2, {1, 2, 3, 4, 5, 6}, {}, {}};
  const TDecodedImage image = Decode(EncodePng(rgb));
  EXPECT_EQ(image.Transparency, TPngTransparency::None);
  EXPECT_EQ(image.Pixels, (std::vector<TColor32>{0xFF010203, 0xFF040506}));
  // 16 bits per sample are narrowed to their high byte.
  TPngPicture deep{1, 1, 16, 2, {0x12, 0x99, 0x34, 0x99, 0x56, 0x99}, {}, {}};
  EXPECT_EQ(Decode(EncodePng(deep)).Pixels, (std::vector<TColor32>{0xFF123456}));
  // A palette whose tRNS entries are all opaque has no transparency.
  TPngPicture opaque{1, 1, 8, 3, {0}, {9, 8, 7}, {0xFF}};
  EXPECT_EQ(Decode(EncodePng(opaque)).Transparency, TPngTransparency::None);
}

TEST_F(RasterImage, PngWithOneTransparentColour) {
  // The RGB tRNS holds 16-bit samples 4, 5, 6, which match the second pixel. Only that pixel gets
  // alpha 0, while TransparentColor keeps it opaque.
  TPngPicture rgb{2, 1, 8, 2, {1, 2, 3, 4, 5, 6}, {}, {0, 4, 0, 5, 0, 6}};
  const TDecodedImage image = Decode(EncodePng(rgb));
  EXPECT_EQ(image.Transparency, TPngTransparency::SingleColor);
  EXPECT_EQ(image.TransparentColor, 0xFF040506u);
  EXPECT_EQ(image.Pixels, (std::vector<TColor32>{0xFF010203, 0x00040506}));

  // 16-bit grey 0xABCD matches the tRNS value exactly and is then narrowed to 0xAB for both the
  // pixel and TransparentColor.
  TPngPicture grey16{1, 1, 16, 0, {0xAB, 0xCD}, {}, {0xAB, 0xCD}};
  const TDecodedImage greyImage = Decode(EncodePng(grey16));
  EXPECT_EQ(greyImage.Transparency, TPngTransparency::SingleColor);
  EXPECT_EQ(greyImage.TransparentColor, 0xFFABABABu);
  EXPECT_EQ(greyImage.Pixels, (std::vector<TColor32>{0x00ABABAB}));

  // Four-bit grey 0xA is the 8-bit grey 0xAA.
  TPngPicture grey4{2, 1, 4, 0, {0xA3}, {}, {0x00, 0x0A}};
  const TDecodedImage grey4Image = Decode(EncodePng(grey4));
  EXPECT_EQ(grey4Image.TransparentColor, 0xFFAAAAAAu);
  EXPECT_EQ(grey4Image.Pixels, (std::vector<TColor32>{0x00AAAAAA, 0xFF333333}));

  // A palette with exactly one fully transparent entry.
  TPngPicture palette{3, 1, 8, 3, {0, 1, 2}, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {0xFF, 0x00}};
  const TDecodedImage paletteImage = Decode(EncodePng(palette));
  EXPECT_EQ(paletteImage.Transparency, TPngTransparency::SingleColor);
  EXPECT_EQ(paletteImage.TransparentColor, 0xFF28323Cu);
  EXPECT_EQ(paletteImage.Pixels, (std::vector<TColor32>{0xFF0A141E, 0x0028323C, 0xFF46505A}));
}

TEST_F(RasterImage, PaletteWithPartialTransparency) {
  // An alpha of 0x80 is neither opaque nor fully transparent, so the image counts as partially
  // transparent even without an alpha channel.
  TPngPicture half{2, 1, 8, 3, {0, 1}, {10, 20, 30, 40, 50, 60}, {0x80}};
  const TDecodedImage image = Decode(EncodePng(half));
  EXPECT_EQ(image.Transparency, TPngTransparency::PartialWithoutAlpha);
  EXPECT_EQ(image.Pixels, (std::vector<TColor32>{0x800A141E, 0xFF28323C}));
  // Two fully transparent entries do not make a single transparent colour.
  TPngPicture two{2, 1, 8, 3, {0, 1}, {10, 20, 30, 40, 50, 60}, {0, 0}};
  EXPECT_EQ(Decode(EncodePng(two)).Transparency, TPngTransparency::PartialWithoutAlpha);
}

TEST_F(RasterImage, DamagedPngIsRefused) {
  // A 4 x 4 RGBA image: 64 sample bytes of 0x55.
  TPngPicture picture{4, 4, 8, 6, Bytes(64, 0x55), {}, {}};
  Bytes png = EncodePng(picture);
  TDecodedImage image;
  std::string error;
  // 60 bytes end after the signature, the IHDR and part of the first data chunk.
  const Bytes cut(png.begin(), png.begin() + 60);
  EXPECT_FALSE(DecodeImage(cut.data(), cut.size(), image, error));
  EXPECT_FALSE(error.empty());
  // The first chunk after the IHDR starts at offset 33 with a big-endian length, so offsets 35 and
  // 36 are its two low bytes.
  Bytes badLength = png;
  badLength[33 + 3] = 0xFF;  // the IDAT length runs past the end
  badLength[33 + 2] = 0xFF;
  EXPECT_FALSE(DecodeImage(badLength.data(), badLength.size(), image, error));
  TBitmap32 bitmap;
  // A decoder failure reaches LoadFromFile callers as EBitmapError.
  EXPECT_THROW(bitmap.LoadFromFile(Write(L"cut.png", cut)), EBitmapError);
}

TEST_F(RasterImage, HeadersClaimingMorePixelsThanTheDataHoldAreRefused) {
  // The decoder would size its buffers from the header (here 16000 x 16000, about 1 GB) before
  // finding the data short: such files are refused first.
  TPngPicture picture{4, 4, 8, 6, Bytes(64, 0x55), {}, {}};
  Bytes png = EncodePng(picture);
  // Offsets 16 and 20 follow the 8-byte signature and the IHDR's length and type fields.
  // 0x00003E80 is 16000.
  for (const std::size_t at : {16u, 20u}) {  // IHDR width and height, big-endian
    png[at + 0] = 0;
    png[at + 1] = 0;
    png[at + 2] = 0x3E;
    png[at + 3] = 0x80;
  }
  TDecodedImage image;
  std::string error;
  EXPECT_FALSE(DecodeImage(png.data(), png.size(), image, error));
  EXPECT_EQ(error, "Damaged PNG image");

  // 16000 x 16000 at 24 bits with only 300 bytes of pixels.
  const Bytes bmp = BmpFile(16000, 16000, 24, Bytes(300, 0x11));
  EXPECT_FALSE(DecodeImage(bmp.data(), bmp.size(), image, error));
  EXPECT_EQ(error, "Damaged image: the file is shorter than its pixels");
  // One bit per pixel is the least a file can hold, so a picture with its full rows still loads.
  const Bytes small = BmpFile(2, 2, 24, Bytes(16, 0x22));
  EXPECT_EQ(Decode(small).Width, 2);
}

TEST_F(RasterImage, EmptyDataChunkBeforeTheDataIsAccepted) {
  // A zero-length IDAT chunk is legal; the picture comes from the chunk after it.
  TPngPicture picture{2, 1, 8, 6, {1, 2, 3, 255, 4, 5, 6, 128}, {}, {}};
  const Bytes png = EncodePng(picture);
  // The 8-byte signature plus the 25-byte IHDR chunk (length, type, 13 data bytes, CRC).
  const std::size_t idat = 33;  // after the signature and IHDR
  Bytes withEmpty(png.begin(), png.begin() + idat);
  // A chunk with length 0 and type IDAT, followed by its CRC.
  const Bytes empty{0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
  withEmpty.insert(withEmpty.end(), empty.begin(), empty.end());
  withEmpty.insert(withEmpty.end(), png.begin() + idat, png.end());
  const TDecodedImage image = Decode(withEmpty);
  // The second pixel's alpha of 128 shows that the samples were read from the real data chunk
  // after the empty one.
  EXPECT_EQ(image.Pixels, (std::vector<TColor32>{0xFF010203, 0x80040506}));
}

}  // namespace
}  // namespace dorv::raster

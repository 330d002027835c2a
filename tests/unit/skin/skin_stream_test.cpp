// The built-in pictures' stream: its exact layout, reading back what was written, and a clear
// error naming the offset for every kind of damage.
#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "skin/component_stream.h"
#include "skin/skin_image_list.h"
#include "skin/skin_res_dm.h"
#include "skin/skin_stream.h"
#include "tests/unit/skin/skin_test_support.h"

namespace dorv::skin {
namespace {

using raster::TColor32;
using raster::TDrawMode;
using testing::CoordinateImage;
using testing::PixelsOf;
using testing::PixelSpan;

// Each int is narrowed to a single byte, so the expected layouts can spell out tags, counts and
// little-endian numbers literally.
std::vector<std::byte> ToBytes(std::initializer_list<int> values) {
  std::vector<std::byte> bytes;
  for (const int v : values) bytes.push_back(static_cast<std::byte>(v));
  return bytes;
}

// Copies the characters with no length prefix, as the four-byte signature needs.
void Append(std::vector<std::byte>& bytes, std::string_view text) {
  for (const char c : text) bytes.push_back(static_cast<std::byte>(c));
}

// A short string as the format stores it.
void AppendShort(std::vector<std::byte>& bytes, std::string_view text) {
  // The count is one byte, so only texts of at most 255 characters keep their true length.
  bytes.push_back(static_cast<std::byte>(text.size()));
  Append(bytes, text);
}

// Builds the whole stream for one 1 x 1 picture by hand, in order: the signature, the module's
// class and name and its properties, the list component, its Bitmaps collection with one item, and
// then the list's Left and Top.
TEST(SkinStream, LayoutOfOnePictureIsExact) {
  const TColor32 pixel = 0x11223344u;
  const TSkinStreamImage image{L"a", {}, TDrawMode::dmBlend,  "TNearestResampler",
                               1,    1,  std::span(&pixel, 1)};
  std::vector<std::byte> expected;
  Append(expected, "TPF0");
  AppendShort(expected, "TMlSkinResDM");
  AppendShort(expected, "MlSkinResDM");
  AppendShort(expected, "OldCreateOrder");
  expected.push_back(std::byte{8});
  AppendShort(expected, "Height");
  // The tag before a number sets its width: 3 is followed by two bytes, low byte first (0x09 +
  // 0x01 * 256 = 265), and 2 is followed by one byte, as for Top below.
  for (const std::byte b : ToBytes({3, 0x09, 0x01})) expected.push_back(b);  // 265
  AppendShort(expected, "Width");
  // The zero after Width closes the module's own properties before its child component starts.
  for (const std::byte b : ToBytes({3, 0x39, 0x01, 0})) expected.push_back(b);  // 313, end
  AppendShort(expected, "TMlSkinImageList");
  AppendShort(expected, "MlSkinImageListMain");
  AppendShort(expected, "Bitmaps");
  // The collection tag, then 1, which opens the one item; the damage tests call it the item
  // marker.
  for (const std::byte b : ToBytes({14, 1})) expected.push_back(b);
  AppendShort(expected, "ResID");
  expected.push_back(std::byte{6});
  AppendShort(expected, "a");
  AppendShort(expected, "Bitmap.DrawMode");
  // Tag 7 stores the draw mode as an identifier, and tag 6 below stores the resampler as a string;
  // the damage tests write the same two tags with vaIdent and vaString.
  expected.push_back(std::byte{7});
  AppendShort(expected, "dmBlend");
  AppendShort(expected, "Bitmap.ResamplerClassName");
  expected.push_back(std::byte{6});
  AppendShort(expected, "TNearestResampler");
  AppendShort(expected, "Bitmap.Data");
  // Tag 10 is followed by a four-byte length of 12, which is 4 for the width, 4 for the height and
  // 4 for the one pixel; 0x11223344 is stored low byte first.
  for (const std::byte b :
       ToBytes({10, 12, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0x44, 0x33, 0x22, 0x11, 0, 0})) {
    expected.push_back(b);  // binary of 12 bytes: 1 x 1, the pixel; end of item and collection
  }
  AppendShort(expected, "Left");
  for (const std::byte b : ToBytes({3, 136, 0})) expected.push_back(b);
  AppendShort(expected, "Top");
  // The three zeros after Top close the list's properties, the list's children and the module's
  // children.
  for (const std::byte b : ToBytes({2, 88, 0, 0, 0})) expected.push_back(b);
  EXPECT_EQ(WriteSkinStream(std::span(&image, 1)), expected);
}

// The four pictures cover a blended one, an opaque one with a description, a wide-character name
// with a 96-wide picture, and a 0 x 0 picture with no pixels at all.
TEST(SkinStream, PicturesReadBackInOrderWithNamesModesAndPixels) {
  const auto blend = CoordinateImage(5, 3, 0x80, TDrawMode::dmBlend);
  const auto opaque = CoordinateImage(2, 4);
  const auto wide = CoordinateImage(96, 20, 0xFF, TDrawMode::dmBlend);
  const std::vector<TSkinStreamImage> images = {
      {L"MlSkinCheckBox", {}, TDrawMode::dmBlend, "TNearestResampler", 5, 3, PixelSpan(*blend)},
      {L"MlSkinTabDown", L"notes", TDrawMode::dmOpaque, "TNearestResampler", 2, 4,
       PixelSpan(*opaque)},
      {L"关闭", {}, TDrawMode::dmBlend, "TNearestResampler", 96, 20, PixelSpan(*wide)},
      {L"empty", {}, TDrawMode::dmTransparent, "TNearestResampler", 0, 0, {}},
  };
  const std::vector<std::byte> stream = WriteSkinStream(images);

  TMlSkinResDM module(stream);
  EXPECT_EQ(module.Name(), L"MlSkinResDM");
  TMlSkinImageList& list = module.MlSkinImageListMain();
  EXPECT_EQ(list.Name(), L"MlSkinImageListMain");
  ASSERT_EQ(list.Bitmaps().Count(), 4);
  for (std::int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TMlSkinBitmapItem& item = *list.Bitmaps().Items(i);
    const auto& want = images[static_cast<std::size_t>(i)];
    // Index is expected to follow the item's position in the stream.
    EXPECT_EQ(item.Index(), i);
    EXPECT_EQ(item.ResID(), want.ResID);
    EXPECT_EQ(item.Description(), want.Description);
    EXPECT_EQ(item.Bitmap().DrawMode(), want.DrawMode);
    EXPECT_EQ(item.Bitmap().ResamplerClassName(), "TNearestResampler");
    EXPECT_EQ(item.Bitmap().Width(), want.Width);
    EXPECT_EQ(item.Bitmap().Height(), want.Height);
    EXPECT_EQ(PixelsOf(item.Bitmap()),
              std::vector<TColor32>(want.Pixels.begin(), want.Pixels.end()));
  }
  // Written again from what was read, the stream is the same to the byte.
  EXPECT_EQ(WriteSkinStream(StreamImagesOf(list)), stream);
}

// A stream of the full layout whose one item is written by Item; Offset receives the writer's
// position at the moment Item marks.
std::vector<std::byte> StreamWithItem(const std::function<void(TComponentWriter&)>& Item) {
  TComponentWriter w;
  w.WriteSignature();
  w.WriteShortString("TMlSkinResDM");
  w.WriteShortString("MlSkinResDM");
  w.WriteByte(0);
  w.WriteShortString("TMlSkinImageList");
  w.WriteShortString("MlSkinImageListMain");
  w.WriteShortString("Bitmaps");
  w.WriteTag(TValueTag::vaCollection);
  w.WriteByte(1);
  Item(w);
  // The five zeros close the item and the collection, then the list's properties, the list's
  // children and the module's children.
  for (int i = 0; i < 5; ++i) w.WriteByte(0);
  return w.Release();
}

// Item writes one damaged item and stores in its size_t the offset at which the reader must
// report; Message must appear somewhere in what().
struct TDamage {
  const char* Name;
  std::function<void(TComponentWriter&, std::size_t&)> Item;
  const char* Message;
};

TEST(SkinStream, DamagedPictureItemsFailNamingTheOffset) {
  const std::vector<TDamage> cases = {
      {"bad value tag",
       [](TComponentWriter& w, std::size_t& at) {
         w.WriteShortString("ResID");
         // The position is taken before the bad tag, so the error must point at the tag itself.
         at = w.Data().size();
         w.WriteByte(5);
       },
       "bad value tag 5"},
      {"wide string longer than the stream",
       [](TComponentWriter& w, std::size_t& at) {
         w.WriteShortString("ResID");
         w.WriteTag(TValueTag::vaWString);
         // The position is taken after the tag, so the error points at the length field that
         // claims too much.
         at = w.Data().size();
         w.WriteUInt32(0x7FFFFFFF);
       },
       "wide string of 2147483647 characters runs past the end"},
      {"binary longer than the stream",
       [](TComponentWriter& w, std::size_t& at) {
         w.WriteShortString("Bitmap.Data");
         w.WriteTag(TValueTag::vaBinary);
         w.WriteUInt32(0xFFFFFFF0u);
         // The position is taken after the length, which is where the 4294967280 claimed bytes
         // would begin.
         at = w.Data().size();
       },
       "binary data of 4294967280 bytes runs past the end"},
      {"pixel record needing more bytes than it holds",
       [](TComponentWriter& w, std::size_t& at) {
         w.WriteShortString("Bitmap.Data");
         w.WriteTag(TValueTag::vaBinary);
         w.WriteUInt32(12);
         // The record starts here: width 1000 and height 1000 need 1000 * 1000 * 4 = 4000000
         // bytes, but the binary holds 12, and after the two size fields only 4 are left.
         at = w.Data().size();
         w.WriteUInt32(1000);
         w.WriteUInt32(1000);
         w.WriteUInt32(0);
       },
       "pixel record of 1000 x 1000 needs 4000000 bytes, it holds 4"},
      {"huge picture",
       [](TComponentWriter& w, std::size_t& at) {
         w.WriteShortString("Bitmap.Data");
         w.WriteTag(TValueTag::vaBinary);
         w.WriteUInt32(8);
         // Only the start of the message is checked, so the form of the oversized byte count is
         // not fixed by this case.
         at = w.Data().size();
         w.WriteUInt32(0x7FFFFFFF);
         w.WriteUInt32(0x7FFFFFFF);
       },
       "pixel record of 2147483647 x 2147483647 needs"},
      {"negative width",
       [](TComponentWriter& w, std::size_t& at) {
         w.WriteShortString("Bitmap.Data");
         w.WriteTag(TValueTag::vaBinary);
         w.WriteUInt32(8);
         at = w.Data().size();
         // 0xFFFFFFFF is read as a signed width, which gives -1.
         w.WriteUInt32(0xFFFFFFFFu);
         w.WriteUInt32(0);
       },
       "negative picture size -1 x 0"},
      {"pixel record without its sizes",
       [](TComponentWriter& w, std::size_t& at) {
         w.WriteShortString("Bitmap.Data");
         w.WriteTag(TValueTag::vaBinary);
         // A binary of 4 bytes holds the width but not the height.
         w.WriteUInt32(4);
         at = w.Data().size();
         w.WriteUInt32(1);
       },
       "pixel record shorter than its size fields"},
      {"unknown property",
       [](TComponentWriter& w, std::size_t& at) {
         // An unknown name is reported at the start of the name, not at its value.
         at = w.Data().size();
         w.WriteShortString("Bitmap.Gamma");
         w.WriteInteger(1);
       },
       "unknown property \"Bitmap.Gamma\""},
      {"unknown draw mode",
       [](TComponentWriter& w, std::size_t& at) {
         w.WriteShortString("Bitmap.DrawMode");
         w.WriteTag(TValueTag::vaIdent);
         at = w.Data().size();
         w.WriteShortString("dmFancy");
       },
       "unknown draw mode \"dmFancy\""},
      {"unknown resampler",
       [](TComponentWriter& w, std::size_t& at) {
         w.WriteShortString("Bitmap.ResamplerClassName");
         w.WriteTag(TValueTag::vaString);
         at = w.Data().size();
         w.WriteShortString("TKernelResampler");
       },
       "unknown resampler \"TKernelResampler\""},
      {"integer where a string belongs",
       [](TComponentWriter& w, std::size_t& at) {
         // WriteInteger(3) is expected to emit tag 2, which is what the message names.
         w.WriteShortString("ResID");
         at = w.Data().size();
         w.WriteInteger(3);
       },
       "value tag 2 where a string belongs"},
  };
  for (const TDamage& damage : cases) {
    SCOPED_TRACE(damage.Name);
    std::size_t at = 0;
    // The wrapper hands `at` to the case by reference, so it is set while the stream is built,
    // before the read.
    const auto stream = StreamWithItem([&](TComponentWriter& w) { damage.Item(w, at); });
    TMlSkinImageList list;
    try {
      ReadSkinStream(stream, list);
      ADD_FAILURE() << "no error";
    } catch (const ESkinStreamError& error) {
      EXPECT_EQ(error.Offset(), at);
      EXPECT_NE(std::string(error.what()).find(damage.Message), std::string::npos) << error.what();
      // Beyond the case's own message, every message must also state its offset in the form "at
      // offset N".
      EXPECT_NE(std::string(error.what()).find("at offset " + std::to_string(at)),
                std::string::npos)
          << error.what();
    }
  }
}

// Damages one byte at a time in a valid one-picture stream and checks both the offset reported and
// the message.
TEST(SkinStream, DamagedStructureFailsNamingTheOffset) {
  const auto good = CoordinateImage(2, 2, 0xFF, TDrawMode::dmBlend);
  const TSkinStreamImage image{L"x", {}, TDrawMode::dmBlend, "TNearestResampler",
                               2,    2,  PixelSpan(*good)};
  const std::vector<std::byte> stream = WriteSkinStream(std::span(&image, 1));
  // Works on a copy, so every case starts from the undamaged stream.
  const auto changed = [&](std::size_t offset, std::uint8_t value) {
    auto bytes = stream;
    bytes[offset] = static_cast<std::byte>(value);
    return bytes;
  };
  // One zero byte past the valid end must be reported at the old size, which is exactly where the
  // extra byte sits.
  auto trailing = stream;
  trailing.push_back(std::byte{0});
  struct TCase {
    const char* Name;
    std::vector<std::byte> Bytes;
    std::size_t Offset;
    const char* Message;
  };
  // Offsets: "TPF0" 0..3, class name at 4, "OldCreateOrder" value at 44, list class at 65,
  // "Bitmaps" collection items from 111.
  const std::vector<TCase> cases = {
      {"no signature", changed(0, 'X'), 0, "no component-stream signature"},
      {"other module class", changed(5, 'X'), 4, "class \"XMlSkinResDM\""},
      {"bad tag of a module property", changed(44, 0x0B), 44, "bad value tag 11"},
      {"other list class", changed(66, 'X'), 65, "class \"XMlSkinImageList\""},
      {"bad item marker", changed(111, 2), 111, "bad collection item marker 2"},
      {"data after the end", trailing, stream.size(), "data after the end of the stream"},
      {"empty stream", {}, 0, "signature of 4 bytes runs past the end (0 left)"},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    TMlSkinImageList list;
    try {
      ReadSkinStream(test.Bytes, list);
      ADD_FAILURE() << "no error";
    } catch (const ESkinStreamError& error) {
      EXPECT_EQ(error.Offset(), test.Offset) << error.what();
      EXPECT_NE(std::string(error.what()).find(test.Message), std::string::npos) << error.what();
    }
  }
}

// No prefix shorter than the whole stream is valid, because the closing zeros are still missing;
// each must throw and report an offset no greater than its length, including for length 0.
TEST(SkinStream, EveryTruncationFailsWithinTheBytesItHas) {
  const auto picture = CoordinateImage(3, 2, 0x40, TDrawMode::dmBlend);
  const std::vector<TSkinStreamImage> images = {
      {L"关闭", {}, TDrawMode::dmBlend, "TNearestResampler", 3, 2, PixelSpan(*picture)},
      {L"btn", L"d", TDrawMode::dmOpaque, "TNearestResampler", 3, 2, PixelSpan(*picture)}};
  const std::vector<std::byte> stream = WriteSkinStream(images);
  for (std::size_t length = 0; length < stream.size(); ++length) {
    SCOPED_TRACE(length);
    // A copy of exactly that length, so the sanitizer sees any read past it.
    const std::vector<std::byte> part(stream.begin(),
                                      stream.begin() + static_cast<std::ptrdiff_t>(length));
    TMlSkinImageList list;
    try {
      ReadSkinStream(part, list);
      ADD_FAILURE() << "no error";
    } catch (const ESkinStreamError& error) {
      EXPECT_LE(error.Offset(), length);
    }
  }
}

// LoadBuiltInImages replaces a shared module, and a failed load must leave both the module pointer
// and its pictures as they were.
TEST(SkinStream, DamagedBuiltInStreamKeepsThePicturesLoadedBefore) {
  const auto picture = CoordinateImage(1, 1);
  const TSkinStreamImage image{L"first", {}, TDrawMode::dmBlend, "TNearestResampler",
                               1,        1,  PixelSpan(*picture)};
  LoadBuiltInImages(WriteSkinStream(std::span(&image, 1)));
  TMlSkinResDM* loaded = MlSkinResDM();
  ASSERT_NE(loaded, nullptr);
  // The signature is followed by a class-name length of 3 with no characters after it, so the read
  // fails partway through.
  EXPECT_THROW(LoadBuiltInImages(ToBytes({'T', 'P', 'F', '0', 3})), ESkinStreamError);
  EXPECT_EQ(MlSkinResDM(), loaded);
  EXPECT_EQ(loaded->MlSkinImageListMain().Bitmaps().Items(0)->ResID(), L"first");
}

}  // namespace
}  // namespace dorv::skin

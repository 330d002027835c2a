// The skin picture packer: the list it reads, and the stream it writes reading back to the same
// pictures, byte for byte, in order, with their draw modes.
#include <gtest/gtest.h>

#include "skin/png_file.h"
#include "skin/skin_res_dm.h"
#include "tests/unit/skin/skin_test_support.h"
#include "tools/skinpack/skin_pack.h"

namespace dorv::skinpack {
namespace {

using raster::TColor32;
using raster::TDrawMode;
using skin::testing::PixelsOf;
using skin::testing::TTempFolder;

TEST(SkinList, ReadsIndexNameDrawModeAndFile) {
  std::vector<TSkinListEntry> entries;
  std::string error;
  // The input mixes a comment line, a CRLF line ending and a blank line, and all of them are
  // accepted. The UTF-8 name is decoded into the wide string checked below.
  ASSERT_TRUE(
      ParseSkinList("# comment\n0\tMlSkinCheckBox\tdmBlend\tcheck.png\r\n"
                    "\n1\t关闭\tdmOpaque\tclose.png\n",
                    entries, error))
      << error;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Name, L"MlSkinCheckBox");
  EXPECT_EQ(entries[0].DrawMode, TDrawMode::dmBlend);
  EXPECT_EQ(entries[0].File, "check.png");
  EXPECT_EQ(entries[1].Name, L"关闭");
  EXPECT_EQ(entries[1].DrawMode, TDrawMode::dmOpaque);
}

TEST(SkinList, RejectsMalformedLinesNamingThem) {
  // Each case has exactly one flaw and the exact message it must produce. Lines are numbered from
  // 1, and indexes must run 0, 1, 2 without gaps.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0\ta\tdmBlend\n", "line 1: expected index, name, draw mode and file separated by tabs"},
      {"0\ta\tdmBlend\ta.png\n2\tb\tdmBlend\tb.png\n", "line 2: index \"2\" where 1 belongs"},
      {"x\ta\tdmBlend\ta.png\n", "line 1: index \"x\" where 0 belongs"},
      {"0\ta\tdmShiny\ta.png\n", "line 1: unknown draw mode \"dmShiny\""},
      {"0\ta\tdmBlend\t../a.png\n", "line 1: the file \"../a.png\" is not a plain file name"},
      {"0\t\tdmBlend\ta.png\n", "line 1: the name is empty or not UTF-8"},
      {"0\t\xff\tdmBlend\ta.png\n", "line 1: the name is empty or not UTF-8"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    std::vector<TSkinListEntry> entries;
    std::string error;
    EXPECT_FALSE(ParseSkinList(text, entries, error));
    EXPECT_EQ(error, message);
  }
}

TEST(SkinPack, StreamReadsBackToTheSamePicturesInOrder) {
  TTempFolder folder;
  // key is used both as a pixel of b.png and as that file's transparent colour.
  const TColor32 key = 0xFF00FF00u;
  folder.Write("a.png",
               skin::testing::RgbaPng(
                   3, 2, {0x80FFFFFFu, 0x40102030u, 0, 0xFF000000u, 0x0BFFFFFFu, 0xFFABCDEFu}));
  folder.Write("b.png", skin::testing::RgbPng(2, 1, {0xFF123456u, key}, &key));
  folder.Write("c.png", skin::testing::RgbPng(1, 2, {0xFF010203u, 0xFF040506u}));
  const std::vector<TSkinListEntry> entries = {{L"first", TDrawMode::dmBlend, "a.png"},
                                               {L"关闭", TDrawMode::dmBlend, "b.png"},
                                               {L"MlSkinTabDown", TDrawMode::dmOpaque, "c.png"}};
  std::vector<std::byte> stream;
  std::string error;
  ASSERT_TRUE(PackSkinImages(entries, folder.Path(), stream, error)) << error;

  // Reading the stream back through the store's own module checks the format from end to end.
  skin::TMlSkinResDM module(stream);
  const skin::TMlSkinBitmapCollection& items = module.MlSkinImageListMain().Bitmaps();
  ASSERT_EQ(items.Count(), 3);
  for (std::int32_t i = 0; i < 3; ++i) {
    const TSkinListEntry& entry = entries[static_cast<std::size_t>(i)];
    SCOPED_TRACE(entry.File);
    skin::TMlSkinImage expected;
    bool hasTransparency = false;
    skin::LoadPngFile(expected, (folder.Path() / entry.File).wstring(), hasTransparency);
    EXPECT_EQ(items.Items(i)->ResID(), entry.Name);
    EXPECT_EQ(items.Items(i)->Bitmap().DrawMode(), entry.DrawMode);
    EXPECT_EQ(items.Items(i)->Bitmap().Width(), expected.Width());
    EXPECT_EQ(PixelsOf(items.Items(i)->Bitmap()), PixelsOf(expected));
  }
  // The transparency rules of the store's PNG loading are applied when packing.
  EXPECT_EQ(PixelsOf(items.Items(1)->Bitmap()), (std::vector<TColor32>{0xFF123456u, 0x0000FF00u}));
}

TEST(SkinPack, MissingOrDamagedPicturesAreNamed) {
  TTempFolder folder;
  // bad.png starts like a PNG but is cut short, so decoding it must fail.
  folder.Write("bad.png", {0x89, 'P', 'N', 'G'});
  std::vector<std::byte> stream;
  std::string error;
  EXPECT_FALSE(
      PackSkinImages({{L"a", TDrawMode::dmBlend, "missing.png"}}, folder.Path(), stream, error));
  // The error names the file that could not be read.
  EXPECT_NE(error.find("missing.png: cannot read the file"), std::string::npos) << error;
  EXPECT_FALSE(
      PackSkinImages({{L"a", TDrawMode::dmBlend, "bad.png"}}, folder.Path(), stream, error));
  EXPECT_NE(error.find("bad.png: "), std::string::npos) << error;
  // After a failed pack the output stream is left empty.
  EXPECT_TRUE(stream.empty());
}

}  // namespace
}  // namespace dorv::skinpack

// The stream the build packed from the project's skin pictures: the 86 built-in pictures in list
// order, each the same to the byte as the store loads its PNG file, with its draw mode.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "skin/png_file.h"
#include "skin/skin_res_dm.h"
#include "tests/support/read_file.h"
#include "tests/unit/skin/skin_test_support.h"
#include "tools/skinpack/skin_list.h"

namespace dorv::skinpack {
namespace {

// Both the skin list and the packed stream are read through the same whole-file helper.
std::string ReadFile(const std::filesystem::path& path) {
  return test::ReadWholeFile(path);
}

TEST(BuiltInSkinStream, HoldsEveryListedPictureAsItsFileLoads) {
  // The source folder and the stream file are paths given at build time, so the built stream is
  // compared with the pictures it was packed from.
  const std::filesystem::path source = DORV_SKIN_SOURCE_DIR;
  std::vector<TSkinListEntry> entries;
  std::string error;
  ASSERT_TRUE(ParseSkinList(ReadFile(source / "images.tsv"), entries, error)) << error;
  // Both the list and the stream must hold 86 entries before they are paired by index; otherwise
  // entries[i] or Items(i) could go out of range.
  ASSERT_EQ(entries.size(), 86u);
  const std::string bytes = ReadFile(DORV_SKIN_STREAM_FILE);
  // The module reads directly from the string's storage, so bytes must outlive module.
  skin::TMlSkinResDM module(std::as_bytes(std::span(bytes.data(), bytes.size())));
  const skin::TMlSkinBitmapCollection& items = module.MlSkinImageListMain().Bitmaps();
  ASSERT_EQ(items.Count(), 86);
  for (std::int32_t i = 0; i < 86; ++i) {
    const TSkinListEntry& entry = entries[static_cast<std::size_t>(i)];
    SCOPED_TRACE(entry.File);
    const skin::TMlSkinImage& bitmap = items.Items(i)->Bitmap();
    skin::TMlSkinImage expected;
    bool hasTransparency = false;
    // The expected picture comes from the store's own PNG loader, including its transparency
    // handling, so an exact pixel comparison is fair.
    skin::LoadPngFile(expected, (source / "png" / entry.File).wstring(), hasTransparency);
    EXPECT_EQ(items.Items(i)->ResID(), entry.Name);
    EXPECT_EQ(bitmap.DrawMode(),
              i == 33 ? raster::TDrawMode::dmOpaque : raster::TDrawMode::dmBlend);
    EXPECT_EQ(bitmap.ResamplerClassName(), "TNearestResampler");
    // Sizes are asserted first so that pixels are never compared between pictures of different
    // shapes.
    ASSERT_EQ(bitmap.Width(), expected.Width());
    ASSERT_EQ(bitmap.Height(), expected.Height());
    EXPECT_EQ(skin::testing::PixelsOf(bitmap), skin::testing::PixelsOf(expected));
  }
  EXPECT_EQ(items.Items(33)->ResID(), L"MlSkinTabDown");
  // The sizes the window and the controls cut their frames from.
  const std::vector<std::tuple<std::int32_t, const wchar_t*, std::int32_t, std::int32_t>> sizes = {
      {0, L"MlSkinCheckBox", 68, 17},
      {1, L"MlSkinButton", 340, 27},
      {3, L"MlSkinDropdownMenu", 60, 32},
      {38, L"MlSkinBar_base", 102, 13},
      {39, L"MlSkinBar_cur", 102, 13},
      {40, L"MlSkinScrollbar_bar_down", 10, 42},
      {43, L"MlSkinScrollbar_bkg", 10, 62},
      {44, L"MlSkinScrollbar_arrowdown_normal", 10, 9},
      {46, L"MlSkinScrollbar_horz_bkg", 34, 10},
      {50, L"MlSkinScrollbar_arrowleft_normal", 9, 10},
      {59, L"MlSkinScrollbar_arrowup_highlight", 10, 9},
      {83, L"关闭", 96, 20},
      {84, L"缩小", 96, 20},
      {85, L"btn", 664, 48}};
  // Each tuple holds the index, the resource name, the width and the height.
  for (const auto& [index, name, width, height] : sizes) {
    SCOPED_TRACE(index);
    EXPECT_EQ(items.Items(index)->ResID(), name);
    EXPECT_EQ(items.Items(index)->Bitmap().Width(), width);
    EXPECT_EQ(items.Items(index)->Bitmap().Height(), height);
  }
}

}  // namespace
}  // namespace dorv::skinpack

// The image store: lookups by name (trimming, ASCII upper-casing, a file of the name first),
// pictures loaded from files once and cached under the requested name, and the transparency kinds
// of PNG files.
#include <gtest/gtest.h>

#include "raster/errors.h"
#include "skin/png_file.h"
#include "skin/res_names.h"
#include "skin/skin_res_dm.h"
#include "skin/skin_res_manager.h"
#include "skin/skin_stream.h"
#include "tests/unit/raster/png_writer.h"
#include "tests/unit/skin/skin_test_support.h"

namespace dorv::skin {
namespace {

using raster::TColor32;
using raster::TDrawMode;
using testing::Bytes;
using testing::CoordinateImage;
using testing::PixelsOf;
using testing::PixelSpan;
using testing::TCurrentFolder;
using testing::TTempFolder;

// A built-in list of three pictures: "MlSkinCheckBox", "关闭" and "btn".
class SkinStore : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<TSkinStreamImage> images = {
        {L"MlSkinCheckBox",
         {},
         TDrawMode::dmBlend,
         "TNearestResampler",
         4,
         1,
         PixelSpan(*checkBox)},
        {L"关闭", {}, TDrawMode::dmBlend, "TNearestResampler", 4, 1, PixelSpan(*close)},
        {L"btn", {}, TDrawMode::dmBlend, "TNearestResampler", 4, 1, PixelSpan(*button)},
    };
    module = std::make_unique<TMlSkinResDM>(WriteSkinStream(images));
    manager = std::make_unique<TMlSkinResManager>(&module->MlSkinImageListMain());
  }

  TMlSkinImage* BuiltIn(std::int32_t Index) {
    return module->MlSkinImageListMain().GetBitmap(Index);
  }

  std::unique_ptr<TMlSkinImage> checkBox = CoordinateImage(4, 1, 0x80);
  std::unique_ptr<TMlSkinImage> close = CoordinateImage(4, 1, 0x90);
  std::unique_ptr<TMlSkinImage> button = CoordinateImage(4, 1, 0xA0);
  std::unique_ptr<TMlSkinResDM> module;
  std::unique_ptr<TMlSkinResManager> manager;
  TTempFolder folder;
};

TEST_F(SkinStore, NamesMatchWhateverTheAsciiCaseAndSurroundingBlanks) {
  for (const wchar_t* name : {L"MlSkinCheckBox", L"mlskincheckbox", L"MLSKINCHECKBOX",
                              L"  MlSkinCheckBox  ", L"\t\nmlSKINcheckbox\r "}) {
    SCOPED_TRACE(std::wstring(name).size());
    EXPECT_EQ(manager->GetImageByName(name), BuiltIn(0));
    EXPECT_EQ(manager->IndexOfRes(name), 0);
  }
  for (const wchar_t* name : {L"", L"   ", L"\t \x1F", L"MlSkinCheck Box", L"MlSkinCheckBoxes"}) {
    EXPECT_EQ(manager->GetImageByName(name), nullptr);
  }
  EXPECT_EQ(manager->IndexOfRes(L"  "), -1);
  EXPECT_EQ(manager->GetImageByName(L"btn"), BuiltIn(2));
  EXPECT_EQ(manager->GetImageByName(L"BTN"), BuiltIn(2));
}

TEST_F(SkinStore, NonAsciiNamesMatchOnlyExactly) {
  EXPECT_EQ(manager->GetImageByName(L"关闭"), BuiltIn(1));
  EXPECT_EQ(manager->GetImageByName(L" 关闭 "), BuiltIn(1));
  EXPECT_EQ(manager->GetImageByName(L"关"), nullptr);
  // Upper-casing touches ASCII letters only: "é" and "É" stay different.
  EXPECT_EQ(ResKey(L" é\tx "), L"é\tX");
  EXPECT_NE(ResKey(L"é"), ResKey(L"É"));
}

TEST_F(SkinStore, AFileNamedLikeABuiltInPictureWinsAndIsCached) {
  const TColor32 red = 0xFFFF0000u;
  folder.Write("btn", testing::RgbaPng(1, 1, {red}));
  TCurrentFolder current(folder.Path());
  // No ".png" extension: the bitmap's own loader reads it and the default draw mode stays.
  TMlSkinImage* image = manager->GetImageByName(L"btn");
  ASSERT_NE(image, nullptr);
  EXPECT_NE(image, BuiltIn(2));
  EXPECT_EQ(PixelsOf(*image), std::vector<TColor32>{red});
  EXPECT_EQ(image->DrawMode(), TDrawMode::dmOpaque);
  EXPECT_EQ(manager->GetImageByName(L"btn"), image);
  // Only the exact name is a file; with blanks around it the built-in picture answers.
  EXPECT_EQ(manager->GetImageByName(L" btn"), BuiltIn(2));
  EXPECT_EQ(manager->RunTimeImageList().Bitmaps().Count(), 1);
}

TEST_F(SkinStore, AFileIsLoadedOnceAndFoundWhateverTheCaseAskedFor) {
  const std::wstring path = folder.Write("Strip.PNG", testing::RgbaPng(2, 1, {0x80FFFFFFu, 0}));
  TMlSkinImage* image = manager->GetImageByName(path);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(manager->GetImageByName(path), image);
  EXPECT_EQ(manager->GetImageByFileName(L"  " + path + L" "), image);
  std::wstring upper = path;
  for (wchar_t& c : upper) {
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  }
  EXPECT_EQ(manager->IndexOfFileName_RunTime(upper), 0);
  EXPECT_EQ(manager->IndexOfFileName_RunTime(L"other.png"), -1);
  const TMlSkinImageList& runTime = manager->RunTimeImageList();
  ASSERT_EQ(runTime.Bitmaps().Count(), 1);
  EXPECT_EQ(runTime.Bitmaps().Items(0)->ResID(), path);
  EXPECT_EQ(runTime.Bitmaps().Items(0)->Description(), L"");
  // The cached picture stays even when the file goes away.
  std::filesystem::remove(folder.Path() / "Strip.PNG");
  EXPECT_EQ(manager->GetImageByFileName(path), image);
}

TEST_F(SkinStore, FileTypesDecideTheDrawMode) {
  const std::vector<TColor32> colours = {0xFF102030u, 0xFF405060u};
  struct TCase {
    const char* Name;
    Bytes Content;
    TDrawMode Mode;
    std::vector<TColor32> Pixels;
  };
  const TColor32 key = 0xFF405060u;
  const std::vector<TCase> cases = {
      {"alpha.png",
       testing::RgbaPng(2, 1, {0x80102030u, 0x00405060u}),
       TDrawMode::dmBlend,
       {0x80102030u, 0x00405060u}},
      {"opaque.png", testing::RgbPng(2, 1, colours), TDrawMode::dmOpaque, colours},
      // One transparent colour: those pixels get alpha 0 and keep their colour bytes.
      {"keyed.png",
       testing::RgbPng(2, 1, colours, &key),
       TDrawMode::dmBlend,
       {0xFF102030u, 0x00405060u}},
      // A 32-bit bitmap keeps its alpha bytes as stored, and the default draw mode.
      {"picture.bmp",
       testing::Bmp32(2, 1, {0x80102030u, 0x00405060u}),
       TDrawMode::dmOpaque,
       {0x80102030u, 0x00405060u}},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const std::wstring path = folder.Write(test.Name, test.Content);
    TMlSkinImage* image = manager->GetImageByName(path);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->DrawMode(), test.Mode);
    EXPECT_EQ(PixelsOf(*image), test.Pixels);
  }
}

TEST_F(SkinStore, LoadingErrorsReachTheCaller) {
  const std::wstring broken = folder.Write("broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
  EXPECT_THROW(manager->GetImageByName(broken), raster::EBitmapError);
  // A BMP file named ".png" is not a PNG picture.
  const std::wstring bmp = folder.Write("bmp.png", testing::Bmp32(1, 1, {0xFF000000u}));
  EXPECT_THROW(manager->GetImageByName(bmp), raster::EBitmapError);
  EXPECT_EQ(manager->RunTimeImageList().Bitmaps().Count(), 0);
  // A folder is no file: the name goes on to the built-in list.
  std::filesystem::create_directory(folder.Path() / "MlSkinCheckBox");
  TCurrentFolder current(folder.Path());
  EXPECT_EQ(manager->GetImageByName(L"MlSkinCheckBox"), BuiltIn(0));
}

TEST(SkinPngFile, TransparencyKindsOfTheFile) {
  TTempFolder folder;
  // Palette pictures: one fully transparent entry is a transparent colour; partial alpha in a
  // palette stays opaque.
  raster::testing::TPngPicture keyed{2, 1, 8, 3, {0, 1}, {1, 2, 3, 4, 5, 6}, {0xFF, 0x00}};
  raster::testing::TPngPicture partial{2, 1, 8, 3, {0, 1}, {1, 2, 3, 4, 5, 6}, {0xFF, 0x80}};
  raster::testing::TPngPicture grey{2, 1, 8, 4, {10, 0x40, 20, 0xFF}, {}, {}};
  struct TCase {
    const char* Name;
    raster::testing::TPngPicture Picture;
    bool HasTransparency;
    std::vector<TColor32> Pixels;
  };
  const std::vector<TCase> cases = {
      {"keyed palette", keyed, true, {0xFF010203u, 0x00040506u}},
      {"partial palette", partial, false, {0xFF010203u, 0xFF040506u}},
      {"grey with alpha", grey, true, {0x400A0A0Au, 0xFF141414u}},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const std::wstring path = folder.Write("p.png", raster::testing::EncodePng(test.Picture));
    TMlSkinImage image;
    bool hasTransparency = !test.HasTransparency;
    LoadPngFile(image, path, hasTransparency);
    EXPECT_EQ(hasTransparency, test.HasTransparency);
    EXPECT_EQ(PixelsOf(image), test.Pixels);
  }
  TMlSkinImage image;
  bool hasTransparency = false;
  EXPECT_THROW(LoadPngFile(image, (folder.Path() / "missing.png").wstring(), hasTransparency),
               raster::EBitmapError);
}

TEST(SkinResManagerSingleton, UsesTheBuiltInPicturesLoadedAtStartUp) {
  const auto picture = CoordinateImage(3, 1);
  const TSkinStreamImage image{
      L"MlSkinButton", {}, TDrawMode::dmBlend, "TNearestResampler", 3, 1, PixelSpan(*picture)};
  LoadBuiltInImages(WriteSkinStream(std::span(&image, 1)));
  TMlSkinResManager& manager = SkinResManager();
  EXPECT_EQ(&SkinResManager(), &manager);
  EXPECT_FALSE(manager.Designing());
  TMlSkinImage* found = manager.GetImageByName(L"mlskinbutton");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found, MlSkinResDM()->MlSkinImageListMain().GetBitmap(0));
  EXPECT_EQ(PixelsOf(*found), PixelsOf(*picture));
  // A later load replaces the list the store uses.
  const TSkinStreamImage other{L"Other", {}, TDrawMode::dmBlend, "TNearestResampler",
                               3,        1,  PixelSpan(*picture)};
  LoadBuiltInImages(WriteSkinStream(std::span(&other, 1)));
  EXPECT_EQ(manager.GetImageByName(L"MlSkinButton"), nullptr);
  EXPECT_NE(manager.GetImageByName(L"other"), nullptr);
}

}  // namespace
}  // namespace dorv::skin

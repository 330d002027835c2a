#include "skin_picture_set.h"

#include <cstdlib>
#include <fstream>

#include "skin/png_file.h"
#include "skin/skin_res_manager.h"
#include "tests/unit/raster/png_writer.h"

namespace dorv::skin::testing {

TSkinPictureSet::TSkinPictureSet() : FPrevious(SkinResManager().ImageList()) {
  SkinResManager().SetImageList(&FList);
}

TSkinPictureSet::~TSkinPictureSet() {
  SkinResManager().SetImageList(FPrevious);
}

TMlSkinImage& TSkinPictureSet::Add(const std::wstring& Name, std::int32_t Width,
                                   std::int32_t Height, raster::TColor32 Color,
                                   raster::TDrawMode Mode) {
  raster::TBitmap32 picture;
  picture.SetSize(Width, Height);
  picture.Clear(Color);
  return Add(Name, picture, Mode);
}

TMlSkinImage& TSkinPictureSet::Add(const std::wstring& Name, const raster::TCustomBitmap32& Picture,
                                   raster::TDrawMode Mode) {
  TMlSkinBitmapItem& item = FList.Bitmaps().Add();
  item.SetResID(Name);
  item.SetBitmap(Picture);
  item.Bitmap().SetDrawMode(Mode);
  return item.Bitmap();
}

TMlSkinImage& TSkinPictureSet::AddArt(const std::wstring& Name) {
  TMlSkinImage picture;
  bool hasTransparency = false;
  LoadPngFile(picture, std::wstring(DORV_SKIN_ART_DIR L"/") + Name + L".png", hasTransparency);
  return Add(Name, picture);
}

void SaveScreenshot(const raster::TCustomBitmap32& Picture, const std::string& Name,
                    std::int32_t Zoom) {
  const char* folder = std::getenv("DORV_SCREENSHOT_DIR");
  if (folder == nullptr) return;
  raster::testing::TPngPicture png;
  png.Width = static_cast<std::uint32_t>(Picture.Width() * Zoom);
  png.Height = static_cast<std::uint32_t>(Picture.Height() * Zoom);
  png.ColorType = 2;
  for (std::int32_t y = 0; y < Picture.Height() * Zoom; ++y) {
    for (std::int32_t x = 0; x < Picture.Width() * Zoom; ++x) {
      const raster::TColor32 p = Picture.Pixel(x / Zoom, y / Zoom);
      png.Rows.insert(png.Rows.end(), {raster::RedComponent(p), raster::GreenComponent(p),
                                       raster::BlueComponent(p)});
    }
  }
  const auto bytes = raster::testing::EncodePng(png);
  std::ofstream(std::string(folder) + "/" + Name + ".png", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

}  // namespace dorv::skin::testing

/*
 * Swaps the process-wide skin resource manager's image list for a private one while a set lives,
 * then restores the list that was there before. Pictures are put into the private list under
 * resource names, so controls that look a name up find them. Pictures can be given as one colour,
 * as a copy of a bitmap, or as a PNG loaded from the art directory. The colour and PNG overloads
 * both end in the copy overload, which appends one bitmap item per call.
 */
#include "skin_picture_set.h"

#include <cstdlib>
#include <fstream>

#include "skin/png_file.h"
#include "skin/skin_res_manager.h"
#include "tests/unit/raster/png_writer.h"

namespace dorv::skin::testing {

// The old list is read in the initialiser, before the swap in the body. Nested sets therefore
// restore correctly only if they are destroyed in reverse order of creation.
TSkinPictureSet::TSkinPictureSet() : FPrevious(SkinResManager().ImageList()) {
  SkinResManager().SetImageList(&FList);
}

TSkinPictureSet::~TSkinPictureSet() {
  SkinResManager().SetImageList(FPrevious);
}

TMlSkinImage& TSkinPictureSet::Add(const std::wstring& Name, std::int32_t Width,
                                   std::int32_t Height, raster::TColor32 Color,
                                   raster::TDrawMode Mode) {
  // The one-colour picture is a temporary bitmap. The copy overload stores it in the list, so the
  // bitmap can go when this returns.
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
  // The returned image is the list item's own bitmap, so callers can adjust the stored picture
  // itself.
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
  raster::testing::SaveScreenshot(Picture, Name + ".png", Zoom);
}

}  // namespace dorv::skin::testing

#pragma once
// Pictures under skin names in the process's image store for a test's life, and the PNG
// screenshots the control tests write for review.

#include <cstdint>
#include <string>

#include "raster/bitmap32.h"
#include "skin/skin_image.h"
#include "skin/skin_image_list.h"

namespace dorv::skin::testing {

class TSkinPictureSet {
 public:
  // The store looks in an empty list of built-in pictures until the set is gone.
  TSkinPictureSet();
  ~TSkinPictureSet();
  TSkinPictureSet(const TSkinPictureSet&) = delete;
  TSkinPictureSet& operator=(const TSkinPictureSet&) = delete;

  // A picture of one colour.
  TMlSkinImage& Add(const std::wstring& Name, std::int32_t Width, std::int32_t Height,
                    raster::TColor32 Color, raster::TDrawMode Mode = raster::TDrawMode::dmBlend);
  // A copy of Picture.
  TMlSkinImage& Add(const std::wstring& Name, const raster::TCustomBitmap32& Picture,
                    raster::TDrawMode Mode = raster::TDrawMode::dmBlend);
  // The project's own picture of that name (resources/skin/png), blended as the program has it.
  TMlSkinImage& AddArt(const std::wstring& Name);

 private:
  TMlSkinImageList FList;
  TMlSkinImageList* FPrevious;
};

// With DORV_SCREENSHOT_DIR set, writes the picture there as <Name>.png, enlarged Zoom times.
void SaveScreenshot(const raster::TCustomBitmap32& Picture, const std::string& Name,
                    std::int32_t Zoom = 1);

}  // namespace dorv::skin::testing

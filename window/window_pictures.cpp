/*
 * Decodes carried PNG bytes into a window picture, then picks its draw mode from whether the
 * decoder reported transparency.
 */
#include "window/window_pictures.h"

#include "skin/png_file.h"

namespace dorv::window {

void LoadWindowPicture(raster::TBitmap32& Picture, std::span<const std::byte> Png) {
  // Starts false, so the picture stays opaque unless the decoder reports transparency.
  bool hasTransparency = false;
  skin::LoadPngData(Picture, reinterpret_cast<const unsigned char*>(Png.data()), Png.size(),
                    hasTransparency);
  Picture.SetDrawMode(hasTransparency ? raster::TDrawMode::dmBlend : raster::TDrawMode::dmOpaque);
}

}  // namespace dorv::window

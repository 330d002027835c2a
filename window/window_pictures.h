#pragma once
// The window's own pictures (background and logo), decoded from the PNG data the program carries.

#include <cstddef>
#include <span>

#include "raster/bitmap32.h"
#include "window/form_elements.h"

namespace dorv::window {

struct TWindowPictures {
  raster::TBitmap32 Background;
  raster::TBitmap32 Logo;
  TFormPictures View() const { return {&Background, &Logo}; }
};

// A picture with transparency is blended over what lies beneath it, one without is copied.
// Raises raster::EBitmapError for data that is not a PNG picture.
void LoadWindowPicture(raster::TBitmap32& Picture, std::span<const std::byte> Png);

}  // namespace dorv::window

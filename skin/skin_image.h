#pragma once
// The bitmap type of every skin picture and frame, and the name a picture is known by.

#include <string>

#include "raster/bitmap32.h"

namespace dorv::skin {

// A built-in picture name or a file path.
using TMlResID = std::wstring;

// Adds no data: the type says a bitmap is a skin picture or a frame cut from one.
class TMlSkinImage : public raster::TBitmap32 {
 public:
  using TBitmap32::TBitmap32;
};

}  // namespace dorv::skin

#pragma once
// PNG pictures loaded into skin bitmaps.

#include <cstddef>
#include <string>

#include "raster/bitmap32.h"

namespace dorv::skin {

// PNG data (DecodePngPicture) into a bitmap, which is resized and signals a change. Raises
// raster::EBitmapError.
void LoadPngData(raster::TCustomBitmap32& Bitmap, const unsigned char* Data, std::size_t Size,
                 bool& HasTransparency);
// Reads the file and loads it with LoadPngData. Raises raster::EBitmapError when the file cannot
// be read or decoded.
void LoadPngFile(raster::TCustomBitmap32& Bitmap, const std::wstring& FileName,
                 bool& HasTransparency);

}  // namespace dorv::skin

#pragma once
// The skin's reading of PNG data: decoded, then made opaque except where the file's transparency
// says otherwise (an alpha channel, or one fully transparent colour).

#include <cstddef>
#include <string>

#include "raster/image_decoder.h"

namespace dorv::skin {

// Decodes PNG data and applies the transparency rules to the pixels: an alpha channel keeps the
// decoder's alpha, a single transparent colour gives alpha 0 to every pixel of that colour (its
// colour bytes stay), anything else is opaque. HasTransparency tells whether any of it applied.
// Returns false with a reason for data that is not a PNG picture or is damaged.
bool DecodePngPicture(const unsigned char* Data, std::size_t Size, raster::TDecodedImage& Image,
                      bool& HasTransparency, std::string& Error);

}  // namespace dorv::skin

/*
 * Decodes through the raster decoder, rejects any result that is not PNG, and then sets each
 * pixel's alpha according to the transparency kind.
 */
#include "skin/png_decode.h"

namespace dorv::skin {

using raster::TColor32;
using raster::TPngTransparency;

bool DecodePngPicture(const unsigned char* Data, std::size_t Size, raster::TDecodedImage& Image,
                      bool& HasTransparency, std::string& Error) {
  // HasTransparency is reset first, so every false return leaves it false.
  HasTransparency = false;
  if (!raster::DecodeImage(Data, Size, Image, Error)) return false;
  if (!Image.IsPng) {
    Error = "Not a PNG image";
    return false;
  }
  constexpr TColor32 kOpaque = 0xFF000000u;
  switch (Image.Transparency) {
    case TPngTransparency::AlphaChannel:
      HasTransparency = true;
      break;
    case TPngTransparency::SingleColor:
      HasTransparency = true;
      for (TColor32& pixel : Image.Pixels) {
        pixel |= kOpaque;
        // Alpha is forced first, so the pixel matches only when TransparentColor also carries that
        // alpha. A match clears the alpha bits and leaves the colour bytes.
        if (pixel == Image.TransparentColor) pixel &= ~kOpaque;
      }
      break;
    case TPngTransparency::None:
    case TPngTransparency::PartialWithoutAlpha:
      for (TColor32& pixel : Image.Pixels) pixel |= kOpaque;
      break;
  }
  return true;
}

}  // namespace dorv::skin

// The portable build has no platform bitmaps: the glow is drawn on the raster library's own.
#include "skin/glow_text.h"

namespace dorv::skin {

void DrawGlowText(raster::TBitmap32& Canvas, const raster::TRect& R, const std::wstring& Text,
                  std::uint32_t Flags, raster::TColor Color, std::int32_t BlurRadius) {
  DrawGlowTextPortable(Canvas, R, Text, Flags, Color, BlurRadius);
}

}  // namespace dorv::skin

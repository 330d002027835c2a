#pragma once
// The soft glow behind a caption: the text drawn in red into a white mask exactly where the
// caption will be drawn, the mask blurred, and the background under R pulled toward the light
// colour where the mask is dark, 2 x BlurRadius times. The Windows build draws mask and
// background in 24-bit platform bitmaps with DrawTextW; the portable build draws the mask with
// the bitmap's own text drawing, so both place it where their caption goes.

#include <cstdint>
#include <string>

#include "raster/bitmap32.h"
#include "raster/color32.h"
#include "raster/geometry.h"

namespace dorv::skin {

// Nothing for a blank text or a rectangle of negative width or height. The canvas's font is the
// caption's; pixels written back keep no alpha, as a platform copy of a 24-bit picture leaves
// them.
void DrawGlowText(raster::TBitmap32& Canvas, const raster::TRect& R, const std::wstring& Text,
                  std::uint32_t Flags, raster::TColor Color, std::int32_t BlurRadius);

// The same on bitmaps of the raster library; DrawGlowText uses it when the canvas has no
// platform device context.
void DrawGlowTextPortable(raster::TBitmap32& Canvas, const raster::TRect& R,
                          const std::wstring& Text, std::uint32_t Flags, raster::TColor Color,
                          std::int32_t BlurRadius);

// Whether DrawGlowText draws anything at all.
bool GlowShows(const raster::TRect& R, const std::wstring& Text);

// The mask's text colour: pure red.
constexpr raster::TColor kGlowMaskTextColor = 0x0000FF;

}  // namespace dorv::skin

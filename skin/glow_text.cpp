/*
 * Draws the glow on the raster library's own bitmaps. The caption is drawn in kGlowMaskTextColor
 * on a white mask the size of R. The mask and the visible part of the canvas under R are then
 * copied into 24-bit byte buffers laid out relative to R. The mask is blurred, the background is
 * tinted toward Color, and the visible pixels are written back to the canvas. GlowShows decides
 * first whether anything is drawn at all.
 */
#include "skin/glow_text.h"

#include <algorithm>
#include <vector>

#include "skin/glow_blur.h"

namespace dorv::skin {

using raster::TColor32;
using raster::TRect;

namespace {

// The pixels as a 24-bit picture holds them: blue, green, red.
void ToRgb24(const TColor32* Pixels, std::int32_t Count, std::uint8_t* Out) {
  for (std::int32_t x = 0; x < Count; ++x, Out += 3) {
    Out[0] = raster::BlueComponent(Pixels[x]);
    Out[1] = raster::GreenComponent(Pixels[x]);
    Out[2] = raster::RedComponent(Pixels[x]);
  }
}

}  // namespace

bool GlowShows(const TRect& R, const std::wstring& Text) {
  // Every character at or below the space counts as blank, and an empty text is blank too, because
  // all_of is true on an empty range.
  const bool blank = std::all_of(Text.begin(), Text.end(), [](wchar_t c) { return c <= L' '; });
  // A zero width or height passes this test; DrawGlowTextPortable leaves on its own check below.
  return !blank && R.Width() >= 0 && R.Height() >= 0;
}

void DrawGlowTextPortable(raster::TBitmap32& Canvas, const TRect& R, const std::wstring& Text,
                          std::uint32_t Flags, raster::TColor Color, std::int32_t BlurRadius) {
  if (!GlowShows(R, Text)) return;
  const std::int32_t w = R.Width();
  const std::int32_t h = R.Height();
  if (w == 0 || h == 0) return;

  raster::TBitmap32 maskText;
  maskText.SetSize(w, h);
  // The mask is white away from the text. Where the text is red, the mask's blue byte is 0, so one
  // tint pass sets the background to the light colour there.
  maskText.Clear(0xFFFFFFFFu);
  raster::TFont font = Canvas.Font();
  font.Color = kGlowMaskTextColor;
  maskText.SetFont(font);
  maskText.Textout(TRect{0, 0, w, h}, Flags, Text);

  const std::int32_t stride = w * 3;
  const auto offset = [stride](std::int32_t x, std::int32_t y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) +
           static_cast<std::size_t>(x) * 3;
  };
  // The buffer holds h rows of w * 3 bytes.
  std::vector<std::uint8_t> mask(offset(0, h));
  // The background copy starts zeroed, and parts of R off the canvas stay 0.
  std::vector<std::uint8_t> ground(mask.size());
  // Only the part of R on the canvas is read and written back; the rest of the background copy
  // never reaches the canvas and the tint works pixel by pixel.
  const TRect visible = raster::IntersectRect(R, Canvas.BoundsRect());
  for (std::int32_t y = 0; y < h; ++y) ToRgb24(maskText.ScanLine(y), w, mask.data() + offset(0, y));
  // Canvas column visible.Left lands at column visible.Left - R.Left of the copy, so both buffers
  // share R's coordinates.
  for (std::int32_t y = visible.Top; y < visible.Bottom; ++y)
    ToRgb24(Canvas.ScanLine(y) + visible.Left, visible.Width(),
            ground.data() + offset(visible.Left - R.Left, y - R.Top));
  const TRgb24View maskView{mask.data(), w, h, stride};
  const TRgb24View groundView{ground.data(), w, h, stride};
  BoxBlur(maskView, 1, 2);
  // The low byte of light is taken as red, the next as green, then blue. Per pass, c=40, light=250
  // and m=128 give 250 + floor(-210*128/256) = 145.
  const std::uint32_t light = raster::ColorToRGB(Color);
  TintTowardsLight(groundView, maskView, static_cast<std::uint8_t>(light),
                   static_cast<std::uint8_t>(light >> 8), static_cast<std::uint8_t>(light >> 16),
                   2 * std::int64_t{std::max(0, BlurRadius)});

  for (std::int32_t y = visible.Top; y < visible.Bottom; ++y) {
    TColor32* row = Canvas.ScanLine(y);
    const std::uint8_t* in = ground.data() + offset(visible.Left - R.Left, y - R.Top);
    for (std::int32_t x = visible.Left; x < visible.Right; ++x, in += 3)
      row[x] = raster::Color32(in[2], in[1], in[0], 0);
  }
  Canvas.Changed(visible);
}

}  // namespace dorv::skin

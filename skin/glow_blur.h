#pragma once
// The arithmetic of the text glow on 24-bit pictures: the box blur that softens the text mask and
// the tint that pulls the background toward the light colour where the mask is dark. Integer
// throughout, so the platform's bitmaps and the portable ones give the same bytes.

#include <cstdint>

namespace dorv::skin {

// A 24-bit picture as platform bitmaps lay it out: per pixel blue, green, red; rows Stride bytes
// apart, top row first.
struct TRgb24View {
  std::uint8_t* Bits = nullptr;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t Stride = 0;
};

// Each channel on its own: Passes horizontal passes, then Passes + 1 vertical ones, each pixel
// becoming the mean (rounded down) of the 2 * Radius + 1 pixels around it, positions beyond an
// edge taking the edge pixel; finally each pixel grey, the mean of its three channels. Nothing
// for a Radius below 1.
void BoxBlur(const TRgb24View& Image, std::int32_t Radius, std::int32_t Passes);

// Times passes of c := light + floor((c - light) * m / 256) on every channel of Background, m
// being Mask's pixel at the same place (Mask is grey: its blue byte is used). Both pictures have
// the same size. Passes that would change nothing are not run.
void TintTowardsLight(const TRgb24View& Background, const TRgb24View& Mask, std::uint8_t Red,
                      std::uint8_t Green, std::uint8_t Blue, std::int64_t Times);

}  // namespace dorv::skin

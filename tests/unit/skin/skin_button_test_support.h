#pragma once
// The skin button tests' world: test strips in the image store, a form of a known colour on the
// headless backend, and readers of what a button shows.

#include <cstdint>
#include <string>

#include "raster/bitmap32.h"
#include "raster/recording_text.h"
#include "skin/skin_button.h"
#include "ui/form.h"
#include "ui_session.h"

namespace dorv::skin::test {

// "faces": four solid 24 x 20 frames, opaque, blended strip.
constexpr raster::TColor32 kFace[4] = {0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFFA0B0C0u};
// "MlSkinDropdownMenu": four solid 15 x 32 frames.
constexpr raster::TColor32 kArrow[4] = {0xFF0000F0u, 0xFF00F000u, 0xFFF00000u, 0xFFF0F000u};
constexpr raster::TColor kFormColor = 0x00332211;
constexpr raster::TColor32 kFormPixel = 0xFF112233u;
constexpr raster::TColor kCaptionColor = 0x000000FF;

// Loads "faces", "MlSkinDropdownMenu", "uneven" (100 x 10 coordinate picture) and "half" (four
// 24 x 20 frames of white at alpha 128) as the built-in pictures.
void LoadTestStrips();

// A 200 x 100 form of kFormColor, shown, with its button at (10, 10), 24 x 20 on "faces".
struct TButtonWorld {
  TButtonWorld();
  void Idle() { Session.RunUntilIdle(); }
  ui::THeadlessWindow& Window() { return ui::test::TSession::Window(Form); }
  const raster::TBitmap32& Screen() { return Window().Screen(); }
  // The screen pixel at a point of the button.
  raster::TColor32 At(const TMlSkinButton& Target, std::int32_t X, std::int32_t Y);
  // Clicks counted.
  int Clicks = 0;

  ui::test::TSession Session;
  ui::TForm Form{Session.App};
  TMlSkinButton Button;
};

// A blended transfer of one pixel F over D: the foreground's share and the background's loss
// rounded apart, clamped.
raster::TColor32 BlendRowPixel(raster::TColor32 F, raster::TColor32 D);
// What frame Index of the strip shows over Under on the screen (which keeps no alpha).
raster::TColor32 Shown(const wchar_t* Image, std::int32_t Count, std::int32_t Index,
                       raster::TColor32 Under = kFormPixel);
inline raster::TColor32 Face(std::int32_t Index) {
  return Shown(L"faces", 4, Index);
}
// The arrow's frame is first cut into a band of its own (a blended copy onto zero pixels), then
// blended over the face under it.
raster::TColor32 Arrow(std::int32_t Index, raster::TColor32 Under);

// Puts a button on "faces" with frames normal 0, hot 1, pressed 2, disabled 3.
void UseFaces(TMlSkinButton& Button);

// The union of the pixels of the button's buffer that text of Color marked (empty when none).
raster::TRect TextMarks(const TMlSkinButton& Button, raster::TColor Color);

}  // namespace dorv::skin::test

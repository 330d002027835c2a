// The caption glow with the platform's own bitmaps: the background and the mask are 24-bit DIB
// sections, the mask's text comes from DrawTextW with the caption's font, and the result goes
// back with a block copy. A canvas without a DIB section of its own (a portable surface) gets the
// portable drawing.
#include <windows.h>

#include "skin/glow_blur.h"
#include "skin/glow_text.h"
#include "ui/win32/gdi_backend.h"
#include "ui/win32/gdi_text.h"

namespace dorv::skin {
namespace {

// A top-down 24-bit DIB section in a memory device context of its own.
class TRgb24Surface {
 public:
  TRgb24Surface(std::int32_t Width, std::int32_t Height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = Width;
    info.bmiHeader.biHeight = -Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    FSection = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    FDC = CreateCompatibleDC(nullptr);
    if (FSection == nullptr || FDC == nullptr || bits == nullptr) return;
    FOld = SelectObject(FDC, FSection);
    // DIB rows are padded to whole 32-bit words.
    FView = {static_cast<std::uint8_t*>(bits), Width, Height, ((Width * 3) + 3) & ~3};
  }
  ~TRgb24Surface() {
    if (FOld != nullptr) SelectObject(FDC, FOld);
    if (FDC != nullptr) DeleteDC(FDC);
    if (FSection != nullptr) DeleteObject(FSection);
  }
  TRgb24Surface(const TRgb24Surface&) = delete;
  TRgb24Surface& operator=(const TRgb24Surface&) = delete;

  bool Valid() const { return FView.Bits != nullptr; }
  HDC DC() const { return FDC; }
  const TRgb24View& View() const { return FView; }

 private:
  HBITMAP FSection = nullptr;
  HDC FDC = nullptr;
  HGDIOBJ FOld = nullptr;
  TRgb24View FView;
};

}  // namespace

void DrawGlowText(raster::TBitmap32& Canvas, const raster::TRect& R, const std::wstring& Text,
                  std::uint32_t Flags, raster::TColor Color, std::int32_t BlurRadius) {
  if (!GlowShows(R, Text)) return;
  auto* gdi = dynamic_cast<ui::TGDIBackend*>(&Canvas.Backend());
  const HDC canvas = gdi != nullptr ? static_cast<HDC>(gdi->Handle()) : nullptr;
  if (canvas == nullptr) {
    DrawGlowTextPortable(Canvas, R, Text, Flags, Color, BlurRadius);
    return;
  }
  const std::int32_t w = R.Width();
  const std::int32_t h = R.Height();
  if (w == 0 || h == 0) return;
  TRgb24Surface ground(w, h);
  TRgb24Surface mask(w, h);
  if (!ground.Valid() || !mask.Valid()) return;

  BitBlt(ground.DC(), 0, 0, w, h, canvas, R.Left, R.Top, SRCCOPY);
  PatBlt(mask.DC(), 0, 0, w, h, WHITENESS);
  raster::TFont font = Canvas.Font();
  font.Color = kGlowMaskTextColor;
  {
    ui::TGdiTextRenderer text;
    text.Bind(mask.DC());
    raster::TRect place{0, 0, w, h};
    text.DrawText(font, Text, place, Flags);
    text.Bind(nullptr);
  }
  GdiFlush();

  BoxBlur(mask.View(), 1, 2);
  const std::uint32_t light = raster::ColorToRGB(Color);
  TintTowardsLight(ground.View(), mask.View(), static_cast<std::uint8_t>(light),
                   static_cast<std::uint8_t>(light >> 8), static_cast<std::uint8_t>(light >> 16),
                   2 * std::int64_t{BlurRadius > 0 ? BlurRadius : 0});

  BitBlt(canvas, R.Left, R.Top, w, h, ground.DC(), 0, 0, SRCCOPY);
  GdiFlush();
  Canvas.Changed(raster::IntersectRect(R, Canvas.BoundsRect()));
}

}  // namespace dorv::skin

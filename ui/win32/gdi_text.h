#pragma once
// Text drawing into a DIB section with the platform's DrawTextW.

#include <windows.h>

#include <cstdint>
#include <string>

#include "raster/text.h"

namespace dorv::ui {

class TGdiTextRenderer final : public raster::ITextRenderer {
 public:
  TGdiTextRenderer() = default;
  ~TGdiTextRenderer() override;
  TGdiTextRenderer(const TGdiTextRenderer&) = delete;
  TGdiTextRenderer& operator=(const TGdiTextRenderer&) = delete;

  // The device context text goes into. Without one, text is only measured, on a temporary
  // context of the screen. Binding another context (or none) gives the previous one its font back.
  void Bind(HDC Dc);

  std::int32_t DrawText(const raster::TFont& Font, const std::wstring& Text, raster::TRect& Rect,
                        std::uint32_t Flags) override;

 private:
  // The font object for Font, made again only when the font changed.
  HFONT FontHandle(const raster::TFont& Font);

  HDC FDC = nullptr;
  HGDIOBJ FOldFont = nullptr;
  HFONT FFont = nullptr;
  raster::TFont FFontSpec;
};

}  // namespace dorv::ui

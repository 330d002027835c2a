/*
 * Combines one row by the source's drawing mode. Every path that does not blend, filter or call a
 * handler falls through to the single copy at the end.
 */
#include "raster/draw_mode.h"

#include <cstring>

#include "raster/blend.h"

namespace dorv::raster {

void CombineRowByMode(const TColor32* Src, TColor32* Dst, std::size_t Count,
                      const TCombineInfo& Info) {
  switch (Info.Mode) {
    case TDrawMode::dmBlend:
      // A master alpha of 255 or more takes the plain blend.
      if (Info.MasterAlpha >= 255) {
        BlendRow(Src, Dst, Count);
      } else {
        BlendRowEx(Src, Dst, Count, Info.MasterAlpha);
      }
      return;
    case TDrawMode::dmTransparent:
      for (std::size_t i = 0; i < Count; ++i) {
        // The whole 32-bit value is compared, alpha included, so a pixel that differs from
        // OuterColor only in alpha is still copied.
        if (Src[i] != Info.OuterColor) Dst[i] = Src[i];
      }
      return;
    case TDrawMode::dmCustom:
      // Needs both a pointer and a non-empty function; otherwise the row is copied. The handler
      // writes Dst[i] through its reference.
      if (Info.OnPixelCombine != nullptr && *Info.OnPixelCombine) {
        for (std::size_t i = 0; i < Count; ++i)
          (*Info.OnPixelCombine)(Src[i], Dst[i], Info.MasterAlpha);
        return;
      }
      break;
    case TDrawMode::dmOpaque:
      break;
  }
  std::memcpy(Dst, Src, Count * sizeof(TColor32));
}

}  // namespace dorv::raster

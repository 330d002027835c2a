#pragma once
// How a bitmap is drawn onto another, and the one routine that combines a row by it.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "raster/color32.h"

namespace dorv::raster {

enum class TDrawMode { dmOpaque, dmBlend, dmCustom, dmTransparent };
enum class TCombineMode { cmBlend, cmMerge };
enum class TWrapMode { wmClamp, wmRepeat, wmMirror };

// dmCustom: combines F into B with the master alpha M.
using TPixelCombineEvent = std::function<void(TColor32 F, TColor32& B, TColor32 M)>;

// The source's drawing properties for one transfer.
struct TCombineInfo {
  TDrawMode Mode = TDrawMode::dmOpaque;
  std::uint32_t MasterAlpha = 255;
  TColor32 OuterColor = 0;
  const TPixelCombineEvent* OnPixelCombine = nullptr;
};

// Combines Count source pixels into the destination row: a copy, BlendRow (master alpha 255 and
// above) or BlendRowEx, a copy of every pixel but the outer colour, or the custom handler (a copy
// without one). Src and Dst must not overlap.
void CombineRowByMode(const TColor32* Src, TColor32* Dst, std::size_t Count,
                      const TCombineInfo& Info);

}  // namespace dorv::raster

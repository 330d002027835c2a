#pragma once
// Transfers between bitmaps: same-size (BlockTransfer) and scaled (StretchTransfer).

#include <cstdint>

#include "raster/bitmap32.h"

namespace dorv::raster {

// SrcRect of Src drawn unscaled with its top-left corner at (DstX, DstY), inside DstClip.
void BlockTransfer(TCustomBitmap32* Dst, std::int32_t DstX, std::int32_t DstY, const TRect& DstClip,
                   const TCustomBitmap32* Src, TRect SrcRect, const TCombineInfo& Info);

// SrcRect of Src drawn into DstRect, inside DstClip, scaled by Resampler when the sizes differ.
void StretchTransfer(TCustomBitmap32* Dst, TRect DstRect, const TRect& DstClip,
                     const TCustomBitmap32* Src, TRect SrcRect, const TCustomResampler& Resampler,
                     const TCombineInfo& Info);

}  // namespace dorv::raster

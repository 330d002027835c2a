#pragma once
// Resamplers: how a bitmap's pixels are picked when it is drawn scaled or transformed. Each
// bitmap owns one; TNearestResampler takes the nearest source pixel.

#include <cstdint>
#include <memory>
#include <string>

#include "raster/color32.h"
#include "raster/draw_mode.h"
#include "raster/geometry.h"

namespace dorv::raster {

class TCustomBitmap32;

class TCustomResampler {
 public:
  virtual ~TCustomResampler() = default;
  virtual std::string ClassName() const = 0;
  // Copies this resampler's own settings to Dst, a resampler of the same class.
  virtual void AssignTo(TCustomResampler& Dst) const = 0;

  // Draws SrcRect of Src scaled into DstRect of Dst, producing only the pixels inside DstClip.
  // The rectangles are already cut to Src's bounds and are not empty.
  virtual void Transfer(TCustomBitmap32& Dst, const TRect& DstRect, const TRect& DstClip,
                        const TCustomBitmap32& Src, const TRect& SrcRect,
                        const TCombineInfo& Info) const = 0;
  // The sample at (X, Y) in Src's pixel coordinates; Src is not empty.
  virtual TColor32 GetSample(const TCustomBitmap32& Src, double X, double Y) const = 0;
};

class TNearestResampler final : public TCustomResampler {
 public:
  std::string ClassName() const override { return "TNearestResampler"; }
  void AssignTo(TCustomResampler&) const override {}
  void Transfer(TCustomBitmap32& Dst, const TRect& DstRect, const TRect& DstClip,
                const TCustomBitmap32& Src, const TRect& SrcRect,
                const TCombineInfo& Info) const override;
  TColor32 GetSample(const TCustomBitmap32& Src, double X, double Y) const override;

  // The source column (or row) of destination column Dst when the destination span
  // DstStart..DstEnd shows the source span SrcStart..SrcEnd (ends exclusive, neither empty).
  static std::int32_t MapCoordinate(std::int32_t Dst, std::int32_t DstStart, std::int32_t DstEnd,
                                    std::int32_t SrcStart, std::int32_t SrcEnd);
};

// A new resampler of a registered class name; nullptr for an unknown name.
std::unique_ptr<TCustomResampler> CreateResampler(const std::string& ClassName);

}  // namespace dorv::raster

#pragma once
// Where a bitmap's pixels live. The portable build keeps them in plain memory; the Windows
// program installs a factory whose backends keep them in a DIB section with a device context, so
// that platform drawing and pixel operations work on the same memory.

#include <cstdint>
#include <memory>

#include "raster/color32.h"
#include "raster/geometry.h"
#include "raster/text.h"

namespace dorv::raster {

class TCustomBackend {
 public:
  virtual ~TCustomBackend() = default;

  // Releases the current surface and makes one of Width x Height (both > 0), all pixels zero,
  // top row first, stride Width. On failure it raises EBitmapError and leaves no surface.
  virtual TColor32* Allocate(std::int32_t Width, std::int32_t Height) = 0;
  virtual void Release() = 0;

  // The platform device context of the surface; nullptr without a surface.
  virtual void* Handle() const = 0;
  virtual ITextRenderer& Text() = 0;

  // Block copies between the surface and a device context (source copy, all four bytes).
  // Each returns false when nothing could be copied.
  virtual bool CopyToDevice(void* Dc, std::int32_t X, std::int32_t Y) = 0;
  virtual bool StretchToDevice(void* Dc, const TRect& DstRect, const TRect& SrcRect) = 0;
  virtual bool StretchFromDevice(void* Dc, const TRect& DstRect, const TRect& SrcRect) = 0;
};

using TBackendFactory = std::unique_ptr<TCustomBackend> (*)();

// nullptr restores the portable memory backend.
void SetBackendFactory(TBackendFactory Factory);
std::unique_ptr<TCustomBackend> CreateBackend();

}  // namespace dorv::raster

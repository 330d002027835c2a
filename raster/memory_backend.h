#pragma once
// The portable backend: pixels in plain memory, text through the recording stand-in. Its device
// handle stands for the surface itself, so block copies between two memory surfaces work as they
// do between two device contexts.

#include <cstdint>
#include <memory>

#include "raster/backend.h"
#include "raster/recording_text.h"

namespace dorv::raster {

class TMemoryBackend final : public TCustomBackend {
 public:
  TMemoryBackend() = default;
  ~TMemoryBackend() override;
  TMemoryBackend(const TMemoryBackend&) = delete;
  TMemoryBackend& operator=(const TMemoryBackend&) = delete;

  TColor32* Allocate(std::int32_t Width, std::int32_t Height) override;
  void Release() override;
  void* Handle() const override;
  ITextRenderer& Text() override { return FText; }
  TRecordingTextRenderer& Recorder() { return FText; }

  bool CopyToDevice(void* Dc, std::int32_t X, std::int32_t Y) override;
  bool StretchToDevice(void* Dc, const TRect& DstRect, const TRect& SrcRect) override;
  bool StretchFromDevice(void* Dc, const TRect& DstRect, const TRect& SrcRect) override;

 private:
  std::unique_ptr<TColor32[]> FBits;
  std::int32_t FWidth = 0;
  std::int32_t FHeight = 0;
  TRecordingTextRenderer FText;
};

// Bytes of a surface of Width x Height, or 0 when it is empty or larger than a surface can be
// (2 GiB, the limit of a device-independent bitmap's byte count).
std::size_t SurfaceBytes(std::int32_t Width, std::int32_t Height);

}  // namespace dorv::raster

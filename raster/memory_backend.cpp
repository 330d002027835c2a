#include "raster/memory_backend.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <unordered_set>
#include <vector>

#include "raster/errors.h"
#include "raster/exact_math.h"

namespace dorv::raster {
namespace {

// The handles a memory surface has given out; anything else is not a device of ours.
std::mutex gDevicesLock;
std::unordered_set<const TMemoryBackend*> gDevices;

void Register(const TMemoryBackend* device) {
  std::lock_guard<std::mutex> lock(gDevicesLock);
  gDevices.insert(device);
}

void Unregister(const TMemoryBackend* device) {
  std::lock_guard<std::mutex> lock(gDevicesLock);
  gDevices.erase(device);
}

struct TSurface {
  TColor32* Bits;
  std::int32_t Width;
  std::int32_t Height;
};

// Nearest-pixel block copy with pixel centres mapped, so enlarging replicates pixels evenly and a
// 1:1 copy is exact. Mirrored (negative-size) rectangles copy nothing.
bool StretchCopy(const TSurface& src, const TRect& srcRect, const TSurface& dst,
                 const TRect& dstRect) {
  if (srcRect.IsEmpty() || dstRect.IsEmpty()) return false;
  const TRect area = IntersectRect(dstRect, {0, 0, dst.Width, dst.Height});
  if (area.IsEmpty()) return false;
  // Spans of 32-bit edges need 33 bits and their products more than 64: MulDiv is exact.
  const auto sw = static_cast<std::uint64_t>(srcRect.WideWidth());
  const auto sh = static_cast<std::uint64_t>(srcRect.WideHeight());
  const auto dw = static_cast<std::uint64_t>(dstRect.WideWidth());
  const auto dh = static_cast<std::uint64_t>(dstRect.WideHeight());
  // The source position of destination position i of a span, -1 when it lies off the source.
  const auto map = [](std::int32_t i, std::int32_t dstStart, std::uint64_t dstSpan,
                      std::int32_t srcStart, std::uint64_t srcSpan, std::int32_t srcSize) {
    const auto k = static_cast<std::uint64_t>(std::int64_t{i} - dstStart);
    const std::int64_t p =
        srcStart + static_cast<std::int64_t>(MulDiv(2 * k + 1, srcSpan, 2 * dstSpan).Quotient);
    return p >= 0 && p < srcSize ? static_cast<std::int32_t>(p) : -1;
  };
  std::vector<std::int32_t> columns(static_cast<std::size_t>(area.Width()));
  for (std::int32_t x = area.Left; x < area.Right; ++x) {
    columns[static_cast<std::size_t>(x - area.Left)] =
        map(x, dstRect.Left, dw, srcRect.Left, sw, src.Width);
  }
  // Within one surface, reading from a copy makes the result independent of the order.
  std::vector<TColor32> copy;
  const TColor32* source = src.Bits;
  if (src.Bits == dst.Bits) {
    copy.assign(src.Bits, src.Bits + static_cast<std::size_t>(src.Width) *
                                         static_cast<std::size_t>(src.Height));
    source = copy.data();
  }
  for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
    const std::int32_t sy = map(y, dstRect.Top, dh, srcRect.Top, sh, src.Height);
    if (sy < 0) continue;
    const TColor32* srcRow = source + static_cast<std::ptrdiff_t>(sy) * src.Width;
    TColor32* dstRow = dst.Bits + static_cast<std::ptrdiff_t>(y) * dst.Width;
    for (std::int32_t x = area.Left; x < area.Right; ++x) {
      const std::int32_t sx = columns[static_cast<std::size_t>(x - area.Left)];
      if (sx >= 0) dstRow[x] = srcRow[sx];
    }
  }
  return true;
}

}  // namespace

std::size_t SurfaceBytes(std::int32_t Width, std::int32_t Height) {
  if (Width <= 0 || Height <= 0) return 0;
  const std::uint64_t bytes =
      std::uint64_t{4} * static_cast<std::uint64_t>(Width) * static_cast<std::uint64_t>(Height);
  if (bytes > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return 0;
  if (bytes > std::numeric_limits<std::size_t>::max()) return 0;
  return static_cast<std::size_t>(bytes);
}

TMemoryBackend::~TMemoryBackend() {
  Release();
}

TColor32* TMemoryBackend::Allocate(std::int32_t Width, std::int32_t Height) {
  Release();
  const std::size_t bytes = SurfaceBytes(Width, Height);
  if (bytes == 0) throw EBitmapError(kErrAllocateDib);
  FBits.reset(new (std::nothrow) TColor32[bytes / sizeof(TColor32)]());
  if (!FBits) throw EBitmapError(kErrAllocateDib);
  FWidth = Width;
  FHeight = Height;
  FText.Bind(FBits.get(), Width, Height);
  Register(this);
  return FBits.get();
}

void TMemoryBackend::Release() {
  if (!FBits) return;
  Unregister(this);
  FText.Bind(nullptr, 0, 0);
  FBits.reset();
  FWidth = 0;
  FHeight = 0;
}

void* TMemoryBackend::Handle() const {
  return FBits ? const_cast<TMemoryBackend*>(this) : nullptr;
}

namespace {

// The memory surface behind a handle; nullptr when the handle is not a live memory surface.
const TMemoryBackend* Device(void* dc) {
  std::lock_guard<std::mutex> lock(gDevicesLock);
  auto it = gDevices.find(static_cast<const TMemoryBackend*>(dc));
  return it == gDevices.end() ? nullptr : *it;
}

}  // namespace

bool TMemoryBackend::CopyToDevice(void* Dc, std::int32_t X, std::int32_t Y) {
  // Edges past the 32-bit range lie off every surface; they stop at the range's end.
  return StretchToDevice(Dc, OffsetRect({0, 0, FWidth, FHeight}, X, Y), {0, 0, FWidth, FHeight});
}

bool TMemoryBackend::StretchToDevice(void* Dc, const TRect& DstRect, const TRect& SrcRect) {
  const TMemoryBackend* target = Device(Dc);
  if (target == nullptr || !FBits) return false;
  return StretchCopy({FBits.get(), FWidth, FHeight}, SrcRect,
                     {target->FBits.get(), target->FWidth, target->FHeight}, DstRect);
}

bool TMemoryBackend::StretchFromDevice(void* Dc, const TRect& DstRect, const TRect& SrcRect) {
  const TMemoryBackend* source = Device(Dc);
  if (source == nullptr || !FBits) return false;
  return StretchCopy({source->FBits.get(), source->FWidth, source->FHeight}, SrcRect,
                     {FBits.get(), FWidth, FHeight}, DstRect);
}

}  // namespace dorv::raster

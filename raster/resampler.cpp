/*
 * Picks the nearest source pixel. MapCoordinate turns a destination column or row into a source
 * one using a float step. Transfer computes the column map once per call, rebuilds its row buffer
 * only when the mapped source row changes, and passes each row to CombineRowByMode. GetSample
 * clamps a position to the nearest edge pixel.
 */
#include "raster/resampler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "raster/bitmap32.h"

namespace dorv::raster {

std::int32_t TNearestResampler::MapCoordinate(std::int32_t Dst, std::int32_t DstStart,
                                              std::int32_t DstEnd, std::int32_t SrcStart,
                                              std::int32_t SrcEnd) {
  // Spans of 32-bit ends need 33 bits.
  const std::int64_t dstSpan = std::int64_t{DstEnd} - DstStart;
  // A single destination pixel takes the middle of the source span: 0..5 maps to 2.
  if (dstSpan == 1) return static_cast<std::int32_t>((std::int64_t{SrcStart} + SrcEnd - 1) / 2);
  // The step is held as a 32-bit float; product and sum are computed in double.
  const auto step = static_cast<float>(static_cast<double>(std::int64_t{SrcEnd} - SrcStart) /
                                       static_cast<double>(dstSpan));
  // For source 0..4 shown in destination 0..8 the step is 0.5, so destination 3 gives 1.5 and
  // truncates to 1; the clamp keeps float rounding from reaching SrcEnd.
  const double position =
      SrcStart + static_cast<double>(std::int64_t{Dst} - DstStart) * static_cast<double>(step);
  // Kept inside the source span before it becomes an integer.
  return static_cast<std::int32_t>(std::clamp(std::trunc(position), static_cast<double>(SrcStart),
                                              static_cast<double>(SrcEnd) - 1));
}

void TNearestResampler::Transfer(TCustomBitmap32& Dst, const TRect& DstRect, const TRect& DstClip,
                                 const TCustomBitmap32& Src, const TRect& SrcRect,
                                 const TCombineInfo& Info) const {
  const TRect area = IntersectRect(DstRect, DstClip);
  if (area.IsEmpty()) return;
  const auto width = static_cast<std::size_t>(area.Width());
  std::vector<std::int32_t> columns(width);
  for (std::int32_t x = area.Left; x < area.Right; ++x) {
    columns[static_cast<std::size_t>(x - area.Left)] =
        MapCoordinate(x, DstRect.Left, DstRect.Right, SrcRect.Left, SrcRect.Right);
  }
  std::vector<TColor32> row(width);
  // -1 matches no valid row, so the first row is always fetched; when enlarging, repeated source
  // rows reuse the buffer.
  std::int32_t lastSourceRow = -1;
  for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
    const std::int32_t sy =
        MapCoordinate(y, DstRect.Top, DstRect.Bottom, SrcRect.Top, SrcRect.Bottom);
    if (sy != lastSourceRow) {
      const TColor32* source = Src.ScanLine(sy);
      for (std::size_t i = 0; i < width; ++i) row[i] = source[columns[i]];
      lastSourceRow = sy;
    }
    CombineRowByMode(row.data(), Dst.ScanLine(y) + area.Left, width, Info);
  }
}

TColor32 TNearestResampler::GetSample(const TCustomBitmap32& Src, double X, double Y) const {
  // Positions off the bitmap, infinite or not a number, take the nearest edge pixel.
  const auto nearest = [](double v, std::int32_t size) {
    const double cell = std::floor(v);
    // Negative positions and NaN fail this test and map to 0; +infinity maps to size-1.
    if (!(cell > 0)) return 0;
    return cell < size - 1 ? static_cast<std::int32_t>(cell) : size - 1;
  };
  return Src.ScanLine(nearest(Y, Src.Height()))[nearest(X, Src.Width())];
}

std::unique_ptr<TCustomResampler> CreateResampler(const std::string& ClassName) {
  // This is the only class name recognised.
  if (ClassName == "TNearestResampler") return std::make_unique<TNearestResampler>();
  return nullptr;
}

}  // namespace dorv::raster

#pragma once
// Integer and floating-point rectangles; Right and Bottom are exclusive.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dorv::raster {

// The nearest 32-bit value: results of 32-bit edges that leave the range stop at its ends.
constexpr std::int32_t SaturateToInt32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  // Exact for any two 32-bit edges.
  constexpr std::int64_t WideWidth() const { return std::int64_t{Right} - Left; }
  constexpr std::int64_t WideHeight() const { return std::int64_t{Bottom} - Top; }
  // Saturated: a rectangle wider than the 32-bit range reports its end of that range.
  constexpr std::int32_t Width() const { return SaturateToInt32(WideWidth()); }
  constexpr std::int32_t Height() const { return SaturateToInt32(WideHeight()); }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // Right and bottom edges are outside.
  constexpr bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect MakeRect(std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom) {
  return TRect{left, top, right, bottom};
}

// Edges moved past the 32-bit range stop at its ends.
constexpr TRect OffsetRect(const TRect& r, std::int32_t dx, std::int32_t dy) {
  return TRect{
      SaturateToInt32(std::int64_t{r.Left} + dx), SaturateToInt32(std::int64_t{r.Top} + dy),
      SaturateToInt32(std::int64_t{r.Right} + dx), SaturateToInt32(std::int64_t{r.Bottom} + dy)};
}

// A rectangle with 64-bit edges, for positions computed from 32-bit ones before they are clipped.
struct TWideRect {
  std::int64_t Left = 0;
  std::int64_t Top = 0;
  std::int64_t Right = 0;
  std::int64_t Bottom = 0;
};

// The part of a wide rectangle inside Clip; an empty rectangle when there is none.
constexpr TRect ClipWideRect(const TWideRect& r, const TRect& clip) {
  const std::int64_t left = std::max<std::int64_t>(r.Left, clip.Left);
  const std::int64_t top = std::max<std::int64_t>(r.Top, clip.Top);
  const std::int64_t right = std::min<std::int64_t>(r.Right, clip.Right);
  const std::int64_t bottom = std::min<std::int64_t>(r.Bottom, clip.Bottom);
  if (right <= left || bottom <= top) return TRect{};
  // Each edge now lies between two edges of Clip.
  return TRect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
               static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
}

// The common part of two rectangles; an empty rectangle when they do not overlap.
constexpr TRect IntersectRect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (r.IsEmpty()) return TRect{};
  return r;
}

constexpr TRect UnionRect(const TRect& a, const TRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
}

struct TFloatPoint {
  double X = 0;
  double Y = 0;
};

struct TFloatRect {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
};

}  // namespace dorv::raster

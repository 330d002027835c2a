#pragma once
// The invalid parts of a form's picture: a few rectangles, merged when they overlap and folded
// into one when there would be too many to be worth keeping apart.

#include <vector>

#include "raster/geometry.h"

namespace dorv::ui {

class TDirtyRegion {
 public:
  static constexpr std::size_t kMaxRects = 8;

  void Add(const raster::TRect& Rect);
  void Clear() { FRects.clear(); }
  bool Empty() const { return FRects.empty(); }
  const std::vector<raster::TRect>& Rects() const { return FRects; }
  raster::TRect Bounds() const;

 private:
  std::vector<raster::TRect> FRects;
};

}  // namespace dorv::ui

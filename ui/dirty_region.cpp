/*
 * Keeps the invalid area as a short list of rectangles that do not overlap. Each added rectangle
 * absorbs every one it intersects, and past kMaxRects the list collapses into the bounding box of
 * all of them.
 */
#include "ui/dirty_region.h"

#include <algorithm>

namespace dorv::ui {

using raster::IntersectRect;
using raster::TRect;
using raster::UnionRect;

namespace {

bool Contains(const TRect& outer, const TRect& inner) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

}  // namespace

void TDirtyRegion::Add(const TRect& Rect) {
  if (Rect.IsEmpty()) return;
  TRect grown = Rect;
  // Overlapping rectangles become their union, which may reach others: repeat until none overlaps.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = FRects.begin(); it != FRects.end(); ++it) {
      if (Contains(*it, grown)) return;
      if (!IntersectRect(*it, grown).IsEmpty()) {
        grown = UnionRect(grown, *it);
        FRects.erase(it);
        merged = true;
        break;
      }
    }
  }
  FRects.push_back(grown);
  // Example: adding a ninth disjoint rectangle makes nine, which exceeds eight, so all nine fold
  // into one bounding rectangle.
  if (FRects.size() > kMaxRects) {
    const TRect all = Bounds();
    FRects.assign(1, all);
  }
}

TRect TDirtyRegion::Bounds() const {
  TRect all;
  for (const TRect& r : FRects) all = UnionRect(all, r);
  return all;
}

}  // namespace dorv::ui

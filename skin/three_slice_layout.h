#pragma once
// Where the three-slice horizontal stretch puts the slices of a picture: the left edge, the
// middle and the right edge, for a given width. The pixels are the image operations' job; this
// is the geometry they follow and the progress bar's fill cases.

#include <array>
#include <cstdint>
#include <vector>

#include "raster/geometry.h"

namespace dorv::skin {

using raster::TRect;

struct TSlicePiece {
  // 0 left edge, 1 middle, 2 right edge; the whole slice is the source.
  int Slice = 0;
  TRect Dest;
  // A platform copy (all four bytes, scaled); otherwise a framed copy by the picture's draw mode.
  bool Platform = false;
  friend bool operator==(const TSlicePiece&, const TSlicePiece&) = default;
};

struct TThreeSliceLayout {
  // Source columns of the slices in the picture, full height.
  std::array<TRect, 3> Slices;
  // In drawing order, inside (0, 0, Width, picture height) apart from a framed copy cut by it.
  std::vector<TSlicePiece> Pieces;
};

// Edge other than 0 cuts edges of Edge columns when 0 < Edge < PictureWidth div 3, else thirds;
// Edge 0 cuts thirds. With Edge other than 0 the middle and the right edge show only when
// Edge + 3 < Width. A middle whose destination would run backwards (Width below both edges)
// is left out: the left edge, drawn next, covers all of its columns.
TThreeSliceLayout StretchHorz3Layout(std::int32_t PictureWidth, std::int32_t PictureHeight,
                                     std::int32_t Width, std::int32_t Edge);

}  // namespace dorv::skin

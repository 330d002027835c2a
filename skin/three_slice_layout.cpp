/*
 * Computes the three-slice horizontal stretch as rectangles only: CutSlices picks the source
 * columns, and StretchHorz3Layout lists the destination pieces in drawing order, middle before the
 * edges.
 */
#include "skin/three_slice_layout.h"

namespace dorv::skin {

namespace {

std::array<TRect, 3> CutSlices(std::int32_t PictureWidth, std::int32_t PictureHeight,
                               std::int32_t Edge) {
  const std::int32_t third = PictureWidth / 3;
  // Example: a 30-wide picture with Edge 4 is cut at 4 and 26; Edge 0 or Edge 12 gives thirds, cut
  // at 10 and 20.
  if (Edge <= 0 || Edge >= third) {
    return {TRect{0, 0, third, PictureHeight}, TRect{third, 0, 2 * third, PictureHeight},
            TRect{2 * third, 0, 3 * third, PictureHeight}};
  }
  return {TRect{0, 0, Edge, PictureHeight}, TRect{Edge, 0, PictureWidth - Edge, PictureHeight},
          TRect{PictureWidth - Edge, 0, PictureWidth, PictureHeight}};
}

}  // namespace

TThreeSliceLayout StretchHorz3Layout(std::int32_t PictureWidth, std::int32_t PictureHeight,
                                     std::int32_t Width, std::int32_t Edge) {
  TThreeSliceLayout layout{CutSlices(PictureWidth, PictureHeight, Edge), {}};
  if (Width <= 0) return layout;
  const std::int32_t h = PictureHeight;
  const std::int32_t w0 = layout.Slices[0].Width();
  const std::int32_t w2 = layout.Slices[2].Width();
  auto add = [&layout](int slice, TRect dest, bool platform) {
    // Only a platform piece that runs backwards is dropped.
    if (platform && dest.Right < dest.Left) return;
    layout.Pieces.push_back(TSlicePiece{slice, dest, platform});
  };
  // The left edge alone already fills the width, so it is drawn once as a framed copy, cut by the
  // destination.
  if (w0 >= Width) {
    add(0, TRect{0, 0, w0, h}, false);
    return layout;
  }
  if (Edge != 0) {
    // Edge + 3 in 64 bits: an edge near the 32-bit limit must not wrap.
    const bool ends = std::int64_t{Edge} + 3 < Width;
    if (ends) add(1, TRect{w0, 0, Width - w2, h}, true);
    add(0, TRect{0, 0, w0, h}, true);
    if (ends) add(2, TRect{Width - w2, 0, Width, h}, true);
  } else {
    // With Edge 0 all three pieces are listed, subject to the backwards check.
    add(1, TRect{w0, 0, Width - w0, h}, true);
    add(0, TRect{0, 0, w0, layout.Slices[0].Height()}, true);
    add(2, TRect{Width - w2, 0, Width, layout.Slices[2].Height()}, true);
  }
  return layout;
}

}  // namespace dorv::skin

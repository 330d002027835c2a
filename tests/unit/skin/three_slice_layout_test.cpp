#include "skin/three_slice_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace dorv::skin {
namespace {

using TPieces = std::vector<TSlicePiece>;

TEST(StretchHorz3Layout, SlicesFromTheEdgeOrInThirds) {
  const auto edges = StretchHorz3Layout(102, 13, 200, 6).Slices;
  EXPECT_EQ(edges[0], (TRect{0, 0, 6, 13}));
  EXPECT_EQ(edges[1], (TRect{6, 0, 96, 13}));
  EXPECT_EQ(edges[2], (TRect{96, 0, 102, 13}));
  for (int edge : {0, -4, 34, 40}) {
    const auto thirds = StretchHorz3Layout(102, 13, 200, edge).Slices;
    EXPECT_EQ(thirds[0], (TRect{0, 0, 34, 13})) << edge;
    EXPECT_EQ(thirds[1], (TRect{34, 0, 68, 13})) << edge;
    EXPECT_EQ(thirds[2], (TRect{68, 0, 102, 13})) << edge;
  }
  // 31 columns: thirds of 10, the last column unused.
  EXPECT_EQ(StretchHorz3Layout(31, 5, 50, 0).Slices[2], (TRect{20, 0, 30, 5}));
}

TEST(StretchHorz3Layout, ProgressFillCasesOfTheMainWindow) {
  // Picture 102 x 13, caps of 6.
  struct TCase {
    std::int32_t Width;
    TPieces Expected;
  };
  const TCase cases[] = {
      {0, {}},
      {-3, {}},
      {5, {{0, {0, 0, 6, 13}, false}}},  // the left cap cut to the image's 5 columns
      {6, {{0, {0, 0, 6, 13}, false}}},
      {7, {{0, {0, 0, 6, 13}, true}}},  // up to edge + 3: only the left cap
      {9, {{0, {0, 0, 6, 13}, true}}},
      // From 10 on all three; at 10 and 11 the right cap overlaps the left one and the middle
      // would run backwards under the left cap.
      {10, {{0, {0, 0, 6, 13}, true}, {2, {4, 0, 10, 13}, true}}},
      {12, {{1, {6, 0, 6, 13}, true}, {0, {0, 0, 6, 13}, true}, {2, {6, 0, 12, 13}, true}}},
      {251, {{1, {6, 0, 245, 13}, true}, {0, {0, 0, 6, 13}, true}, {2, {245, 0, 251, 13}, true}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StretchHorz3Layout(102, 13, c.Width, 6).Pieces, c.Expected) << c.Width;
  }
}

TEST(StretchHorz3Layout, EdgeZeroAndEdgePlusThree) {
  // 30 wide to 20 with edge 0: the middle's destination is empty, the ends meet at 10.
  EXPECT_EQ(
      StretchHorz3Layout(30, 4, 20, 0).Pieces,
      (TPieces{{1, {10, 0, 10, 4}, true}, {0, {0, 0, 10, 4}, true}, {2, {10, 0, 20, 4}, true}}));
  // Edge 5 to 8 (edge + 3 = width): only the left slice, columns 5 to 7 stay empty.
  EXPECT_EQ(StretchHorz3Layout(30, 4, 8, 5).Pieces, (TPieces{{0, {0, 0, 5, 4}, true}}));
  EXPECT_EQ(StretchHorz3Layout(30, 4, 9, 5).Pieces,
            (TPieces{{0, {0, 0, 5, 4}, true}, {2, {4, 0, 9, 4}, true}}));
  // Edge 0, 15 wide from a 30-wide picture: the middle runs backwards and is left out.
  EXPECT_EQ(StretchHorz3Layout(30, 4, 15, 0).Pieces,
            (TPieces{{0, {0, 0, 10, 4}, true}, {2, {5, 0, 15, 4}, true}}));
  // An edge of at least a third: thirds, but the edge + 3 rule still uses the given edge.
  EXPECT_EQ(StretchHorz3Layout(102, 13, 40, 40).Pieces, (TPieces{{0, {0, 0, 34, 13}, true}}));
  EXPECT_EQ(StretchHorz3Layout(102, 13, 100, 40).Pieces, (TPieces{{1, {34, 0, 66, 13}, true},
                                                                  {0, {0, 0, 34, 13}, true},
                                                                  {2, {66, 0, 100, 13}, true}}));
  // A negative edge cuts thirds and always draws the ends.
  EXPECT_EQ(StretchHorz3Layout(30, 4, 11, -5).Pieces,
            (TPieces{{0, {0, 0, 10, 4}, true}, {2, {1, 0, 11, 4}, true}}));
}

}  // namespace
}  // namespace dorv::skin

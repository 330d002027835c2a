// The scroll bar's arithmetic: position limits, thumb length and place, drag positions; the
// 32-bit extremes and empty or inverted ranges give defined answers, and the results are the same
// on a new thread (which Windows starts at 53-bit x87 precision).
#include "skin/scroll_bar_metrics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

namespace dorv::skin {
namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr auto kVertical = TScrollBarKind::sbVertical;
constexpr auto kHorizontal = TScrollBarKind::sbHorizontal;

TEST(ScrollLimitPosition, LowerLimitThenUpperLimitWithOrWithoutAPage) {
  struct TCase {
    std::int64_t V;
    std::int32_t Min, Max, Page, Expected;
  };
  const TCase cases[] = {
      {5, 0, 100, 0, 5},
      {-3, 0, 100, 0, 0},
      {150, 0, 100, 0, 100},
      {150, 0, 299, 151, 149},  // content 300 high in a 151-pixel box
      {149, 0, 299, 151, 149},
      {5, 0, 10, 20, -9},  // a page larger than the range: the upper limit wins
      {5, 10, 0, 0, 0},    // inverted range: the upper limit wins
      {std::int64_t{kMax32} + 7, kMin32, kMax32, 0, kMax32},
      {std::int64_t{kMin32} - 7, kMin32, kMax32, 0, kMin32},
      {0, kMin32, kMax32, kMin32, 0},  // Max - PageSize + 1 beyond 32 bits
      {0, 0, kMin32, kMax32, kMin32},  // Max - PageSize + 1 below 32 bits saturates
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ScrollLimitPosition(c.V, c.Min, c.Max, c.Page), c.Expected)
        << c.V << " " << c.Min << " " << c.Max << " " << c.Page;
}

TEST(ScrollPositionForMax, PageKeepsFittingThenAtLeastMin) {
  struct TCase {
    std::int32_t NewMax, Min, Page, Position, Expected;
  };
  const TCase cases[] = {
      {100, 0, 10, 45, 45},
      {50, 0, 10, 45, 41},
      {5, 0, 10, 3, 0},
      {50, 0, 0, 60, 50},
      {50, 0, 0, 20, 20},
      {20, 10, 5, 8, 10},
      {kMin32, kMax32, kMax32, kMax32, kMax32},
      {kMax32, kMin32, kMax32, kMax32, kMax32},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ScrollPositionForMax(c.NewMax, c.Min, c.Page, c.Position), c.Expected)
        << c.NewMax << " " << c.Min << " " << c.Page << " " << c.Position;
}

TEST(ScrollPageSizeFits, RangeFromThePositionMustHoldThePage) {
  EXPECT_TRUE(ScrollPageSizeFits(151, 0, 299, 149));
  EXPECT_FALSE(ScrollPageSizeFits(152, 0, 299, 149));
  EXPECT_TRUE(ScrollPageSizeFits(0, 0, 0, 0));
  EXPECT_TRUE(ScrollPageSizeFits(kMax32, kMin32, kMax32, kMax32));
  EXPECT_FALSE(ScrollPageSizeFits(kMax32, kMax32, kMin32, kMax32));
}

TEST(ScrollThumbLength, PageShareOfTheTrackRoundedTiesToEven) {
  struct TCase {
    std::int32_t Track;
    TScrollRange Range;
    std::int32_t Expected;
  };
  const TCase cases[] = {
      {100, {0, 100, 0, 0}, 21},                 // no page
      {133, {0, 299, 0, 151}, 67},               // 66.94
      {30, {0, 3, 0, 1}, 21},                    // 7.5, at least 21
      {100, {0, 7, 0, 5}, 62},                   // 62.5 -> 62
      {100, {0, 7, 0, 3}, 38},                   // 37.5 -> 38
      {100, {0, 299, 0, 10}, 21},                // 3.3, at least 21
      {132, {0, 99, 0, 100}, 132},               // the page covers the range: the whole track
      {100, {10, 0, 0, 5}, 100},                 // no position in the range: the whole track
      {1000, {kMin32, kMax32, 0, kMax32}, 500},  // 499.9999998
      {kMax32, {0, 0, 0, kMax32}, kMax32},       // saturates
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ScrollThumbLength(c.Track, c.Range), c.Expected)
        << c.Track << " " << c.Range.Min << " " << c.Range.Max << " " << c.Range.PageSize;
}

TEST(ScrollThumbFraction, DefinedForEveryRange) {
  EXPECT_EQ(ScrollThumbFraction(kVertical, {0, 100, 25, 0}), 0.25);
  EXPECT_EQ(ScrollThumbFraction(kVertical, {7, 7, 7, 0}), 0.0) << "Min = Max";
  EXPECT_EQ(ScrollThumbFraction(kVertical, {0, 299, 149, 151}), 1.0);
  EXPECT_EQ(ScrollThumbFraction(kVertical, {0, 299, 75, 151}), 75.0 / 149.0);
  // A page without room to move: vertical 0, horizontal 1.
  EXPECT_EQ(ScrollThumbFraction(kVertical, {0, 99, 0, 100}), 0.0);
  EXPECT_EQ(ScrollThumbFraction(kHorizontal, {0, 99, 0, 100}), 1.0);
  // Positions outside the range stay on the track.
  EXPECT_EQ(ScrollThumbFraction(kHorizontal, {0, 100, 300, 0}), 1.0);
  EXPECT_EQ(ScrollThumbFraction(kHorizontal, {0, 100, -300, 0}), 0.0);
  EXPECT_EQ(ScrollThumbFraction(kHorizontal, {10, 0, 5, 0}), 0.5);
  EXPECT_EQ(ScrollThumbFraction(kHorizontal, {kMin32, kMax32, kMax32, 0}), 1.0);
}

// A vertical bar 10 wide with arrows 9 high: the track between them.
TScrollBarLayout VerticalLayout(std::int32_t Height, const TScrollRange& Range) {
  TScrollBarLayout layout;
  ScrollArrowLayout(kVertical, 10, Height, 9, 10, layout);
  ScrollThumbLayout(kVertical, Range, layout);
  return layout;
}

TEST(ScrollThumbLayout, ArrowsTrackAndThumb) {
  TScrollBarLayout layout = VerticalLayout(151, {0, 299, 0, 151});
  EXPECT_EQ(layout.Parts[2], (TRect{0, 0, 10, 9}));
  EXPECT_EQ(layout.Parts[1], (TRect{0, 142, 10, 151}));
  EXPECT_EQ(layout.Track, (TRect{0, 9, 10, 142}));
  EXPECT_EQ(layout.ThumbLength, 67);
  EXPECT_EQ(layout.Offset1, 42);
  EXPECT_EQ(layout.Offset2, 109);
  EXPECT_EQ(layout.BOffset, 0);
  EXPECT_EQ(layout.Parts[0], (TRect{0, 9, 10, 75}));
  layout = VerticalLayout(151, {0, 299, 149, 151});
  EXPECT_EQ(layout.BOffset, 67);
  EXPECT_EQ(layout.Parts[0], (TRect{0, 76, 10, 142}));
  layout = VerticalLayout(151, {0, 299, 75, 151});
  EXPECT_EQ(layout.BOffset, 34);  // 67 x 75 / 149 = 33.7
  // Min = Max: the thumb stands at the track start.
  layout = VerticalLayout(151, {5, 5, 5, 0});
  EXPECT_EQ(layout.Parts[0], (TRect{0, 9, 10, 29}));
  // A page covering the whole range: the thumb fills the track.
  layout = VerticalLayout(150, {0, 99, 0, 100});
  EXPECT_EQ(layout.Parts[0], (TRect{0, 9, 10, 141}));

  TScrollBarLayout horizontal;
  ScrollArrowLayout(kHorizontal, 200, 10, 9, 10, horizontal);
  ScrollThumbLayout(kHorizontal, {0, 100, 50, 0}, horizontal);
  EXPECT_EQ(horizontal.Parts[2], (TRect{0, 0, 9, 10}));
  EXPECT_EQ(horizontal.Parts[1], (TRect{191, 0, 200, 10}));
  EXPECT_EQ(horizontal.Track, (TRect{9, 0, 191, 10}));
  EXPECT_EQ(horizontal.Offset1, 19);
  EXPECT_EQ(horizontal.Offset2, 181);
  EXPECT_EQ(horizontal.BOffset, 81);
  EXPECT_EQ(horizontal.Parts[0], (TRect{90, 0, 110, 10}));
  // The page fills a horizontal track only when the range leaves no room: f = 1 then.
  ScrollThumbLayout(kHorizontal, {0, 9, 0, 10}, horizontal);
  EXPECT_EQ(horizontal.Parts[0], (TRect{9, 0, 191, 10}));
}

TEST(ScrollThumbLayout, ExtremesStayWithinThe32BitRange) {
  TScrollBarLayout layout;
  ScrollArrowLayout(kVertical, 10, kMax32, kMax32, 10, layout);
  ScrollThumbLayout(kVertical, {kMin32, kMax32, kMax32, 0}, layout);
  EXPECT_LE(layout.Parts[0].Top, layout.Parts[0].Bottom);
  ScrollArrowLayout(kHorizontal, 0, 0, 9, 10, layout);
  ScrollThumbLayout(kHorizontal, {kMax32, kMin32, 0, kMin32}, layout);
  EXPECT_EQ(layout.ThumbLength, 21);
  EXPECT_EQ(layout.Track, (TRect{9, 0, -9, 0}));
}

TEST(ScrollDragPosition, RatioOfTheThumbsWayRoundedTiesToEven) {
  struct TCase {
    std::int32_t Moved, OldBOffset, Offset1, Offset2;
    TScrollRange Range;
    std::int32_t Expected;
  };
  const TCase cases[] = {
      {25, 0, 10, 110, {0, 200, 0, 0}, 50},
      {1, 0, 0, 2, {0, 5, 0, 0}, 2},             // 2.5 -> 2
      {1, 0, 0, 2, {0, 3, 0, 0}, 2},             // 1.5 -> 2
      {-1, 2, 0, 4, {10, 13, 0, 0}, 11},         // 1/4 of 3 = 0.75 -> 1, + Min
      {30, 37, 42, 109, {0, 299, 0, 151}, 149},  // beyond the end: r limited to 1
      {-80, 10, 42, 109, {0, 299, 0, 151}, 0},   // before the start: r limited to 0
      {33, 0, 42, 109, {0, 299, 0, 151}, 73},    // 149 x 33/67 = 73.39
      {5, 0, 50, 50, {0, 100, 0, 0}, 0},         // no span: r = 0
      {5, 0, 50, 40, {0, 100, 0, 0}, 0},
      {10, 0, 0, 10, {kMin32, kMax32, 0, 0}, kMax32},
      {10, 0, 0, 10, {kMax32, kMin32, 0, 0}, kMin32},
      {10, 0, 0, 10, {0, 5, 0, 20}, -14},  // page larger than the range: below Min
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ScrollDragPosition(c.Moved, c.OldBOffset, c.Offset1, c.Offset2, c.Range), c.Expected)
        << c.Moved << " " << c.OldBOffset << " " << c.Offset1 << " " << c.Offset2;
}

TEST(ScrollBarMetrics, SameResultsOnANewThread) {
  const auto compute = [] {
    std::vector<std::int32_t> out;
    for (std::int32_t position = 0; position <= 149; ++position) {
      const TScrollBarLayout layout = VerticalLayout(151, {0, 299, position, 151});
      out.push_back(layout.BOffset);
    }
    for (std::int32_t moved = -70; moved <= 70; ++moved)
      out.push_back(ScrollDragPosition(moved, 13, 42, 109, {0, 299, 0, 151}));
    for (std::int32_t moved = 0; moved <= 3000; ++moved)
      out.push_back(ScrollDragPosition(moved, 0, 0, 3000, {0, 7, 0, 0}));
    return out;
  };
  const std::vector<std::int32_t> here = compute();
  std::vector<std::int32_t> there;
  std::thread([&] { there = compute(); }).join();
  EXPECT_EQ(here, there);
  // Ties land on even values: 3000 / 2 of 7 is 3.5.
  EXPECT_EQ(here[150 + 141 + 1500], 4);
  EXPECT_EQ(here[150 + 141 + 2143], 5);  // 7 x 2143 / 3000 = 5.0003
}

}  // namespace
}  // namespace dorv::skin

#include "skin/progress_metrics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <thread>

#include "extended_oracle.h"
#include "skin/extended_arithmetic.h"

namespace dorv::skin {
namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
// 53-bit precision, round to nearest: what Windows gives a new thread.
constexpr std::uint16_t kDoublePrecision = 0x027F;

struct TFillCase {
  std::int32_t Min, Max, Value, Width;
  std::int64_t Expected;
};

// Exact widths; the integer quotient (Value - Min) x Width div D differs where noted.
const TFillCase kFillCases[] = {
    {0, 9, 7, 324, 251},   // integer quotient 252: 7/9 rounds below, the product to 251.99..
    {0, 100, 1, 522, 5},   // main window, first step: the left cap cut to 5 columns
    {0, 100, 2, 522, 10},  // main window: the first full three-part fill
    {0, 3, 1, 522, 174},
    {0, 7, 3, 522, 223},
    {0, 100, 100, 522, 522},
    {0, 100, 0, 522, 0},
    {5, 5, 5, 200, 0},         // empty range: D = 1
    {0, 0, 3, 200, 600},       // empty range with a value beyond it: D = 1, no upper limit
    {10, 20, 5, 100, 0},       // negative width becomes 0
    {100, -100, 200, 100, 0},  // inverted range: 100 / -200 x 100 = -50 -> 0
    {-100, 100, 200, 100, 150},
    {0, 9, 7, -324, 0},  // negative bar width
    {kMin32, kMax32, kMax32, 1000, 1000},
    {kMin32, kMax32, 0, 1000, 500},
    {kMin32, kMin32 + 1, kMax32, kMax32, std::int64_t{0xFFFFFFFF} * kMax32},
};

TEST(ProgressFillWidth, ExactWidthsOfTheTable) {
  for (const auto& c : kFillCases) {
    EXPECT_EQ(ProgressFillWidth(c.Min, c.Max, c.Value, c.Width), c.Expected)
        << c.Min << " " << c.Max << " " << c.Value << " " << c.Width;
  }
}

// Every width for ranges up to 120 and bars up to 700, and a spread of large operands, against
// the integer model of extended rounding; the integer quotient differs in some of them.
TEST(ProgressFillWidth, AgreesWithTheExactModelOfExtendedRounding) {
  int integerQuotientDiffers = 0;
  for (std::int32_t max = 1; max <= 120; ++max) {
    for (std::int32_t value = 0; value <= max; ++value) {
      for (std::int32_t width = 1; width <= 700; ++width) {
        const std::int64_t expected = test::TruncQuotientTimes(value, max, width);
        ASSERT_EQ(ProgressFillWidth(0, max, value, width), expected)
            << max << " " << value << " " << width;
        if (expected != std::int64_t{value} * width / max) ++integerQuotientDiffers;
      }
    }
  }
  EXPECT_GT(integerQuotientDiffers, 0);
  std::uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  for (int i = 0; i < 200000; ++i) {
    const auto min = static_cast<std::int32_t>(next());
    const auto max = static_cast<std::int32_t>(next());
    const auto value = static_cast<std::int32_t>(next());
    const auto width = static_cast<std::int32_t>(next() >> (next() % 31));
    std::int64_t d = std::int64_t{max} - min;
    if (d == 0) d = 1;
    const std::int64_t expected =
        std::max<std::int64_t>(test::TruncQuotientTimes(std::int64_t{value} - min, d, width), 0);
    ASSERT_EQ(ProgressFillWidth(min, max, value, width), expected)
        << min << " " << max << " " << value << " " << width;
  }
}

// The reason for the precision scope: at 53-bit precision 7/9 rounds above 7/9 and the product
// to exactly 252.
TEST(ProgressFillWidth, SameWidthWhateverTheCallersPrecisionControl) {
  const std::uint16_t saved = TExtendedPrecisionScope::ControlWord();
  TExtendedPrecisionScope::SetControlWord(kDoublePrecision);
  const long double atDoublePrecision = Settle(Settle(Extended(7) / Extended(9)) * Extended(324));
  const std::int64_t width = ProgressFillWidth(0, 9, 7, 324);
  const std::uint16_t after = TExtendedPrecisionScope::ControlWord();
  TExtendedPrecisionScope::SetControlWord(saved);
  EXPECT_EQ(TruncExtended(atDoublePrecision), 252);
  EXPECT_EQ(width, 251);
  EXPECT_EQ(after, kDoublePrecision);
}

TEST(ProgressFillWidth, SameWidthOnANewThread) {
  std::int64_t width = 0;
  std::uint16_t word = 0;
  std::thread([&] {
    word = TExtendedPrecisionScope::ControlWord();
    width = ProgressFillWidth(0, 9, 7, 324);
  }).join();
  EXPECT_EQ(width, 251) << "thread control word " << std::hex << word;
}

TEST(ProgressFillDrawWidth, StopsAtTheBarsEdge) {
  EXPECT_EQ(ProgressFillDrawWidth(0, 522), 0);
  EXPECT_EQ(ProgressFillDrawWidth(251, 324), 251);
  EXPECT_EQ(ProgressFillDrawWidth(522, 522), 522);
  EXPECT_EQ(ProgressFillDrawWidth(std::int64_t{0xFFFFFFFF} * kMax32, 522), 522);
  EXPECT_EQ(ProgressFillDrawWidth(40, -5), 0);
}

TEST(ProgressValues, SettersClampAsTheirRulesSay) {
  TProgressValues v;
  EXPECT_EQ(v.MinValue(), 0);
  EXPECT_EQ(v.MaxValue(), 100);
  EXPECT_EQ(v.Value(), 50);
  EXPECT_TRUE(v.SetValue(150));
  EXPECT_EQ(v.Value(), 100);
  EXPECT_FALSE(v.SetValue(100));
  EXPECT_TRUE(v.SetValue(-3));
  EXPECT_EQ(v.Value(), 0);
  EXPECT_TRUE(v.SetValue(50));
  v.SetMaxValue(40);
  EXPECT_EQ(v.Value(), 40);
  v.SetMinValue(45);  // above the value: raised, Max not checked
  EXPECT_EQ(v.Value(), 45);
  EXPECT_EQ(v.MaxValue(), 40);
  // Max below Min: Max wins for values above it, Min for values below.
  EXPECT_TRUE(v.SetValue(41));
  EXPECT_EQ(v.Value(), 40);
  EXPECT_TRUE(v.SetValue(kMin32));
  EXPECT_EQ(v.Value(), 45);
  EXPECT_TRUE(v.SetValue(std::int64_t{kMax32} + 1));
  EXPECT_EQ(v.Value(), 40);
}

TEST(ProgressValueAt, RoundsTiesToEvenAndLimits) {
  // Bar 66 wide: track 1..65, a span of 64, so the quotients of the ties are exact.
  const TRect track = ProgressTrackRect(66, 17);
  struct TCase {
    std::int32_t X, Offset, Min, Max, Expected;
  };
  const TCase cases[] = {
      {1, 0, 0, 32, 0},
      {65, 0, 0, 32, 32},
      {33, 0, 0, 32, 16},
      {3, 0, 0, 32, 1},
      {2, 0, 0, 32, 0},    // 0.5 -> 0 (even)
      {4, 0, 0, 32, 2},    // 1.5 -> 2
      {6, 0, 0, 32, 2},    // 2.5 -> 2
      {8, 0, 0, 32, 4},    // 3.5 -> 4
      {12, 10, 0, 32, 0},  // the grab offset: (12 - 1 - 10) / 64 x 32 = 0.5
      {2, 0, -7, 25, -6},  // 0.5 - 7 = -6.5 -> -6
      {4, 0, -7, 25, -6},  // 1.5 - 7 = -5.5 -> -6
      {-500, 0, 0, 32, 0},
      {900, 0, 0, 32, 32},
      {33, 0, -100, 100, 0},
      {33, 0, 100, 0, 100},  // inverted: at most 0, then at least 100
      {kMax32, kMin32, kMin32, kMax32, kMax32},
      {kMin32, kMax32, kMin32, kMax32, kMin32},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressValueAt(c.X, track, c.Offset, c.Min, c.Max), c.Expected)
        << c.X << " " << c.Offset << " " << c.Min << " " << c.Max;
  }
  // 3/100 and 2/3 are inexact: the division, then the product, rounded before the sum.
  EXPECT_EQ(ProgressValueAt(4, ProgressTrackRect(102, 17), 0, 0, 100), 3);
  EXPECT_EQ(ProgressValueAt(3, ProgressTrackRect(5, 17), 0, 0, 3), 2);
  // No track yet (before the first paint) or a bar narrower than 2: Min.
  EXPECT_EQ(ProgressValueAt(40, TRect{}, 0, 7, 100), 7);
  EXPECT_EQ(ProgressValueAt(40, ProgressTrackRect(1, 17), 0, 7, 100), 7);
}

TEST(ProgressPagingPosition, QuotientRoundedToDoubleProductInExtended) {
  // q = (150 - 20) / 100 = 1.3 as a double (above 1.3): 10 x q = 13.000000000000000444 -> 13.
  EXPECT_EQ(ProgressPagingPosition(0, 100, 10, 150, 20), 13);
  // q = 1/3 as a double (below 1/3): 3 x q = 0.99999999999999994449 in extended -> 0.
  EXPECT_EQ(ProgressPagingPosition(0, 3, 3, 21, 20), 0);
  EXPECT_EQ(ProgressPagingPosition(0, 100, 50, 150, 0), 75);
  EXPECT_EQ(ProgressPagingPosition(-50, 50, 0, 150, 50), 50);
  EXPECT_EQ(ProgressPagingPosition(7, 7, 7, 150, 10), 0);    // empty range counts as 1
  EXPECT_EQ(ProgressPagingPosition(0, 0, 5, 150, 10), 700);  // value beyond an empty range
  const std::int64_t far = ProgressPagingPosition(kMin32, kMin32 + 1, kMax32, kMax32, 0);
  EXPECT_GT(far, std::int64_t{kMax32});
}

TEST(ProgressTrackPress, DirectionFixedByTheFirstPress) {
  TProgressTrackPress first = ProgressTrackPress({}, 80, 40, 60, 30);
  EXPECT_TRUE(first.State.Paging);
  EXPECT_TRUE(first.State.DirInc);
  EXPECT_FALSE(first.End);
  EXPECT_EQ(first.NewValue, 60);
  // Replayed at the same place after the value moved past it: the other side ends the press.
  TProgressTrackPress later = ProgressTrackPress(first.State, 80, 90, 60, 60);
  EXPECT_TRUE(later.End);
  EXPECT_FALSE(later.State.Paging);
  EXPECT_FALSE(later.NewValue.has_value());
  // Same side, value already there: nothing to set.
  TProgressTrackPress same = ProgressTrackPress(first.State, 80, 40, 60, 60);
  EXPECT_FALSE(same.End);
  EXPECT_FALSE(same.NewValue.has_value());
  // Left of p on a negative range sets negative values too.
  TProgressTrackPress left = ProgressTrackPress({}, 5, 40, -80, -20);
  EXPECT_FALSE(left.State.DirInc);
  EXPECT_EQ(left.NewValue, -80);
}

TEST(ProgressThumbRect, RightEdgeAtTheFillsEndKeptInside) {
  struct TCase {
    std::int64_t X;
    std::int32_t Offset;
    bool Keep;
    TRect Expected;
  };
  // Bar 150 x 17, thumb 12 x 9.
  const TCase cases[] = {
      {75, 0, true, {63, 4, 75, 13}},
      {75, 4, true, {67, 4, 79, 13}},
      {5, 0, true, {0, 4, 12, 13}},
      {5, 0, false, {-7, 4, 5, 13}},
      {150, 6, true, {138, 4, 150, 13}},
      {150, 6, false, {144, 4, 156, 13}},
      {-40, 0, true, {0, 4, 12, 13}},
      {std::int64_t{1} << 40, 0, true, {138, 4, 150, 13}},
      {std::int64_t{1} << 40, 0, false, {kMax32, 4, kMax32, 13}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressThumbRect(c.X, c.Offset, 150, 17, 12, 9, c.Keep), c.Expected) << c.X;
  }
  // A thumb wider than the bar: moved to 0, then its right edge to the bar's width.
  EXPECT_EQ(ProgressThumbRect(10, 0, 30, 17, 40, 9, true), (TRect{-10, 4, 30, 13}));
  EXPECT_EQ(ProgressThumbX(0, 100, 50, 150), 75);
  EXPECT_EQ(ProgressThumbX(10, 20, 5, 100), -50);  // kept negative, unlike the fill
  EXPECT_EQ(ProgressThumbX(4, 4, 4, 100), 0);      // empty range
}

TEST(ProgressGeometry, TrackCaptionAndPictureRows) {
  EXPECT_EQ(ProgressTrackRect(150, 17), (TRect{1, 1, 149, 16}));
  EXPECT_EQ(ProgressPictureTop(17, 13), 2);
  EXPECT_EQ(ProgressPictureTop(17, 10), 3);
  EXPECT_EQ(ProgressPictureTop(10, 13), -1);  // toward zero
  EXPECT_EQ(ProgressPictureTop(10, 15), -2);
  EXPECT_EQ(ProgressCaptionRect(522, 17, 3, -2), (TRect{3, -2, 525, 15}));
}

TEST(ProgressKeyTarget, KeysOfTheSlider) {
  struct TCase {
    TProgressKey Key;
    std::int32_t Value;
    std::int64_t Expected;
  };
  const TCase cases[] = {
      {TProgressKey::kEnd, 5, 10},     {TProgressKey::kHome, 5, -10},
      {TProgressKey::kLeft, 5, 4},     {TProgressKey::kDown, -10, -10},
      {TProgressKey::kSubtract, 5, 4}, {TProgressKey::kUp, 10, 10},
      {TProgressKey::kRight, 5, 6},    {TProgressKey::kAdd, 9, 10},
      {TProgressKey::kPageUp, 10, 11}, {TProgressKey::kPageDown, -10, -11},
      {TProgressKey::kOther, 5, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressKeyTarget(c.Key, c.Value, -10, 10), c.Expected) << c.Value;
  }
  // Page Up at the 32-bit limit does not wrap; Value's clamp brings it back.
  EXPECT_EQ(ProgressKeyTarget(TProgressKey::kPageUp, kMax32, 0, kMax32), std::int64_t{kMax32} + 1);
  EXPECT_EQ(ClampProgressValue(std::int64_t{kMax32} + 1, 0, kMax32), kMax32);
}

}  // namespace
}  // namespace dorv::skin

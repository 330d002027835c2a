/*
 * Computes the scroll bar's limits and layout. ScrollArrowLayout sets the arrows and the track.
 * ScrollThumbLayout then sizes the thumb from the range and places its centre between Offset1 and
 * Offset2. ScrollDragPosition maps a dragged offset back to a position over the same span. Integer
 * sums run in 64 bits and saturate back to 32, while fractions pass through double.
 */
#include "skin/scroll_bar_metrics.h"

#include <algorithm>

#include "skin/extended_arithmetic.h"

namespace dorv::skin {
namespace {

// Numerator / Denominator (Denominator > 0, both within 2^62) rounded to nearest, ties to even.
std::int64_t RoundQuotient(std::int64_t Numerator, std::int64_t Denominator) {
  std::int64_t q = Numerator / Denominator;
  std::int64_t r = Numerator % Denominator;
  // Truncating division is turned into floor division so the remainder lies in [0, Denominator).
  // Example: -7 / 2 gives q -3, r -1, adjusted to q -4, r 1; twice r equals 2 and q is even, so
  // -3.5 rounds to -4.
  if (r < 0) {
    r += Denominator;
    --q;
  }
  const std::int64_t twice = 2 * r;
  if (twice > Denominator || (twice == Denominator && (q & 1) != 0)) ++q;
  return q;
}

// A quotient held in a double, as the bar keeps its fractions.
double DoubleQuotient(std::int64_t Numerator, std::int64_t Denominator) {
  TExtendedPrecisionScope scope;
  return Settle(static_cast<double>(Settle(Extended(Numerator) / Extended(Denominator))));
}

// Round(Span x F) with F in [0, 1], the product in extended precision.
std::int64_t RoundScaled(std::int64_t Span, double F) {
  TExtendedPrecisionScope scope;
  return RoundExtended(Settle(Extended(Span) * static_cast<long double>(F)));
}

}  // namespace

std::int32_t ScrollLimitPosition(std::int64_t V, std::int32_t Min, std::int32_t Max,
                                 std::int32_t PageSize) {
  // A page makes the last reachable position Max - PageSize + 1: Min 0, Max 100 and PageSize 10
  // limit positions to 0..91.
  const std::int64_t upper = PageSize != 0 ? std::int64_t{Max} - PageSize + 1 : Max;
  if (V < Min) V = Min;
  if (V > upper) V = upper;
  return raster::SaturateToInt32(V);
}

std::int32_t ScrollPositionForMax(std::int32_t NewMax, std::int32_t Min, std::int32_t PageSize,
                                  std::int32_t Position) {
  if (PageSize == 0) return std::min(Position, NewMax);
  const std::int64_t room = std::int64_t{NewMax} - Min;
  // Example: Min 0, PageSize 10, Position 95 and NewMax 100 give room 100 < 105, so the position
  // becomes 91.
  if (room >= std::int64_t{PageSize} + Position) return Position;
  return raster::SaturateToInt32(std::max<std::int64_t>(room - PageSize + 1, Min));
}

bool ScrollPageSizeFits(std::int32_t V, std::int32_t Min, std::int32_t Max, std::int32_t Position) {
  return std::int64_t{Max} - Min + 1 >= std::int64_t{V} + Position;
}

void ScrollArrowLayout(TScrollBarKind Kind, std::int32_t Width, std::int32_t Height,
                       std::int32_t ArrowLength, std::int32_t ArrowThickness,
                       TScrollBarLayout& Layout) {
  if (Kind == TScrollBarKind::sbVertical) {
    Layout.Parts[2] = {0, 0, Width, ArrowLength};
    Layout.Parts[1] = {0, Height - ArrowLength, Width, Height};
    Layout.Track = {0, ArrowLength, Width, Height - ArrowLength};
  } else {
    Layout.Parts[2] = {0, 0, ArrowLength, ArrowThickness};
    Layout.Parts[1] = {Width - ArrowLength, 0, Width, Height};
    Layout.Track = {ArrowLength, 0, Width - ArrowLength, Height};
  }
}

std::int32_t ScrollThumbLength(std::int32_t TrackLength, const TScrollRange& Range) {
  if (Range.PageSize == 0) return kScrollMinThumb;
  const std::int64_t count = std::int64_t{Range.Max} - Range.Min + 1;
  // A count of 0 or less makes the thumb fill the track. Example: track 200, PageSize 10 and range
  // 0..99 give Round(2000 / 100) = 20, which is raised to 21.
  const std::int64_t length =
      count > 0 ? RoundQuotient(std::int64_t{TrackLength} * Range.PageSize, count) : TrackLength;
  return raster::SaturateToInt32(std::max<std::int64_t>(length, kScrollMinThumb));
}

double ScrollThumbFraction(TScrollBarKind Kind, const TScrollRange& Range) {
  const std::int64_t along = std::int64_t{Range.Position} - Range.Min;
  std::int64_t span;
  if (Range.PageSize == 0) {
    span = std::int64_t{Range.Max} - Range.Min;
    if (span == 0) return 0;
  } else {
    span = std::int64_t{Range.Max} - Range.PageSize + 1 - Range.Min;
    // With a page at least as large as the range the thumb cannot move, so vertical bars show it
    // at the start and horizontal ones at the end.
    if (span < 1) return Kind == TScrollBarKind::sbVertical ? 0 : 1;
  }
  return std::clamp(DoubleQuotient(along, span), 0.0, 1.0);
}

void ScrollThumbLayout(TScrollBarKind Kind, const TScrollRange& Range, TScrollBarLayout& Layout) {
  const bool vertical = Kind == TScrollBarKind::sbVertical;
  const std::int32_t start = vertical ? Layout.Track.Top : Layout.Track.Left;
  const std::int32_t end = vertical ? Layout.Track.Bottom : Layout.Track.Right;
  Layout.ThumbLength = ScrollThumbLength(raster::SaturateToInt32(std::int64_t{end} - start), Range);
  // Offset1 and Offset2 lie half a thumb in from the track's ends, so a thumb centred between them
  // stays inside the track while it fits the track.
  const std::int32_t half = Layout.ThumbLength / 2;
  Layout.Offset1 = raster::SaturateToInt32(std::int64_t{start} + half);
  Layout.Offset2 = raster::SaturateToInt32(std::int64_t{end} - half);
  Layout.BOffset = raster::SaturateToInt32(
      RoundScaled(std::int64_t{Layout.Offset2} - Layout.Offset1, ScrollThumbFraction(Kind, Range)));
  const std::int64_t centre = std::int64_t{Layout.Offset1} + Layout.BOffset;
  const std::int32_t from = raster::SaturateToInt32(centre - half);
  const std::int32_t to = raster::SaturateToInt32(centre + half);
  Layout.Parts[0] = vertical ? TRect{Layout.Track.Left, from, Layout.Track.Right, to}
                             : TRect{from, Layout.Track.Top, to, Layout.Track.Bottom};
}

std::int32_t ScrollDragPosition(std::int32_t Moved, std::int32_t OldBOffset, std::int32_t Offset1,
                                std::int32_t Offset2, const TScrollRange& Range) {
  const std::int64_t span = std::int64_t{Offset2} - Offset1;
  double r = 0;
  // Moved is added to the thumb's previous offset, so the fraction follows where the drag leaves
  // the centre, clamped to the ends of the way.
  if (span > 0) r = std::clamp(DoubleQuotient(std::int64_t{Moved} + OldBOffset, span), 0.0, 1.0);
  const std::int64_t values = Range.PageSize != 0
                                  ? std::int64_t{Range.Max} - Range.Min - Range.PageSize + 1
                                  : std::int64_t{Range.Max} - Range.Min;
  // Example: Offset1 10, Offset2 110, OldBOffset 20 and Moved 30 give r 0.5; range 0..100 with
  // PageSize 11 gives values 90, so the position is 45.
  return raster::SaturateToInt32(RoundScaled(values, r) + Range.Min);
}

}  // namespace dorv::skin

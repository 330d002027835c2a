#pragma once
// The arithmetic of the skin scroll bar: position limits, the layout of arrows, track and thumb,
// and the position a thumb drag asks for. Sums and differences of the 32-bit range are taken in
// 64 bits, and every quotient has a defined answer for an empty or inverted range.

#include <cstdint>

#include "raster/geometry.h"

namespace dorv::skin {

using raster::TRect;

enum class TScrollBarKind : std::uint8_t { sbHorizontal, sbVertical };

// The shortest thumb.
constexpr std::int32_t kScrollMinThumb = 21;

// V limited below by Min, then above by Max - PageSize + 1 with a page or Max without one (the
// upper limit wins where the two cross).
std::int32_t ScrollLimitPosition(std::int64_t V, std::int32_t Min, std::int32_t Max,
                                 std::int32_t PageSize);

// The position after Max := NewMax: with a page, when NewMax - Min < PageSize + Position it
// becomes NewMax - Min - PageSize + 1 and then at least Min; without one, at most NewMax.
std::int32_t ScrollPositionForMax(std::int32_t NewMax, std::int32_t Min, std::int32_t PageSize,
                                  std::int32_t Position);

// Whether PageSize := V is accepted: Max - Min + 1 >= V + Position.
bool ScrollPageSizeFits(std::int32_t V, std::int32_t Min, std::int32_t Max, std::int32_t Position);

struct TScrollRange {
  std::int32_t Min = 0;
  std::int32_t Max = 100;
  std::int32_t Position = 0;
  std::int32_t PageSize = 0;
};

struct TScrollBarLayout {
  // Part 0 the thumb, part 1 the right or down arrow, part 2 the left or up arrow.
  TRect Parts[3];
  TRect Track;
  std::int32_t ThumbLength = kScrollMinThumb;
  // Thumb centre: Offset1 + BOffset, between Offset1 and Offset2.
  std::int32_t Offset1 = 0;
  std::int32_t Offset2 = 0;
  std::int32_t BOffset = 0;
};

// Arrow rectangles from the arrow's size along the bar (ArrowLength: the up arrow's height or the
// left arrow's width; ArrowThickness: the left arrow's height for a horizontal bar), the track
// between them.
void ScrollArrowLayout(TScrollBarKind Kind, std::int32_t Width, std::int32_t Height,
                       std::int32_t ArrowLength, std::int32_t ArrowThickness,
                       TScrollBarLayout& Layout);

// Thumb length L: 21 without a page, else Round(track length x PageSize / (Max - Min + 1)) and at
// least 21 (the whole track when the range holds no position).
std::int32_t ScrollThumbLength(std::int32_t TrackLength, const TScrollRange& Range);

// The thumb's fraction f of the way, in double precision: (Position - Min) / (Max - Min) without a
// page (0 for Min = Max); with one (Position - Min) / (Max - PageSize + 1 - Min), and when that
// denominator is below 1, 0 for a vertical bar and 1 for a horizontal one. Limited to [0, 1].
double ScrollThumbFraction(TScrollBarKind Kind, const TScrollRange& Range);

// Thumb length, Offset1, Offset2, BOffset = Round((Offset2 - Offset1) x f) and the thumb's
// rectangle across the track's full thickness, over the track set by ScrollArrowLayout.
void ScrollThumbLayout(TScrollBarKind Kind, const TScrollRange& Range, TScrollBarLayout& Layout);

// The position a drag asks for: r = (Moved + OldBOffset) / (Offset2 - Offset1), 0 when that span
// is not positive, limited to [0, 1]; Round((Max - Min - PageSize + 1) x r) + Min with a page,
// Round((Max - Min) x r) + Min without one. Saturates at the 32-bit range.
std::int32_t ScrollDragPosition(std::int32_t Moved, std::int32_t OldBOffset, std::int32_t Offset1,
                                std::int32_t Offset2, const TScrollRange& Range);

}  // namespace dorv::skin

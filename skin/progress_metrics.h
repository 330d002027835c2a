#pragma once
// The arithmetic of the progress bar and its slider thumb: the value rules, the fill width in
// extended precision, the thumb and track rectangles, the value under the pointer and the paging
// position of a press on the track.

#include <cstdint>
#include <optional>

#include "raster/geometry.h"

namespace dorv::skin {

using raster::TRect;

// A narrower bar draws nothing over its background.
constexpr std::int32_t kProgressMinDrawWidth = 30;
// DT_CENTER | DT_VCENTER | DT_SINGLELINE.
constexpr std::uint32_t kProgressCaptionFlags = 0x25;

// Above Max gives Max, otherwise below Min gives Min (so Max wins when Max < Min).
std::int32_t ClampProgressValue(std::int64_t V, std::int32_t Min, std::int32_t Max);

// MinValue, MaxValue and Value with the rules of their setters. Neither limit is checked against
// the other.
class TProgressValues {
 public:
  std::int32_t MinValue() const { return FMinValue; }
  std::int32_t MaxValue() const { return FMaxValue; }
  std::int32_t Value() const { return FValue; }

  // Clamped; returns whether the value changed (the bar then repaints and notifies).
  bool SetValue(std::int64_t V);
  // Stores V and raises a value below it to it, without notification.
  void SetMinValue(std::int32_t V);
  // Stores V and lowers a value above it to it, without notification.
  void SetMaxValue(std::int32_t V);

 private:
  std::int32_t FMinValue = 0;
  std::int32_t FMaxValue = 100;
  std::int32_t FValue = 50;
};

// (Value - Min) / D x BarWidth in extended precision, the quotient and the product each rounded
// to the 64-bit mantissa, truncated toward zero; D = Max - Min, or 1 for an empty range. A
// negative width gives 0; there is no upper limit (0, 9, 7 and 324 give 251).
std::int64_t ProgressFillWidth(std::int32_t MinValue, std::int32_t MaxValue, std::int32_t Value,
                               std::int32_t BarWidth);

// The width the fill picture is built at: beyond the bar nothing shows, and the formula can reach
// 2^63 when the value lies outside an inverted range, so the fill stops at the bar's edge.
std::int32_t ProgressFillDrawWidth(std::int64_t FillWidth, std::int32_t BarWidth);

// The x of the thumb's right edge before its offset: the fill formula, negative values kept. An
// empty range counts as D = 1, as for the fill.
std::int64_t ProgressThumbX(std::int32_t MinValue, std::int32_t MaxValue, std::int32_t Value,
                            std::int32_t BarWidth);

// The client rectangle shrunk by 1 on every side.
constexpr TRect ProgressTrackRect(std::int32_t BarWidth, std::int32_t BarHeight) {
  return TRect{1, 1, BarWidth - 1, BarHeight - 1};
}

// Top of a picture centred vertically in the bar (track, fill).
constexpr std::int32_t ProgressPictureTop(std::int32_t BarHeight, std::int32_t PictureHeight) {
  return static_cast<std::int32_t>((std::int64_t{BarHeight} - PictureHeight) / 2);
}

// The bar's rectangle moved by the caption's offsets.
constexpr TRect ProgressCaptionRect(std::int32_t BarWidth, std::int32_t BarHeight,
                                    std::int32_t OffsetX, std::int32_t OffsetY) {
  return raster::OffsetRect(TRect{0, 0, BarWidth, BarHeight}, OffsetX, OffsetY);
}

// Right edge at ThumbX + Offset, vertically centred; KeepInside (AlwaysShow, or the hot picture
// showing) moves it right to 0 and then left to the bar's width. Coordinates saturate at the
// 32-bit range.
TRect ProgressThumbRect(std::int64_t ThumbX, std::int32_t Offset, std::int32_t BarWidth,
                        std::int32_t BarHeight, std::uint16_t ThumbWidth, std::uint16_t ThumbHeight,
                        bool KeepInside);

// (X - TrackRct.Left - ThumbCenterOffsetX) / (TrackRct.Right - TrackRct.Left) x (Max - Min) + Min
// in extended precision in that order, rounded to nearest with ties to even, then at most Max and
// at least Min. A track without width gives Min.
std::int32_t ProgressValueAt(std::int32_t X, const TRect& TrackRct, std::int32_t ThumbCenterOffsetX,
                             std::int32_t MinValue, std::int32_t MaxValue);

// p of a press on the track: (Value - Min) x q truncated toward zero, q = (BarWidth - ThumbWidth)
// / (Max - Min) rounded to double, the product in extended precision. An empty range counts as 1.
std::int64_t ProgressPagingPosition(std::int32_t MinValue, std::int32_t MaxValue,
                                    std::int32_t Value, std::int32_t BarWidth,
                                    std::uint16_t ThumbWidth);

// A press (or a replayed one) on the track while the thumb is visible.
struct TProgressPaging {
  bool Paging = false;
  bool DirInc = false;
};
struct TProgressTrackPress {
  TProgressPaging State;
  // The press lies on the other side of the thumb: end it as a release would.
  bool End = false;
  std::optional<std::int32_t> NewValue;
};
// The first press fixes the direction (at or right of p); presses on that side move the value
// to ValueAtX.
TProgressTrackPress ProgressTrackPress(TProgressPaging State, std::int32_t X,
                                       std::int64_t PagingPosition, std::int32_t ValueAtX,
                                       std::int32_t Value);

enum class TProgressKey {
  kOther,
  kEnd,
  kHome,
  kLeft,
  kDown,
  kSubtract,
  kUp,
  kRight,
  kAdd,
  kPageUp,
  kPageDown
};
// The value a key asks for, before Value's clamping.
std::int64_t ProgressKeyTarget(TProgressKey Key, std::int32_t Value, std::int32_t MinValue,
                               std::int32_t MaxValue);

}  // namespace dorv::skin

/*
 * Implements the progress bar's value rules and geometry. The fill width and the thumb x share one
 * scaled-and-truncated formula. The value under the pointer is its inverse with rounding. The
 * paging position, together with ProgressTrackPress, decides whether a press on the track keeps
 * paging. Each extended-precision computation opens a precision scope and settles its intermediate
 * results.
 */
#include "skin/progress_metrics.h"

#include <algorithm>

#include "skin/extended_arithmetic.h"

namespace dorv::skin {

namespace {

// |Value - Min| < 2^32, |D| >= 1 and |BarWidth| <= 2^31, so the product stays below 2^63.
std::int64_t ScaledTrunc(std::int32_t MinValue, std::int32_t MaxValue, std::int32_t Value,
                         std::int32_t BarWidth) {
  std::int64_t d = std::int64_t{MaxValue} - MinValue;
  // An empty range divides by 1 instead: with Min = Max = 5 and Value 7 the fill becomes 2 x
  // BarWidth.
  if (d == 0) d = 1;
  TExtendedPrecisionScope scope;
  const long double quotient = Settle(Extended(std::int64_t{Value} - MinValue) / Extended(d));
  return TruncExtended(Settle(quotient * Extended(BarWidth)));
}

}  // namespace

std::int32_t ClampProgressValue(std::int64_t V, std::int32_t Min, std::int32_t Max) {
  // Max is tested first, so for an inverted range (Min 10, Max 0) a value of 5 gives 0.
  if (V > Max) return Max;
  if (V < Min) return Min;
  return static_cast<std::int32_t>(V);
}

bool TProgressValues::SetValue(std::int64_t V) {
  const std::int32_t value = ClampProgressValue(V, FMinValue, FMaxValue);
  // Returning false lets the caller skip repainting and notifying when the clamp lands on the
  // current value.
  if (value == FValue) return false;
  FValue = value;
  return true;
}

void TProgressValues::SetMinValue(std::int32_t V) {
  // An inverted range is not refused here; a later SetValue then resolves it in favour of Max.
  FMinValue = V;
  if (FValue < V) FValue = V;
}

void TProgressValues::SetMaxValue(std::int32_t V) {
  FMaxValue = V;
  if (FValue > V) FValue = V;
}

std::int64_t ProgressFillWidth(std::int32_t MinValue, std::int32_t MaxValue, std::int32_t Value,
                               std::int32_t BarWidth) {
  return std::max<std::int64_t>(ScaledTrunc(MinValue, MaxValue, Value, BarWidth), 0);
}

std::int32_t ProgressFillDrawWidth(std::int64_t FillWidth, std::int32_t BarWidth) {
  // std::max keeps a negative BarWidth from giving clamp a high bound below its low bound, which
  // clamp does not allow.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(FillWidth, 0, std::max(BarWidth, 0)));
}

std::int64_t ProgressThumbX(std::int32_t MinValue, std::int32_t MaxValue, std::int32_t Value,
                            std::int32_t BarWidth) {
  return ScaledTrunc(MinValue, MaxValue, Value, BarWidth);
}

TRect ProgressThumbRect(std::int64_t ThumbX, std::int32_t Offset, std::int32_t BarWidth,
                        std::int32_t BarHeight, std::uint16_t ThumbWidth, std::uint16_t ThumbHeight,
                        bool KeepInside) {
  std::int64_t right = ThumbX + Offset;
  std::int64_t left = right - ThumbWidth;
  // The 64-bit difference keeps a thumb taller than the bar exact: BarHeight 10 and ThumbHeight 14
  // give top -2.
  const std::int64_t top = (std::int64_t{BarHeight} - ThumbHeight) / 2;
  if (KeepInside) {
    if (left < 0) {
      left = 0;
      right = ThumbWidth;
    }
    // This test runs after the left one, so a thumb wider than the bar ends flush with the right
    // edge: BarWidth 10 and ThumbWidth 14 give left -4, right 10.
    if (right > BarWidth) {
      right = BarWidth;
      left = std::int64_t{BarWidth} - ThumbWidth;
    }
  }
  return TRect{raster::SaturateToInt32(left), raster::SaturateToInt32(top),
               raster::SaturateToInt32(right), raster::SaturateToInt32(top + ThumbHeight)};
}

std::int32_t ProgressValueAt(std::int32_t X, const TRect& TrackRct, std::int32_t ThumbCenterOffsetX,
                             std::int32_t MinValue, std::int32_t MaxValue) {
  const std::int64_t span = std::int64_t{TrackRct.Right} - TrackRct.Left;
  if (span <= 0) return MinValue;
  std::int64_t v;
  {
    TExtendedPrecisionScope scope;
    const long double quotient =
        Settle(Extended(std::int64_t{X} - TrackRct.Left - ThumbCenterOffsetX) / Extended(span));
    const long double scaled =
        Settle(Settle(quotient * Extended(std::int64_t{MaxValue} - MinValue)) + Extended(MinValue));
    const std::int64_t low = std::min(MinValue, MaxValue);
    const std::int64_t high = std::max(MinValue, MaxValue);
    // Limiting to one beyond each end keeps the long double within int64 range before rounding,
    // and the clamps below still bring it to Min or Max.
    v = RoundExtended(LimitExtended(scaled, low - 1, high + 1));
  }
  v = std::min<std::int64_t>(v, MaxValue);
  v = std::max<std::int64_t>(v, MinValue);
  return static_cast<std::int32_t>(v);
}

std::int64_t ProgressPagingPosition(std::int32_t MinValue, std::int32_t MaxValue,
                                    std::int32_t Value, std::int32_t BarWidth,
                                    std::uint16_t ThumbWidth) {
  std::int64_t d = std::int64_t{MaxValue} - MinValue;
  if (d == 0) d = 1;
  TExtendedPrecisionScope scope;
  const double q =
      Settle(static_cast<double>(Extended(std::int64_t{BarWidth} - ThumbWidth) / Extended(d)));
  const long double p = Settle(Extended(std::int64_t{Value} - MinValue) * q);
  // Beyond 2^62 every 32-bit pointer position compares the same way.
  constexpr std::int64_t kLimit = std::int64_t{1} << 62;
  return TruncExtended(LimitExtended(p, -kLimit, kLimit));
}

TProgressTrackPress ProgressTrackPress(TProgressPaging State, std::int32_t X,
                                       std::int64_t PagingPosition, std::int32_t ValueAtX,
                                       std::int32_t Value) {
  TProgressTrackPress press{State, false, std::nullopt};
  const bool atOrRight = X >= PagingPosition;
  // Only the first press of a paging run fixes the direction. Example: with p 50, a first press at
  // X 60 pages rightward, and a later press at X 40 ends the run.
  if (!press.State.Paging) press.State = TProgressPaging{true, atOrRight};
  if (atOrRight == press.State.DirInc) {
    // An equal value leaves NewValue empty, so the caller does not set the value again.
    if (ValueAtX != Value) press.NewValue = ValueAtX;
  } else {
    press.End = true;
    press.State.Paging = false;
  }
  return press;
}

std::int64_t ProgressKeyTarget(TProgressKey Key, std::int32_t Value, std::int32_t MinValue,
                               std::int32_t MaxValue) {
  const std::int64_t v = Value;
  switch (Key) {
    case TProgressKey::kEnd:
      return MaxValue;
    case TProgressKey::kHome:
      return MinValue;
    case TProgressKey::kLeft:
    case TProgressKey::kDown:
    case TProgressKey::kSubtract:
      return v > MinValue ? v - 1 : v;
    case TProgressKey::kUp:
    case TProgressKey::kRight:
    case TProgressKey::kAdd:
      return v < MaxValue ? v + 1 : v;
    // Page keys step by one with no limit check; the value's own clamp settles them.
    case TProgressKey::kPageUp:
      return v + 1;
    case TProgressKey::kPageDown:
      return v - 1;
    case TProgressKey::kOther:
      break;
  }
  return v;
}

}  // namespace dorv::skin

// Fills, frames, lines and single pixels.
#include <algorithm>
#include <cstdlib>

#include "raster/bitmap32.h"
#include "raster/blend.h"

namespace dorv::raster {
namespace {

// The inclusive run A..B (either order) on line Line, as a rectangle clipped to Clip. Built
// in 64 bits: B + 1 does not exist in 32 bits for the last coordinate.
TRect ClipRun(std::int32_t A, std::int32_t B, std::int32_t Line, const TRect& Clip, bool Vertical) {
  if (B < A) std::swap(A, B);
  const std::int64_t end = std::int64_t{B} + 1;
  const std::int64_t next = std::int64_t{Line} + 1;
  return Vertical ? ClipWideRect({Line, A, next, end}, Clip)
                  : ClipWideRect({A, Line, end, next}, Clip);
}

}  // namespace

void TCustomBitmap32::FillRect(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2,
                               TColor32 Value) {
  // Callers pass rectangles inside the bitmap; anything outside is still never written.
  const TRect area = IntersectRect({X1, Y1, X2, Y2}, BoundsRect());
  if (area.IsEmpty()) return;
  for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
    std::fill(ScanLine(y) + area.Left, ScanLine(y) + area.Right, Value);
  }
  Changed(area);
}

void TCustomBitmap32::FillRectS(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2,
                                TColor32 Value) {
  const TRect area = IntersectRect({X1, Y1, X2, Y2}, FClipRect);
  if (area.IsEmpty()) return;
  FillRect(area.Left, area.Top, area.Right, area.Bottom, Value);
}

void TCustomBitmap32::FillRectT(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2,
                                TColor32 Value) {
  const std::uint32_t alpha = Value >> 24;
  if (alpha == 0) return;
  if (alpha == 255) {
    FillRect(X1, Y1, X2, Y2, Value);
    return;
  }
  const TRect area = IntersectRect({X1, Y1, X2, Y2}, BoundsRect());
  if (area.IsEmpty()) return;
  const auto width = static_cast<std::size_t>(area.Width());
  for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
    CombineRow(Value, ScanLine(y) + area.Left, width, alpha);
  }
  Changed(area);
}

void TCustomBitmap32::FillRectTS(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2,
                                 TColor32 Value) {
  const TRect area = IntersectRect({X1, Y1, X2, Y2}, FClipRect);
  if (area.IsEmpty()) return;
  FillRectT(area.Left, area.Top, area.Right, area.Bottom, Value);
}

void TCustomBitmap32::HorzLineS(std::int32_t X1, std::int32_t Y, std::int32_t X2, TColor32 Value) {
  const TRect run = ClipRun(X1, X2, Y, FClipRect, false);
  if (run.IsEmpty()) return;
  std::fill(ScanLine(Y) + run.Left, ScanLine(Y) + run.Right, Value);
}

void TCustomBitmap32::VertLineS(std::int32_t X, std::int32_t Y1, std::int32_t Y2, TColor32 Value) {
  const TRect run = ClipRun(Y1, Y2, X, FClipRect, true);
  for (std::int32_t y = run.Top; y < run.Bottom; ++y) ScanLine(y)[X] = Value;
}

void TCustomBitmap32::FrameRectS(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2,
                                 TColor32 Value) {
  const TRect rect{X1, Y1, X2, Y2};
  if (rect.IsEmpty() || IntersectRect(rect, FClipRect).IsEmpty()) return;
  const std::int32_t right = X2 - 1;
  HorzLineS(X1, Y1, right, Value);
  if (Y2 - 1 > Y1) HorzLineS(X1, Y2 - 1, right, Value);
  if (Y1 + 1 < Y2 - 1) {
    VertLineS(X1, Y1 + 1, Y2 - 2, Value);
    if (X1 < right) VertLineS(right, Y1 + 1, Y2 - 2, Value);
  }
  Changed(IntersectRect(rect, FClipRect));
}

void TCustomBitmap32::HorzLineTS(std::int32_t X1, std::int32_t Y, std::int32_t X2, TColor32 Value) {
  const TRect run = ClipRun(X1, X2, Y, FClipRect, false);
  if (run.IsEmpty()) return;
  // BlendPixel of one colour over a run: nothing at alpha 0, a copy at 255, else its weight.
  const std::uint32_t alpha = Value >> 24;
  if (alpha == 255) {
    std::fill(ScanLine(Y) + run.Left, ScanLine(Y) + run.Right, Value);
  } else {
    CombineRow(Value, ScanLine(Y) + run.Left, static_cast<std::size_t>(run.Width()), alpha);
  }
  Changed(run, kAreaInfoLine | 1u);
}

void TCustomBitmap32::VertLineTS(std::int32_t X, std::int32_t Y1, std::int32_t Y2, TColor32 Value) {
  const TRect run = ClipRun(Y1, Y2, X, FClipRect, true);
  if (run.IsEmpty()) return;
  for (std::int32_t y = run.Top; y < run.Bottom; ++y) {
    ScanLine(y)[X] = BlendPixel(Value, ScanLine(y)[X]);
  }
  Changed(run, kAreaInfoLine | 1u);
}

void TCustomBitmap32::SetPixelTS(std::int32_t X, std::int32_t Y, TColor32 Value) {
  if (X < FClipRect.Left || X >= FClipRect.Right || Y < FClipRect.Top || Y >= FClipRect.Bottom)
    return;
  ScanLine(Y)[X] = BlendPixel(Value, ScanLine(Y)[X]);
  Changed({X, Y, X + 1, Y + 1});
}

void TCustomBitmap32::LineAS(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2,
                             TColor32 Value, bool L) {
  if (X1 == X2) {
    if (Y2 > Y1) {
      VertLineTS(X1, Y1, Y2 - 1, Value);
    } else if (Y2 < Y1) {
      VertLineTS(X1, Y2 + 1, Y1, Value);
    }
  } else if (Y1 == Y2) {
    if (X2 > X1) {
      HorzLineTS(X1, Y1, X2 - 1, Value);
    } else {
      HorzLineTS(X2 + 1, Y1, X1, Value);
    }
  } else {
    DiagonalLineAS(X1, Y1, X2, Y2, Value, L);
    return;
  }
  if (L) SetPixelTS(X2, Y2, Value);
}

// Any other line, anti-aliased: at each step along the major axis the exact position on the
// minor axis is shared between its two neighbouring pixels by weight. Only the steps whose major
// coordinate lies inside ClipRect are walked, so a line of any length costs what it shows.
void TCustomBitmap32::DiagonalLineAS(std::int32_t X1, std::int32_t Y1, std::int32_t X2,
                                     std::int32_t Y2, TColor32 Value, bool L) {
  if (FClipRect.IsEmpty()) return;
  const std::int64_t dx = std::int64_t{X2} - X1;
  const std::int64_t dy = std::int64_t{Y2} - Y1;
  const bool steep = std::llabs(dy) > std::llabs(dx);
  const std::int64_t steps = steep ? std::llabs(dy) : std::llabs(dx);
  const std::int64_t major = steep ? (dy > 0 ? 1 : -1) : (dx > 0 ? 1 : -1);
  const std::int64_t minorDelta = steep ? dx : dy;
  const std::int64_t start = steep ? Y1 : X1;
  const std::int64_t minorStart = steep ? X1 : Y1;
  const std::uint32_t alpha = Value >> 24;
  const auto plot = [&](std::int64_t x, std::int64_t y, std::uint32_t weight) {
    const std::uint32_t a = (alpha * weight + 127) / 255;
    if (a == 0 || x < FClipRect.Left || x >= FClipRect.Right || y < FClipRect.Top ||
        y >= FClipRect.Bottom)
      return;
    SetPixelTS(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
               (Value & 0x00FFFFFFu) | (a << 24));
  };
  // Steps i with start + major·i inside the clip's span on the major axis.
  const std::int64_t clipLow = steep ? FClipRect.Top : FClipRect.Left;
  const std::int64_t clipHigh = (steep ? FClipRect.Bottom : FClipRect.Right) - 1;
  const std::int64_t last = L ? steps : steps - 1;
  const std::int64_t first =
      std::max<std::int64_t>(0, major > 0 ? clipLow - start : start - clipHigh);
  const std::int64_t final = std::min(last, major > 0 ? clipHigh - start : start - clipLow);
  // |minorDelta| and i are below 2^32, so their product fits 64 unsigned bits.
  const std::uint64_t slope = static_cast<std::uint64_t>(std::llabs(minorDelta));
  const auto span = static_cast<std::uint64_t>(steps);
  for (std::int64_t i = first; i <= final; ++i) {
    const std::uint64_t t = slope * static_cast<std::uint64_t>(i);
    const std::uint64_t q = t / span, r = t % span;
    // Floor of ±t / steps and what is left over towards the next pixel.
    std::int64_t whole = static_cast<std::int64_t>(q);
    std::uint64_t rest = r;
    if (minorDelta < 0) {
      whole = -whole - (r != 0 ? 1 : 0);
      rest = r != 0 ? span - r : 0;
    }
    const auto far = static_cast<std::uint32_t>(rest * 255 / span);
    const std::int64_t along = start + major * i;
    const std::int64_t across = minorStart + whole;
    if (steep) {
      plot(across, along, 255 - far);
      plot(across + 1, along, far);
    } else {
      plot(along, across, 255 - far);
      plot(along, across + 1, far);
    }
  }
}

}  // namespace dorv::raster

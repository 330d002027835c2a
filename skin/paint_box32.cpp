/*
 * The control keeps its picture in FBuffer. ResizeBuffer fits the buffer to the control's size
 * with FBufferOversize slack and forces a full repaint when the size changes. Invalidate only
 * marks the buffer stale. PaintWindow renders the buffer when it is stale, copies the invalid
 * rectangles (or the whole viewport) to the context's target, runs the overlay, and then resets
 * the invalid list and the full-repaint flag.
 */
#include "skin/paint_box32.h"

#include <algorithm>

namespace dorv::skin {

using raster::TRect;

TCustomPaintBox32_ml::TCustomPaintBox32_ml() {
  // The 192 by 192 default size goes through this class's own SetBounds.
  SetBounds(0, 0, 192, 192);
}

void TCustomPaintBox32_ml::SetBufferOversize(std::int32_t Value) {
  FBufferOversize = std::max(0, Value);
  ResizeBuffer();
}

void TCustomPaintBox32_ml::Invalidate() {
  FBufferValid = false;
  TWinControl::Invalidate();
}

void TCustomPaintBox32_ml::ForceFullInvalidate() {
  FForceFullRepaint = true;
  Invalidate();
}

void TCustomPaintBox32_ml::EraseBackground(ui::TPaintContext&) {}

void TCustomPaintBox32_ml::PaintWindow(ui::TPaintContext& Context) {
  // A control without a parent paints nothing, and its invalid state is kept.
  if (Parent() == nullptr) return;
  if (!FBufferValid) RenderBuffer();
  FBuffer.Lock();
  const auto copy = [&](const TRect& area) {
    // Each area is read in buffer coordinates and written shifted by the context origin.
    Context.Target.Draw(raster::OffsetRect(area, Context.Origin.X, Context.Origin.Y), area,
                        static_cast<const raster::TCustomBitmap32*>(&FBuffer));
  };
  if (FInvalidRects.empty()) {
    copy(GetViewportRect());
  } else {
    for (const TRect& area : FInvalidRects) copy(area);
  }
  FBuffer.Unlock();
  // The overlay runs after the buffer copy, so it paints on top of it.
  DoPaintGDIOverlay();
  FInvalidRects.clear();
  FForceFullRepaint = false;
}

void TCustomPaintBox32_ml::DoPaintGDIOverlay() {
  if (OnGDIOverlay) OnGDIOverlay(*this);
}

void TCustomPaintBox32_ml::SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
                                     std::int32_t AHeight) {
  // The clamped new size is compared before the base call changes Width and Height.
  const bool resized = std::max(0, AWidth) != Width() || std::max(0, AHeight) != Height();
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  // A moved window keeps its pixels: only a new size needs a new picture.
  if (resized) FBufferValid = false;
}

void TCustomPaintBox32_ml::Resized() {
  ResizeBuffer();
  FBufferValid = false;
  TWinControl::Resized();
}

void TCustomPaintBox32_ml::BoundsChanged() {
  TWinControl::BoundsChanged();
  ResizeBuffer();
}

void TCustomPaintBox32_ml::ResizeBuffer() {
  // With oversize 40 and a current extent of 100, a need of 120 grows the buffer to 160, a need of
  // 50 shrinks it to 50, and a need of 70 keeps 100. The result is never below 1.
  const auto fit = [this](std::int32_t current, std::int32_t needed) {
    std::int32_t extent = current;
    if (current < needed) {
      extent = needed + FBufferOversize;
    } else if (needed < current - FBufferOversize) {
      extent = needed;
    }
    return std::max(1, extent);
  };
  const std::int32_t oldWidth = FBuffer.Width();
  const std::int32_t oldHeight = FBuffer.Height();
  const std::int32_t width = fit(oldWidth, std::max(0, Width()));
  const std::int32_t height = fit(oldHeight, std::max(0, Height()));
  // An unchanged size returns early, so no full invalidate is triggered.
  if (width == oldWidth && height == oldHeight) return;
  FBuffer.Lock();
  FBuffer.SetSize(width, height);
  FBuffer.Unlock();
  BufferResized(oldWidth, oldHeight);
  ForceFullInvalidate();
}

void TCustomPaintBox32_ml::MouseEnter() {
  FMouseInControl = true;
  TWinControl::MouseEnter();
}

void TCustomPaintBox32_ml::MouseLeave() {
  FMouseInControl = false;
  TWinControl::MouseLeave();
}

void TCustomPaintBox32_ml::MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                                     std::int32_t Y) {
  if ((Options & pboAutoFocus) != 0 && CanFocus()) SetFocus();
  TWinControl::MouseDown(Button, Shift, X, Y);
}

std::uint32_t TCustomPaintBox32_ml::DialogCode() const {
  const std::uint32_t code = TWinControl::DialogCode();
  // pboWantArrowKeys sets or clears the arrow-key bit in the base class's dialog code.
  return (Options & pboWantArrowKeys) != 0 ? code | ui::kDlgcWantArrows
                                           : code & ~ui::kDlgcWantArrows;
}

}  // namespace dorv::skin

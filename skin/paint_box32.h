#pragma once
// The buffered paint box: a windowed control that keeps its picture in a bitmap of its own size
// and hands that buffer to the form when the form composes, rebuilding it only when invalid.

#include <cstdint>
#include <functional>
#include <vector>

#include "raster/bitmap32.h"
#include "ui/win_control.h"

namespace dorv::skin {

enum class TRepaintMode : std::uint8_t { rmFull, rmDirect, rmOptimizer };

enum TPaintBoxOption : std::uint8_t {
  pboWantArrowKeys = 1,
  pboAutoFocus = 2,
};
using TPaintBoxOptions = std::uint8_t;

class TCustomPaintBox32_ml : public ui::TWinControl {
 public:
  TCustomPaintBox32_ml();

  raster::TBitmap32& Buffer() { return FBuffer; }
  const raster::TBitmap32& Buffer() const { return FBuffer; }
  bool BufferValid() const { return FBufferValid; }
  std::int32_t BufferOversize() const { return FBufferOversize; }
  // Negative counts as 0; the buffer is fitted to the new slack at once.
  void SetBufferOversize(std::int32_t Value);
  TRepaintMode RepaintMode() const { return FRepaintMode; }
  void SetRepaintMode(TRepaintMode Value) { FRepaintMode = Value; }
  bool ForceFullRepaint() const { return FForceFullRepaint; }
  TPaintBoxOptions Options = 0;
  bool MouseInControl() const { return FMouseInControl; }
  ui::TNotifyEvent OnGDIOverlay;

  // Marks the buffer invalid and asks for a repaint.
  void Invalidate() override;
  virtual void ForceFullInvalidate();
  virtual raster::TRect GetViewportRect() const { return ClientRect(); }

  // Painting: the buffer (rebuilt when invalid) copied into the form's picture. The window's
  // background is never cleared before the copy.
  void EraseBackground(ui::TPaintContext& Context) override;
  void PaintWindow(ui::TPaintContext& Context) override;

  // A new size marks the buffer invalid; a move alone keeps it, as the platform keeps a moved
  // window's pixels (AutoInvalidate asks for the new background).
  void SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
                 std::int32_t AHeight) override;
  void Resized() override;
  void BoundsChanged() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                 std::int32_t Y) override;
  std::uint32_t DialogCode() const override;

 protected:
  // Fills the buffer with the current picture.
  virtual void RenderBuffer() { FBufferValid = true; }
  virtual void BufferResized(std::int32_t /*OldWidth*/, std::int32_t /*OldHeight*/) {}
  virtual void DoPaintGDIOverlay();
  // Fits the buffer to the control's size with the oversize slack.
  void ResizeBuffer();

  bool FBufferValid = false;

 private:
  raster::TBitmap32 FBuffer;
  std::int32_t FBufferOversize = 40;
  TRepaintMode FRepaintMode = TRepaintMode::rmFull;
  std::vector<raster::TRect> FInvalidRects;
  bool FForceFullRepaint = true;
  bool FMouseInControl = false;
};

}  // namespace dorv::skin

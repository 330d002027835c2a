#pragma once
// The base of every skin control: a buffered paint box whose buffer holds first what its parent
// shows behind it (or its colour), then the control's own picture (DrawSkin).
//
// Contract for a skin control: override DrawSkin, which receives the buffer already holding the
// background, and draw only there; call Invalidate whenever something that shows changes.

#include <cstdint>
#include <functional>

#include "raster/bitmap32.h"
#include "skin/paint_box32.h"

namespace dorv::skin {

using TMlBackgroundEvent =
    std::function<void(ui::TControl& Sender, raster::TBitmap32& Background, bool& Handled)>;
using TMlCustomDrawEvent = std::function<void(ui::TControl& Sender, raster::TBitmap32& ACanvas)>;

class TMlSkinCustomControl : public TCustomPaintBox32_ml {
 public:
  TMlSkinCustomControl();

  bool Transparent() const { return FTransparent; }
  // Shows at the next repaint.
  void SetTransparent(bool Value) { FTransparent = Value; }
  // Always repaints.
  void SetColor(raster::TColor Value) override;
  bool AutoInvalidate() const { return FAutoInvalidate; }
  void SetAutoInvalidate(bool Value) { FAutoInvalidate = Value; }
  bool EraseBackgroundEnabled() const { return FEraseBackground; }
  void SetEraseBackground(bool Value) { FEraseBackground = Value; }
  TMlBackgroundEvent OnBackgroundChanging;
  TMlCustomDrawEvent OnBackgroundChanged;

  // The finished picture a skin child copies its background from.
  virtual raster::TBitmap32& BackgroundPicture() { return Buffer(); }
  // Posts MSG_SKIN_REFRESH to every windowed child.
  void RefreshSubControl(bool Designing = false);

  void EraseBackground(ui::TPaintContext& Context) override;
  void Resized() override;
  void Moved() override;
  void EnabledChanged() override;
  void TextChanged() override;
  void ClientRectAdjusted() override;
  void HandleMessage(const ui::TMessage& Message) override;

 protected:
  void RenderBuffer() override;
  // What lies behind the control in its parent, R being the control's rectangle there.
  void CopyParentBackground(raster::TBitmap32& Target, const raster::TRect& R);
  // The control's own picture over the background.
  virtual void DrawSkin(raster::TBitmap32& /*Target*/) {}
  virtual void DoBackgroundChanging(raster::TBitmap32& Target, bool& Handled);
  virtual void DoBackgroundChanged(raster::TBitmap32& Target);

  std::int32_t FXOffset = 0;
  std::int32_t FYOffset = 0;

 private:
  bool FTransparent = true;
  bool FAutoInvalidate = false;
  bool FEraseBackground = false;
};

}  // namespace dorv::skin

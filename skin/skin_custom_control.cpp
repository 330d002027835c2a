/*
 * Builds a skin control's picture in its buffer. RenderBuffer lays down the background first: the
 * parent's picture behind the control, the parent's own painting, or the plain colour. The
 * background events can then adjust or replace it, and DrawSkin draws on top. Most change
 * notifications end in Invalidate, so the buffer is rebuilt at the next paint. With AutoInvalidate
 * on, a move also posts MSG_SKIN_REFRESH to the windowed children, whose backgrounds come from
 * this picture, and HandleMessage turns that message back into a repaint.
 */
#include "skin/skin_custom_control.h"

#include "skin/skin_messages.h"

namespace dorv::skin {

using raster::TRect;

TMlSkinCustomControl::TMlSkinCustomControl() {
  SetColor(0xFFFFFF);
  SetBufferOversize(0);
}

void TMlSkinCustomControl::SetColor(raster::TColor Value) {
  TCustomPaintBox32_ml::SetColor(Value);
  Invalidate();
}

void TMlSkinCustomControl::RenderBuffer() {
  raster::TBitmap32& buffer = Buffer();
  buffer.BeginUpdate();
  bool handled = false;
  // A handler that sets Handled takes over the whole background: neither the parent copy nor the
  // colour fill runs, but OnBackgroundChanged and DrawSkin still do.
  DoBackgroundChanging(buffer, handled);
  if (!handled) {
    if (FTransparent) {
      // The rectangle is the control's bounds in parent coordinates, shifted by FXOffset and
      // FYOffset; e.g. a 40x20 control at (10,5) with offsets (3,0) copies parent pixels
      // (13,5)-(53,25).
      CopyParentBackground(buffer, {Left() + FXOffset, Top() + FYOffset,
                                    Left() + Width() + FXOffset, Top() + Height() + FYOffset});
    } else {
      // Opaque: the base colour covers the whole buffer, so nothing of the parent shows.
      buffer.FillRectS(0, 0, Width(), Height(), raster::Color32(Color()));
    }
  }
  DoBackgroundChanged(buffer);
  DrawSkin(buffer);
  // The buffer counts as valid only when a parent exists and fully contains the control; without a
  // parent it is rebuilt at every paint as well.
  buffer.EndUpdate();
  // A control sticking out of its parent is rebuilt at every paint.
  FBufferValid = Parent() != nullptr && Parent()->Width() >= Left() + Width() &&
                 Parent()->Height() >= Top() + Height();
}

void TMlSkinCustomControl::CopyParentBackground(raster::TBitmap32& Target, const TRect& R) {
  ui::TWinControl* parent = Parent();
  // Without a parent the buffer keeps whatever it held.
  if (parent == nullptr) return;
  if (auto* skinParent = dynamic_cast<TMlSkinCustomControl*>(parent)) {
    // Rectangle R of a skin parent's finished picture lands on the buffer's full area; any other
    // parent paints itself behind the control instead.
    skinParent->BackgroundPicture().DrawTo(&Target, TRect{0, 0, Width(), Height()}, R);
    return;
  }
  parent->PaintBehind(*this, Target);
}

void TMlSkinCustomControl::DoBackgroundChanging(raster::TBitmap32& Target, bool& Handled) {
  if (OnBackgroundChanging) OnBackgroundChanging(*this, Target, Handled);
}

void TMlSkinCustomControl::DoBackgroundChanged(raster::TBitmap32& Target) {
  if (OnBackgroundChanged) OnBackgroundChanged(*this, Target);
}

void TMlSkinCustomControl::RefreshSubControl(bool Designing) {
  if (Designing) return;
  // Only windowed children get the message; with Designing set, none do.
  for (ui::TControl* child : Controls())
    if (child->Windowed()) child->PostMessage(MSG_SKIN_REFRESH);
}

// The window is never cleared before the buffer's copy; a child's request for the background
// gets the buffer when EraseBackground is on.
void TMlSkinCustomControl::EraseBackground(ui::TPaintContext& Context) {
  if (!FEraseBackground || !Context.ForChild) return;
  // The buffer is drawn at the context's origin, so the child gets this control's current picture
  // as its background.
  Context.Target.Draw(Context.Origin.X, Context.Origin.Y,
                      static_cast<const raster::TCustomBitmap32*>(&Buffer()));
}

void TMlSkinCustomControl::Resized() {
  raster::TBitmap32& buffer = Buffer();
  buffer.BeginUpdate();
  TCustomPaintBox32_ml::Resized();
  // Filling inside BeginUpdate/EndUpdate makes the resize and the colour fill one change; the real
  // picture comes at the next RenderBuffer.
  buffer.FillRectS(0, 0, Width(), Height(), raster::Color32(Color()));
  buffer.EndUpdate();
}

void TMlSkinCustomControl::Moved() {
  TCustomPaintBox32_ml::Moved();
  // Without AutoInvalidate a move neither repaints nor refreshes the children.
  if (!FAutoInvalidate) return;
  Invalidate();
  RefreshSubControl(false);
}

void TMlSkinCustomControl::EnabledChanged() {
  TCustomPaintBox32_ml::EnabledChanged();
  Invalidate();
}

void TMlSkinCustomControl::TextChanged() {
  TCustomPaintBox32_ml::TextChanged();
  Invalidate();
}

void TMlSkinCustomControl::ClientRectAdjusted() {
  TCustomPaintBox32_ml::ClientRectAdjusted();
  Invalidate();
}

void TMlSkinCustomControl::HandleMessage(const ui::TMessage& Message) {
  TCustomPaintBox32_ml::HandleMessage(Message);
  // The base handles every message first; MSG_SKIN_REFRESH, posted by a parent's
  // RefreshSubControl, also repaints.
  if (Message.Msg == MSG_SKIN_REFRESH) Invalidate();
}

}  // namespace dorv::skin

/*
 * Implements the base control's state changes and geometry. Each setter compares with the stored
 * value, records the new one, asks the form to repaint the affected area and then calls the
 * matching virtual notification. Coordinates are summed upward through the parents into the form's
 * client area, which is the common frame for repaint rectangles. FSelf is a shared cell pointing
 * at the control, and only weak copies of it leave the control, so queued messages and form input
 * handlers can tell whether the control has been destroyed in the meantime.
 */
#include "ui/control.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/win_control.h"

namespace dorv::ui {

using raster::IntersectRect;
using raster::OffsetRect;
using raster::TPoint;
using raster::TRect;

TControl::TControl() : FSelf(std::make_shared<TControl*>(this)) {
  FFont.OnChange = [this](TFont&) { FontChangedByFont(); };
}

// FSelf is dropped first, so any weak copy still held by a queued message or handler is already
// expired. Then the control leaves its parent, which repaints the vacated area and clears the
// form's references to it.
TControl::~TControl() {
  FSelf.reset();
  SetParent(nullptr);
}

void TControl::FontChangedByFont() {
  FontChanged();
}

TForm* TControl::Form() const {
  const TControl* control = this;
  while (control->FParent != nullptr) control = control->FParent;
  return const_cast<TControl*>(control)->AsForm();
}

// When leaving a parent, the area is invalidated and the form is told while FParent still links
// the control into the tree, because both need Form() and the parent's coordinates. Setting the
// same parent again does nothing, so the control does not move to the end of the children.
void TControl::SetParent(TWinControl* Value) {
  if (Value == FParent) return;
  if (FParent != nullptr) {
    InvalidateArea(FBounds);
    if (TForm* form = Form()) form->ControlRemoved(*this);
    FParent->RemoveChild(*this);
    FParent = nullptr;
  }
  if (Value != nullptr) {
    FParent = Value;
    Value->InsertChild(*this);
    Invalidate();
  }
}

void TControl::SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
                         std::int32_t AHeight) {
  // Width and height are clamped before Right and Bottom are derived: SetBounds(10, 5, -3, 4)
  // stores {10, 5, 10, 9}, which has width 0.
  const TRect bounds{ALeft, ATop, ALeft + std::max(0, AWidth), ATop + std::max(0, AHeight)};
  if (bounds == FBounds) return;
  const TRect old = FBounds;
  InvalidateArea(old);
  FBounds = bounds;
  // The area only: a control's own picture is not made invalid by a move.
  InvalidateArea(bounds);
  // Resized runs before Moved, and BoundsChanged runs last, once per call.
  if (old.Width() != bounds.Width() || old.Height() != bounds.Height()) Resized();
  if (old.Left != bounds.Left || old.Top != bounds.Top) Moved();
  BoundsChanged();
}

void TControl::Resized() {
  if (OnResize) OnResize(*this);
}

void TControl::SetVisible(bool Value) {
  if (Value == FVisible) return;
  if (!Value) InvalidateArea(FBounds);
  FVisible = Value;
  if (Value) InvalidateArea(FBounds);
  // Only hiding tells the form, which then drops hover, capture and focus held inside this
  // control.
  if (TForm* form = Form(); form != nullptr && !Value) form->ControlHidden(*this);
  VisibleChanged();
}

bool TControl::Showing() const {
  if (!FVisible) return false;
  if (FParent != nullptr) return FParent->Showing();
  return AsForm() != nullptr;
}

void TControl::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  EnabledChanged();
}

void TControl::SetText(const std::wstring& Value) {
  if (Value == FText) return;
  FText = Value;
  TextChanged();
}

TRect TControl::FormRect() const {
  TPoint origin = ClientToForm({0, 0});
  return {origin.X, origin.Y, origin.X + Width(), origin.Y + Height()};
}

// Adds each Left and Top from this control up to, but not including, the form, whose bounds are
// its screen placement. Example: a button at (5,5) in a panel at (10,20) maps (0,0) to (15,25).
TPoint TControl::ClientToForm(TPoint Point) const {
  for (const TControl* c = this; c != nullptr && c->AsForm() == nullptr; c = c->FParent) {
    Point.X += c->Left();
    Point.Y += c->Top();
  }
  return Point;
}

TPoint TControl::FormToClient(TPoint Point) const {
  const TPoint origin = ClientToForm({0, 0});
  return {Point.X - origin.X, Point.Y - origin.Y};
}

TRect TControl::VisibleFormRect() const {
  TRect rect = FormRect();
  for (const TWinControl* p = FParent; p != nullptr && !rect.IsEmpty(); p = p->Parent())
    rect = IntersectRect(rect, p->FormRect());
  return rect;
}

// ParentArea is shifted into form coordinates and cut to what the parent shows. Nothing is
// recorded while the parent is not showing, and that includes a parent that is not on a form.
void TControl::InvalidateArea(const TRect& ParentArea) {
  if (FParent == nullptr || !FParent->Showing()) return;
  TForm* form = Form();
  if (form == nullptr) return;
  const TPoint origin = FParent->ClientToForm({0, 0});
  form->InvalidateRect(
      IntersectRect(OffsetRect(ParentArea, origin.X, origin.Y), FParent->VisibleFormRect()));
}

void TControl::Invalidate() {
  if (!Showing()) return;
  if (TForm* form = Form()) form->InvalidateRect(VisibleFormRect());
}

void TControl::BringToFront() {
  if (FParent != nullptr) FParent->MoveChildToFront(*this);
}

// The work captures a weak copy of FSelf and a copy of the message, so a control destroyed first
// is skipped. Queue's result is ignored: a message posted after the loop ended never arrives.
void TControl::PostMessage(std::uint32_t Msg, std::uintptr_t WParam, std::intptr_t LParam) {
  TApplication* application = Application();
  if (application == nullptr) return;
  std::weak_ptr<TControl*> self = FSelf;
  const TMessage message{Msg, WParam, LParam};
  application->Queue([self, message] {
    if (const auto control = self.lock()) (*control)->HandleMessage(message);
  });
}

void TControl::Click() {
  if (OnClick) OnClick(*this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(*this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y) {
  if (OnMouseDown) OnMouseDown(*this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y) {
  if (OnMouseUp) OnMouseUp(*this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, std::int32_t X, std::int32_t Y) {
  if (OnMouseMove) OnMouseMove(*this, Shift, X, Y);
}

void TControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(*this);
}

void TControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(*this);
}

}  // namespace dorv::ui

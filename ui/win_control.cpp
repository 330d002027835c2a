/*
 * Manages a windowed control's children. FControls lists non-windowed children first and windowed
 * ones after, each group from back to front, and FTabList holds the windowed children in tab
 * order. Inserting, removing and bringing to front keep that split, and TabOrder and SetTabOrder
 * edit the parent's FTabList. PaintBehind redraws what lies under a child so the child can paint
 * over it.
 */
#include "ui/win_control.h"

#include <algorithm>

#include "ui/form.h"

namespace dorv::ui {

using raster::IntersectRect;
using raster::TRect;

TWinControl::~TWinControl() {
  while (!FControls.empty()) FControls.back()->SetParent(nullptr);
  // Now, while the control is still known as windowed.
  SetParent(nullptr);
}

void TWinControl::InsertChild(TControl& Child) {
  // Windowed children go last and into the tab list; others go before the first windowed one, so
  // [a, W1] plus b gives [a, b, W1].
  if (Child.Windowed()) {
    FControls.push_back(&Child);
    FTabList.push_back(static_cast<TWinControl*>(&Child));
  } else {
    const auto firstWindowed = std::find_if(FControls.begin(), FControls.end(),
                                            [](const TControl* c) { return c->Windowed(); });
    FControls.insert(firstWindowed, &Child);
  }
}

void TWinControl::RemoveChild(TControl& Child) {
  std::erase(FControls, &Child);
  // Windowed() must answer as it did at insertion, or the tab list keeps a stale entry.
  if (Child.Windowed()) std::erase(FTabList, static_cast<TWinControl*>(&Child));
}

void TWinControl::MoveChildToFront(TControl& Child) {
  // A child comes to the front of its own group: in [a, b, W1], bringing a forward gives [b, a,
  // W1].
  const auto end = Child.Windowed() ? FControls.end()
                                    : std::find_if(FControls.begin(), FControls.end(),
                                                   [](const TControl* c) { return c->Windowed(); });
  const auto at = std::find(FControls.begin(), end, &Child);
  if (at == end) return;
  std::rotate(at, at + 1, end);
  Child.Invalidate();
}

void TWinControl::SetColor(raster::TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Invalidate();
}

std::int32_t TWinControl::TabOrder() const {
  if (Parent() == nullptr) return -1;
  const auto& list = Parent()->FTabList;
  // The position in the parent's tab list; -1 without a parent.
  return static_cast<std::int32_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(std::int32_t Value) {
  if (Parent() == nullptr) return;
  auto& list = Parent()->FTabList;
  std::erase(list, this);
  // The entry is removed before clamping, so with three siblings -2 gives 0 and 99 puts it last.
  const auto index = std::clamp<std::int32_t>(Value, 0, static_cast<std::int32_t>(list.size()));
  list.insert(list.begin() + index, this);
}

std::vector<TWinControl*> TWinControl::TabList() const {
  // Returns a copy, so callers may change focus without disturbing the list.
  return FTabList;
}

bool TWinControl::CanFocus() const {
  if (!Showing()) return false;
  // Every ancestor must be enabled, not only this control.
  for (const TControl* c = this; c != nullptr; c = c->Parent())
    if (!c->Enabled()) return false;
  return Form() != nullptr;
}

bool TWinControl::Focused() const {
  const TForm* form = Form();
  return form != nullptr && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  if (TForm* form = Form()) form->FocusControl(this);
}

void TWinControl::EraseBackground(TPaintContext& Context) {
  const TRect area{Context.Origin.X, Context.Origin.Y, Context.Origin.X + Width(),
                   Context.Origin.Y + Height()};
  // The area is this control's own size at the context's origin.
  Context.Target.FillRectS(area.Left, area.Top, area.Right, area.Bottom, raster::Color32(FColor));
}

void TWinControl::PaintBehind(const TControl& Child, raster::TBitmap32& Target) {
  const TRect saved = Target.ClipRect();
  // This window's client area as Child sees it.
  const TRect client{-Child.Left(), -Child.Top(), Width() - Child.Left(), Height() - Child.Top()};
  Target.SetClipRect(IntersectRect(saved, client));
  TPaintContext own{Target, {client.Left, client.Top}, true};
  EraseBackground(own);
  PaintWindow(own);
  for (TControl* sibling : FControls) {
    // Later siblings lie in front of Child, so painting stops here.
    if (sibling == &Child) break;
    // Windowed siblings paint themselves and hidden ones show nothing.
    if (sibling->Windowed() || !sibling->Visible()) continue;
    const TRect overlap = IntersectRect(sibling->BoundsRect(), Child.BoundsRect());
    if (overlap.IsEmpty()) continue;
    Target.SetClipRect(IntersectRect(
        saved, raster::OffsetRect(sibling->BoundsRect(), -Child.Left(), -Child.Top())));
    TPaintContext context{
        Target, {sibling->Left() - Child.Left(), sibling->Top() - Child.Top()}, true};
    sibling->Paint(context);
  }
  // The caller's clip rectangle is restored after every sibling changed it.
  Target.SetClipRect(saved);
}

void TWinControl::KeyDown(std::uint16_t& Key, TShiftState Shift) {
  // Key is passed by reference so the handler can change it.
  if (OnKeyDown) OnKeyDown(*this, Key, Shift);
}

void TWinControl::KeyUp(std::uint16_t& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(*this, Key, Shift);
}

void TWinControl::KeyPress(wchar_t& Key) {
  if (OnKeyPress) OnKeyPress(*this, Key);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(*this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(*this);
}

void TWinControl::Resized() {
  TControl::Resized();
  // Runs after the base class has handled the new size.
  ClientRectAdjusted();
}

}  // namespace dorv::ui

/*
 * Scrolls a panel's children by moving them against the bound bars' positions: each bar's change
 * handler passes the position delta to ScrollContent, and GetRange sizes each bar's range from the
 * far edge of the visible children. TAxis bundles references to one axis's bar, last position and
 * growth offset, so one code path serves both axes and writes straight into the fields. SetBounds
 * records how much the box grew, and the next GetRange uses that to pull scrolled content back
 * into the new space. BoundsChanged recomputes the vertical axis before the horizontal one.
 */
#include "skin/skin_scroll_box.h"

#include <algorithm>
#include <limits>

namespace dorv::skin {
namespace {

// Clamps a 64-bit coordinate into the 32-bit range, so a far scroll stops at the limit instead of
// wrapping.
std::int32_t Saturate32(std::int64_t V) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      V, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

TMlSkinScrollBox::TMlSkinScrollBox() {
  SetBorderSides(0);
  SetAlpha(0);
  SetBounds(Left(), Top(), 150, 150);
}

// The bars keep handlers that capture this box; clearing them stops a bar that outlives the box
// from calling into it.
TMlSkinScrollBox::~TMlSkinScrollBox() {
  Unbind(FVScrollBar);
  Unbind(FHScrollBar);
}

void TMlSkinScrollBox::SetVScrollBar(TMlSkinScrollBar* Value) {
  Bind(Vert(), Value);
}

void TMlSkinScrollBox::SetHScrollBar(TMlSkinScrollBar* Value) {
  Bind(Horz(), Value);
}

void TMlSkinScrollBox::Unbind(TMlSkinScrollBar* Bar) {
  if (Bar == nullptr) return;
  Bar->OnChange = nullptr;
  Bar->OnLastChange = nullptr;
  Bar->FreeNotification = nullptr;
}

// Axis.Bar refers to the field itself, so assigning it rebinds the box. Binding the bar that is
// already bound does nothing.
void TMlSkinScrollBox::Bind(TAxis Axis, TMlSkinScrollBar* Value) {
  if (Axis.Bar == Value) return;
  Unbind(Axis.Bar);
  Axis.Bar = Value;
  if (Value == nullptr) return;
  Value->SetCanFocused(false);
  Value->SetEnabled(true);
  Value->Hide();
  const bool vertical = Axis.Vertical;
  Value->OnChange = [this, vertical](ui::TControl&) { BarChanged(vertical ? Vert() : Horz()); };
  Value->OnLastChange = [this](ui::TControl&) { Invalidate(); };
  Value->FreeNotification = [this](TMlSkinScrollBar& Bar) {
    if (FVScrollBar == &Bar) FVScrollBar = nullptr;
    if (FHScrollBar == &Bar) FHScrollBar = nullptr;
  };
  GetRange(Axis);
}

// Example: with OldPos 20 and the bar at 50, every child moves 30 pixels up or left.
void TMlSkinScrollBox::BarChanged(TAxis Axis) {
  const std::int32_t position = Axis.Bar->Position();
  ScrollContent(Axis.Vertical, std::int64_t{position} - Axis.OldPos);
  Axis.OldPos = position;
}

void TMlSkinScrollBox::ScrollContent(bool Vertical, std::int64_t D) {
  if (D == 0) return;
  // A copy: moving a child does not reorder the list, but a handler might.
  const std::vector<ui::TControl*> children = Controls();
  for (ui::TControl* child : children) {
    if (Vertical) {
      child->SetTop(Saturate32(child->Top() - D));
    } else {
      child->SetLeft(Saturate32(child->Left() - D));
    }
  }
  if (Vertical) Invalidate();
}

void TMlSkinScrollBox::VScroll(std::int32_t APosition) {
  if (FVScrollBar == nullptr || FVScrollBar->PageSize() == 0) return;
  // Example: Max 299 and PageSize 150 give 149, so VScroll(200) sets 149; only the upper end is
  // limited here.
  const std::int64_t highest = std::int64_t{FVScrollBar->Max()} - FVScrollBar->PageSize();
  // The bar's change handler scrolls the content by what the bar really moved.
  FVScrollBar->SetPosition(Saturate32(std::min<std::int64_t>(APosition, highest)));
}

void TMlSkinScrollBox::HScroll(std::int32_t APosition) {
  if (FHScrollBar == nullptr || FHScrollBar->PageSize() == 0) return;
  FHScrollBar->SetPosition(APosition);
}

void TMlSkinScrollBox::GetVRange() {
  GetRange(Vert());
}

void TMlSkinScrollBox::GetHRange() {
  GetRange(Horz());
}

void TMlSkinScrollBox::UpDateScrollRange() {
  GetHRange();
  GetVRange();
}

// Measures the content from its unscrolled origin: the far edge of the visible children plus the
// current position, because the children have already been moved back by that position.
void TMlSkinScrollBox::GetRange(TAxis Axis) {
  TMlSkinScrollBar* bar = Axis.Bar;
  // FInCheckScrollBars is set while a bar's visibility changes below, so a range request caused by
  // that change returns here at once.
  if (bar == nullptr || FInCheckScrollBars || Parent() == nullptr) return;
  const std::int64_t view = Axis.Vertical ? Height() : Width();
  std::int64_t bottom = 0;
  for (const ui::TControl* child : Controls()) {
    if (!child->Visible()) continue;
    const std::int64_t far = Axis.Vertical ? std::int64_t{child->Top()} + child->Height()
                                           : std::int64_t{child->Left()} + child->Width();
    bottom = std::max(bottom, far);
  }
  const std::int64_t position = bar->Position();
  const std::int64_t total = position + bottom;
  const auto last = Saturate32(total - 1);
  const auto page = Saturate32(view);
  bool show = bar->Visible();
  if (view < total) {
    show = true;
    // The content moves before the range is set, with the bar position it then matches: a range
    // that limits the position scrolls only the difference, through the bar's change handler.
    if (position > 0 && bottom < view && Axis.SizeOffset > 0) {
      // The box grew and shows empty space after the content: bring the content back.
      Axis.SizeOffset =
          static_cast<std::int32_t>(std::min<std::int64_t>(Axis.SizeOffset, position));
      // Example: the box grew from 100 to 130 high (SizeOffset 30), with position 50 and content
      // ending at 110; the children move 30 down and the bar is set to 20.
      ScrollContent(Axis.Vertical, -std::int64_t{Axis.SizeOffset});
      Axis.OldPos = Saturate32(position - Axis.SizeOffset);
      bar->SetRange(0, last, Axis.OldPos, page);
    } else if (Axis.SizeOffset != 0 || total - 1 >= bar->Max() || position <= 0 || bottom >= view) {
      bar->SetRange(0, last, Saturate32(position), page);
    } else {
      // The content shrank and left a gap after it, so it moves back by the gap, at most by the
      // position. Example: view 100, content ending at 70 and position 50 give a shift of 30 and a
      // position of 20.
      const std::int64_t shift = std::min(view - bottom, position);
      ScrollContent(Axis.Vertical, -shift);
      Axis.OldPos = Saturate32(position - shift);
      bar->SetRange(0, last, Axis.OldPos, page);
    }
    Axis.SizeOffset = 0;
    Axis.OldPos = bar->Position();
  } else {
    if (position > 0) ScrollContent(Axis.Vertical, -position);
    Axis.SizeOffset = 0;
    // OldPos is 0 before SetRange because the content has already moved back, so a change handler
    // fired by the reset scrolls nothing more.
    Axis.OldPos = 0;
    bar->SetRange(0, 0, 0, 0);
    show = false;
  }
  if (show != bar->Visible()) {
    FInCheckScrollBars = true;
    bar->SetVisible(show);
    FInCheckScrollBars = false;
  }
}

void TMlSkinScrollBox::ReChange() {
  SetHeight(Height() + 1);
  SetHeight(Height() - 1);
}

void TMlSkinScrollBox::ScrollToControl(const ui::TControl& Control) {
  if (Control.Parent() != this) return;
  const auto bring = [](TMlSkinScrollBar* bar, std::int64_t start, std::int64_t length,
                        std::int64_t view) {
    if (bar == nullptr || !bar->Visible()) return;
    const std::int64_t position = bar->Position();
    // A control that sticks out before the box moves the bar back by the overhang; one that sticks
    // out after it moves the bar forward by the overhang. Example: view 100, top 80 and height 40
    // move the position 20 forward.
    if (start < 0) {
      bar->SetPosition(Saturate32(position + start));
    } else if (start + length > view) {
      bar->SetPosition(Saturate32(position + start + length - view));
    }
  };
  bring(FVScrollBar, Control.Top(), Control.Height(), Height());
  bring(FHScrollBar, Control.Left(), Control.Width(), Width());
}

void TMlSkinScrollBox::SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
                                 std::int32_t AHeight) {
  const std::int32_t oldWidth = Width();
  const std::int32_t oldHeight = Height();
  TMlSkinPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
  // Only growth from a nonzero size counts: 150 to 180 wide gives FHSizeOffset 30, while a shrink
  // or the first sizing from 0 gives 0.
  FHSizeOffset = oldWidth != 0 && Width() > oldWidth ? Width() - oldWidth : 0;
  FVSizeOffset = oldHeight != 0 && Height() > oldHeight ? Height() - oldHeight : 0;
}

void TMlSkinScrollBox::BoundsChanged() {
  TMlSkinPanel::BoundsChanged();
  GetVRange();
  GetHRange();
}

void TMlSkinScrollBox::VisibleChanged() {
  TMlSkinPanel::VisibleChanged();
  if (FVScrollBar != nullptr) FVScrollBar->SetVisible(Visible());
  if (FHScrollBar != nullptr) FHScrollBar->SetVisible(Visible());
}

void TMlSkinScrollBox::MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                                 std::int32_t Y) {
  // Only a left click on a focusable box that lacks the focus tries to take it; other clicks go
  // straight to the panel.
  if (Button == ui::TMouseButton::mbLeft && FCanFocused && !Focused()) {
    if (CanFocus()) SetFocus();
    // A click that could not give the box the focus goes no further.
    if (!Focused()) return;
  }
  TMlSkinPanel::MouseDown(Button, Shift, X, Y);
}

}  // namespace dorv::skin

/*
 * Implements the form: the root of a control tree, which owns a native window, an off-screen
 * picture and that picture's invalid region, and routes input. Controls report areas through
 * InvalidateRect, and Compose repaints only those rectangles by walking the tree back to front.
 * Pointer events go through hit testing to the hot control, with capture and click tracking on the
 * way. Key and character events go first to dialog handling, then to the focused window.
 * ControlRemoved and ControlHidden keep the hot, captured and focused pointers from naming a
 * control that has left the tree or is hidden.
 */
#include "ui/form.h"

#include "ui/application.h"

namespace dorv::ui {

using raster::IntersectRect;
using raster::OffsetRect;
using raster::TPoint;
using raster::TRect;

namespace {

// True when ancestor is the control itself or one of its parents. A null control is within
// nothing.
bool Within(const TControl* control, const TControl& ancestor) {
  for (; control != nullptr; control = control->Parent())
    if (control == &ancestor) return true;
  return false;
}

bool EnabledPath(const TControl& control) {
  for (const TControl* c = &control; c != nullptr; c = c->Parent())
    if (!c->Enabled()) return false;
  return true;
}

std::uint8_t ButtonBit(TMouseButton button) {
  return static_cast<std::uint8_t>(1u << static_cast<unsigned>(button));
}

// Depth first: each tab-listed child is followed by its own descendants before the next sibling.
void AddTabOrder(const TWinControl& window, std::vector<TWinControl*>& list) {
  for (TWinControl* child : window.TabList()) {
    list.push_back(child);
    AddTabOrder(*child, list);
  }
}

}  // namespace

// Dereferences Application(), so an application must have been initialised first.
TForm::TForm() : TForm(*Application()) {}

TForm::TForm(TApplication& Application)
    : FApplication(Application), FNative(Application.Backend().CreateNativeWindow(*this)) {
  FVisible = false;
}

// Children are detached from the back, each through SetParent, so the form clears hover, capture
// and focus for every one of them. The native window is released last.
TForm::~TForm() {
  if (FApplication.MainForm == this) FApplication.MainForm = nullptr;
  while (!Controls().empty()) Controls().back()->SetParent(nullptr);
  FHot = nullptr;
  FCapture = nullptr;
  FActive = nullptr;
  FNative.reset();
}

void TForm::VisibleChanged() {
  if (!Visible()) {
    ReleaseCapture();
    FNative->Hide();
    return;
  }
  // Centring happens only on the first show with poScreenCenter; after that the form keeps its
  // position. Example: a form 400 wide in a work area from 0 to 1920 gets Left (1920-400)/2 = 760.
  if (!FPlaced && Position == TPosition::poScreenCenter) {
    const TRect area = FNative->WorkArea();
    const std::int32_t left = area.Left + (area.Width() - Width()) / 2;
    const std::int32_t top = area.Top + (area.Height() - Height()) / 2;
    SetBounds(left, top, Width(), Height());
  }
  FPlaced = true;
  FNative->SetBounds(BoundsRect());
  InvalidateRect(ClientRect());
  FNative->Show();
}

void TForm::TextChanged() {
  FNative->SetTitle(Text());
}

// The picture takes the new size, and invalid rectangles from the old size are dropped in favour
// of the whole client area. The base call then fires OnResize.
void TForm::Resized() {
  FPicture.SetSize(Width(), Height());
  FInvalid.Clear();
  InvalidateRect(ClientRect());
  TWinControl::Resized();
}

void TForm::BoundsChanged() {
  FNative->SetBounds(BoundsRect());
}

// OnCloseQuery can veto by clearing canClose. Closing only hides the form, and it ends the
// application only when this is the main form.
void TForm::Close() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(*this, canClose);
  if (!canClose) return;
  Hide();
  if (OnClose) OnClose(*this);
  if (FApplication.MainForm == this) FApplication.Terminate();
}

void TForm::BeginMove() {
  ReleaseCapture();
  FNative->SystemCommand(kScDragMove);
}

// Areas are cut to the client rectangle, kept for Compose and also passed on to the native window.
void TForm::InvalidateRect(const TRect& Area) {
  const TRect area = IntersectRect(Area, ClientRect());
  if (area.IsEmpty()) return;
  FInvalid.Add(area);
  FNative->Invalidate(area);
}

// Each invalid rectangle repaints the whole tree, clipped to that rectangle. The clip is reset
// afterwards so later drawing is not confined to the last rectangle.
const raster::TBitmap32& TForm::Compose() {
  for (const TRect& area : FInvalid.Rects()) PaintTree(*this, {0, 0}, area);
  FInvalid.Clear();
  FPicture.SetClipRect(FPicture.BoundsRect());
  return FPicture;
}

// Draws the window's background and its own picture, then its children in list order, so later
// children cover earlier ones. Each child is clipped to the incoming clip intersected with the
// child's bounds. A hidden child is skipped together with all it contains.
void TForm::PaintTree(TWinControl& Window, TPoint Origin, const TRect& Clip) {
  FPicture.SetClipRect(Clip);
  TPaintContext own{FPicture, Origin};
  Window.EraseBackground(own);
  Window.PaintWindow(own);
  for (TControl* child : Window.Controls()) {
    if (!child->Visible()) continue;
    const TRect area = IntersectRect(Clip, OffsetRect(child->BoundsRect(), Origin.X, Origin.Y));
    if (area.IsEmpty()) continue;
    const TPoint origin{Origin.X + child->Left(), Origin.Y + child->Top()};
    if (child->Windowed()) {
      PaintTree(static_cast<TWinControl&>(*child), origin, area);
    } else {
      FPicture.SetClipRect(area);
      TPaintContext context{FPicture, origin};
      child->Paint(context);
    }
  }
}

// Searches children from last to first, the reverse of paint order, so the topmost visible control
// wins. Windowed children are entered with the point made local. A non-windowed hit is returned at
// once, and a window where no child contains the point is returned itself. Enabled state is not
// checked here.
TControl* TForm::ControlAtPoint(TPoint Point) {
  if (!ClientRect().Contains(Point.X, Point.Y)) return nullptr;
  TWinControl* window = this;
  TPoint local = Point;
  for (;;) {
    TControl* found = nullptr;
    const auto& controls = window->Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
      if ((*it)->Visible() && (*it)->BoundsRect().Contains(local.X, local.Y)) {
        found = *it;
        break;
      }
    }
    if (found == nullptr) return window;
    local = {local.X - found->Left(), local.Y - found->Top()};
    if (!found->Windowed()) return found;
    window = static_cast<TWinControl*>(found);
  }
}

// FHot changes before the handlers run, and MouseEnter is skipped if MouseLeave moved FHot
// elsewhere.
void TForm::SetHot(TControl* Control) {
  if (Control == FHot) return;
  TControl* old = FHot;
  FHot = Control;
  if (old != nullptr) old->MouseLeave();
  if (FHot == Control && Control != nullptr) Control->MouseEnter();
  UpdateCursor();
}

void TForm::UpdateHot(TPoint Point) {
  FPointer = Point;
  SetHot(ControlAtPoint(Point));
}

void TForm::UpdateCursor() {
  for (const TControl* c = FHot; c != nullptr; c = c->Parent()) {
    if (c->Cursor() != TCursor::crDefault) {
      FNative->SetCursor(c->Cursor());
      return;
    }
  }
  FNative->SetCursor(TCursor::crArrow);
}

TControl* TForm::MouseTarget() const {
  TControl* target = FHot;
  // A disabled non-windowed control lets its parent have the press; a disabled window takes it
  // and does nothing.
  if (target != nullptr && !target->Windowed() && !target->Enabled()) target = target->Parent();
  // Any disabled control on the path up to the form means the event goes to nobody.
  if (target == nullptr || !EnabledPath(*target)) return nullptr;
  return target;
}

// Also cancels an armed click, so a later release cannot click.
void TForm::ReleaseCapture() {
  if (FCapture == nullptr) return;
  FCapture->FClicked = false;
  FCapture = nullptr;
  FCaptureButtons = 0;
  FNative->SetCapture(false);
}

void TForm::HandleInput(const TInputEvent& Event) {
  switch (Event.Kind) {
    case TInputKind::PointerMove: {
      UpdateHot(Event.Point);
      // While capture is held, moves go to the capturing control even outside it, in its client
      // coordinates, which can be negative.
      TControl* target = FCapture != nullptr ? FCapture : MouseTarget();
      if (target == nullptr) return;
      const TPoint local = target->FormToClient(Event.Point);
      target->MouseMove(Event.Shift, local.X, local.Y);
      return;
    }
    case TInputKind::PointerDown:
      PointerDown(Event);
      return;
    case TInputKind::PointerUp:
      PointerUp(Event);
      return;
    case TInputKind::PointerLeave:
      if (FCapture == nullptr) SetHot(nullptr);
      return;
    case TInputKind::KeyDown:
      KeyDownEvent(Event.Key, Event.Shift);
      return;
    case TInputKind::KeyUp: {
      std::uint16_t key = Event.Key;
      TWinControl* target = FActive != nullptr ? FActive : this;
      target->KeyUp(key, Event.Shift);
      return;
    }
    case TInputKind::Char:
      CharEvent(Event.Char, Event.Shift);
      return;
    case TInputKind::FocusGained:
    case TInputKind::FocusLost:
      return;
    case TInputKind::CaptureLost:
      // The platform has taken capture away, so the state is cleared without calling
      // SetCapture(false).
      if (FCapture != nullptr) {
        FCapture->FClicked = false;
        FCapture = nullptr;
        FCaptureButtons = 0;
      }
      return;
  }
}

void TForm::PointerDown(const TInputEvent& Event) {
  UpdateHot(Event.Point);
  TControl* target = FCapture != nullptr ? FCapture : MouseTarget();
  if (target == nullptr) return;
  // The first captured button takes platform capture; further buttons only add bits, so capture
  // lasts until every pressed button is released.
  if ((target->ControlStyle & csCaptureMouse) != 0) {
    if (FCapture == nullptr) FNative->SetCapture(true);
    FCapture = target;
    FCaptureButtons |= ButtonBit(Event.Button);
  }
  // A double left press never arms a click, so the release that follows DblClick does not click as
  // well. On a control without csDoubleClicks, a double press counts as an ordinary press.
  const bool isDouble = Event.DoubleClick && (target->ControlStyle & csDoubleClicks) != 0;
  const bool left = Event.Button == TMouseButton::mbLeft;
  if (left && !isDouble && (target->ControlStyle & csClickEvents) != 0) target->FClicked = true;
  const TPoint local = target->FormToClient(Event.Point);
  // The handlers may remove the control: keep only what is still ours afterwards.
  std::weak_ptr<TControl*> alive = target->FSelf;
  if (isDouble && left) target->DblClick();
  if (alive.expired()) return;
  target->MouseDown(Event.Button, static_cast<TShiftState>(Event.Shift | (isDouble ? ssDouble : 0)),
                    local.X, local.Y);
}

void TForm::PointerUp(const TInputEvent& Event) {
  FPointer = Event.Point;
  // The target is read before the capture bit is cleared, so the release reaches the control that
  // held capture.
  TControl* target = FCapture != nullptr ? FCapture : MouseTarget();
  if (FCapture != nullptr) {
    FCaptureButtons &= static_cast<std::uint8_t>(~ButtonBit(Event.Button));
    if (FCaptureButtons == 0) {
      FCapture = nullptr;
      FNative->SetCapture(false);
    }
  }
  if (target == nullptr) {
    UpdateHot(Event.Point);
    return;
  }
  const TPoint local = target->FormToClient(Event.Point);
  std::weak_ptr<TControl*> alive = target->FSelf;
  if (Event.Button == TMouseButton::mbLeft && target->FClicked) {
    target->FClicked = false;
    // Releasing outside the control cancels the click.
    if (target->ClientRect().Contains(local.X, local.Y)) target->Click();
  }
  if (!alive.expired()) target->MouseUp(Event.Button, Event.Shift, local.X, local.Y);
  UpdateHot(Event.Point);
}

void TForm::KeyDownEvent(std::uint16_t Key, TShiftState Shift) {
  const std::uint32_t code = FActive != nullptr ? FActive->DialogCode() : 0;
  const bool all = (code & kDlgcWantAllKeys) != 0;
  const bool plain = (Shift & (ssAlt | ssCtrl)) == 0;
  // Tab without Alt or Ctrl moves focus between tab stops, and Shift+Tab moves backwards.
  if (Key == kVkTab && plain && !all && (code & kDlgcWantTab) == 0) {
    SelectNext((Shift & ssShift) == 0, true);
    return;
  }
  // Unmodified arrows move focus through every focusable window, ignoring TabStop; Right and Down
  // move forward.
  if ((Key == kVkLeft || Key == kVkUp || Key == kVkRight || Key == kVkDown) && Shift == 0 && !all &&
      (code & kDlgcWantArrows) == 0) {
    SelectNext(Key == kVkRight || Key == kVkDown, false);
    return;
  }
  if ((Key == kVkReturn || Key == kVkEscape) && !all && BroadcastDialogKey(*this, Key, Shift))
    return;
  std::uint16_t key = Key;
  TWinControl* target = FActive != nullptr ? FActive : this;
  target->KeyDown(key, Shift);
}

void TForm::CharEvent(wchar_t Char, TShiftState Shift) {
  const std::uint32_t code = FActive != nullptr ? FActive->DialogCode() : 0;
  const bool alt = (Shift & ssAlt) != 0;
  // With Alt held, a character only serves as an accelerator and never reaches the focused window.
  if ((alt || (code & kDlgcWantChars) == 0) && BroadcastDialogChar(*this, Char, Shift)) return;
  if (alt) return;
  wchar_t key = Char;
  TWinControl* target = FActive != nullptr ? FActive : this;
  target->KeyPress(key);
}

bool TForm::BroadcastDialogKey(TWinControl& Window, std::uint16_t Key, TShiftState Shift) {
  // Iterates over a copy, so a handler that changes the children cannot disturb the loop. Each
  // child is asked before its descendants, and the first true ends the walk.
  for (TControl* child : std::vector<TControl*>(Window.Controls())) {
    if (child->DialogKey(Key, Shift)) return true;
    if (child->Windowed() && BroadcastDialogKey(static_cast<TWinControl&>(*child), Key, Shift))
      return true;
  }
  return false;
}

bool TForm::BroadcastDialogChar(TWinControl& Window, wchar_t Char, TShiftState Shift) {
  for (TControl* child : std::vector<TControl*>(Window.Controls())) {
    if (child->DialogChar(Char, Shift)) return true;
    if (child->Windowed() && BroadcastDialogChar(static_cast<TWinControl&>(*child), Char, Shift))
      return true;
  }
  return false;
}

void TForm::BroadcastFocusChanged(TWinControl& Window, TWinControl* Focused) {
  for (TControl* child : std::vector<TControl*>(Window.Controls())) {
    child->FocusChanged(Focused);
    if (child->Windowed()) BroadcastFocusChanged(static_cast<TWinControl&>(*child), Focused);
  }
}

bool TForm::FocusControl(TWinControl* Control) {
  // FActive is set before DoExit and DoEnter run, and DoEnter is skipped if DoExit moved focus
  // elsewhere. Every control then hears of the final focus.
  if (Control == FActive) return true;
  if (Control != nullptr && (Control->Form() != this || !Control->CanFocus())) return false;
  TWinControl* old = FActive;
  FActive = Control;
  if (old != nullptr) old->DoExit();
  if (FActive == Control && Control != nullptr) Control->DoEnter();
  BroadcastFocusChanged(*this, FActive);
  return true;
}

std::vector<TWinControl*> TForm::TabOrderList() const {
  std::vector<TWinControl*> list;
  AddTabOrder(*this, list);
  return list;
}

// Example: with candidates A, B, C and B focused, forward picks C and backward picks A, while
// forward from C wraps to A. With nothing focused, forward starts at A and backward at C.
void TForm::SelectNext(bool Forward, bool CheckTabStop) {
  std::vector<TWinControl*> candidates;
  for (TWinControl* c : TabOrderList())
    if (c->CanFocus() && (!CheckTabStop || c->TabStop || c == FActive)) candidates.push_back(c);
  if (candidates.empty()) return;
  const auto count = static_cast<std::ptrdiff_t>(candidates.size());
  const auto at = std::find(candidates.begin(), candidates.end(), FActive) - candidates.begin();
  std::ptrdiff_t next = 0;
  if (at == count) {
    next = Forward ? 0 : count - 1;
  } else {
    next = (at + (Forward ? 1 : count - 1)) % count;
  }
  FocusControl(candidates[static_cast<std::size_t>(next)]);
}

// Hover is cleared without MouseLeave, and focus is dropped without DoExit, though the change is
// still broadcast.
void TForm::ControlRemoved(TControl& Control) {
  if (Within(FHot, Control)) FHot = nullptr;
  if (Within(FCapture, Control)) ReleaseCapture();
  if (Within(FActive, Control)) {
    FActive = nullptr;
    BroadcastFocusChanged(*this, nullptr);
  }
}

// Hover passes to the parent through the usual leave and enter events, and focus is dropped
// through FocusControl, so DoExit runs.
void TForm::ControlHidden(TControl& Control) {
  if (Within(FCapture, Control)) ReleaseCapture();
  if (Within(FHot, Control)) SetHot(Control.Parent());
  if (Within(FActive, Control)) FocusControl(nullptr);
}

}  // namespace dorv::ui

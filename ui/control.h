#pragma once
// The base of every control: bounds in its parent's client area, visibility, enabled state, text,
// font, cursor, mouse events and the framework's notifications. A control that is not windowed
// draws into its parent's picture (Paint); windowed controls are TWinControl.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "raster/geometry.h"
#include "ui/cursor.h"
#include "ui/font.h"
#include "ui/input.h"
#include "ui/paint_context.h"

namespace dorv::ui {

class TControl;
class TForm;
class TWinControl;

enum TControlStyleFlag : std::uint8_t {
  // A press captures the mouse until the button is released.
  csCaptureMouse = 1,
  // A left press and release over the control clicks it.
  csClickEvents = 2,
  // A second quick press arrives as a double click.
  csDoubleClicks = 4,
};
using TControlStyle = std::uint8_t;

// A message posted to a control, delivered later on the UI thread (if the control still lives).
struct TMessage {
  std::uint32_t Msg = 0;
  std::uintptr_t WParam = 0;
  std::intptr_t LParam = 0;
};

using TNotifyEvent = std::function<void(TControl& Sender)>;
using TMouseEvent = std::function<void(TControl& Sender, TMouseButton Button, TShiftState Shift,
                                       std::int32_t X, std::int32_t Y)>;
using TMouseMoveEvent =
    std::function<void(TControl& Sender, TShiftState Shift, std::int32_t X, std::int32_t Y)>;

class TControl {
 public:
  TControl();
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  virtual bool Windowed() const { return false; }
  virtual TForm* AsForm() { return nullptr; }
  const TForm* AsForm() const { return const_cast<TControl*>(this)->AsForm(); }

  std::wstring Name;
  std::intptr_t Tag = 0;

  std::int32_t Left() const { return FBounds.Left; }
  std::int32_t Top() const { return FBounds.Top; }
  std::int32_t Width() const { return FBounds.Width(); }
  std::int32_t Height() const { return FBounds.Height(); }
  // In the parent's client coordinates.
  const raster::TRect& BoundsRect() const { return FBounds; }
  raster::TRect ClientRect() const { return {0, 0, Width(), Height()}; }
  // Negative sizes count as 0.
  virtual void SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
                         std::int32_t AHeight);
  void SetLeft(std::int32_t Value) { SetBounds(Value, Top(), Width(), Height()); }
  void SetTop(std::int32_t Value) { SetBounds(Left(), Value, Width(), Height()); }
  void SetWidth(std::int32_t Value) { SetBounds(Left(), Top(), Value, Height()); }
  void SetHeight(std::int32_t Value) { SetBounds(Left(), Top(), Width(), Value); }

  TWinControl* Parent() const { return FParent; }
  // Appends the control to the new parent's children (non-windowed ones before windowed ones).
  void SetParent(TWinControl* Value);
  // The form the control is on (itself for a form); nullptr when not on one.
  virtual TForm* Form() const;

  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and every parent up to the form too.
  bool Showing() const;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);

  const std::wstring& Text() const { return FText; }
  void SetText(const std::wstring& Value);
  const std::wstring& Caption() const { return FText; }
  void SetCaption(const std::wstring& Value) { SetText(Value); }

  TFont& Font() { return FFont; }
  const TFont& Font() const { return FFont; }
  // Copies the values; a change fires FontChanged.
  void SetFont(const TFont& Value) { FFont = Value; }

  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }

  TControlStyle ControlStyle = csCaptureMouse | csClickEvents | csDoubleClicks;

  // The control's rectangle in the form's client coordinates, and point conversions.
  raster::TRect FormRect() const;
  raster::TPoint ClientToForm(raster::TPoint Point) const;
  raster::TPoint FormToClient(raster::TPoint Point) const;
  // The part of the control that shows through its parents, in form coordinates.
  raster::TRect VisibleFormRect() const;

  // Asks for the control's area to be drawn again.
  virtual void Invalidate();
  // Brings the control to the top of its kind among its siblings.
  void BringToFront();

  // Delivered later to HandleMessage on the UI thread, unless the control is gone by then.
  void PostMessage(std::uint32_t Msg, std::uintptr_t WParam = 0, std::intptr_t LParam = 0);

  // Simulates a click (the OnClick handler).
  virtual void Click();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;

  // The framework's notifications; overrides call the base first unless they say otherwise.
  // Pointer events come in client coordinates.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y);
  virtual void MouseMove(TShiftState Shift, std::int32_t X, std::int32_t Y);
  virtual void DblClick();
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void EnabledChanged() { Invalidate(); }
  virtual void TextChanged() { Invalidate(); }
  virtual void FontChanged() { Invalidate(); }
  virtual void VisibleChanged() {}
  // After SetBounds moved the control within its parent.
  virtual void Moved() {}
  // After SetBounds changed the size.
  virtual void Resized();
  // After every change of position or size, once the two above have run.
  virtual void BoundsChanged() {}
  // Enter or Escape pressed on the form (not wanted by the focused control); true: handled.
  virtual bool DialogKey(std::uint16_t /*Key*/, TShiftState /*Shift*/) { return false; }
  // A character typed on the form, for accelerators; with Alt held or not. True: handled.
  virtual bool DialogChar(wchar_t /*Char*/, TShiftState /*Shift*/) { return false; }
  // The form's focus moved to Focused (nullptr: no control).
  virtual void FocusChanged(TWinControl* /*Focused*/) {}
  virtual void HandleMessage(const TMessage& /*Message*/) {}
  // Draws a non-windowed control's picture; windowed controls draw their own window.
  virtual void Paint(TPaintContext& /*Context*/) {}

 protected:
  // The parent's clip area changed under the control, or it was hidden: repaint what it covered.
  void InvalidateArea(const raster::TRect& ParentArea);

 private:
  friend class TWinControl;
  friend class TForm;
  void FontChangedByFont();

  raster::TRect FBounds;
  TWinControl* FParent = nullptr;
  bool FVisible = true;
  bool FEnabled = true;
  std::wstring FText;
  TFont FFont;
  TCursor FCursor = TCursor::crDefault;
  // Whether a left press on the control is waiting for its release to click.
  bool FClicked = false;
  std::shared_ptr<TControl*> FSelf;
};

}  // namespace dorv::ui

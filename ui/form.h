#pragma once
// A form: one native window whose picture the form composes from its controls, and the
// framework's input routing (hit testing, capture, enter and leave, focus, tab order, dialog keys,
// accelerators).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "raster/bitmap32.h"
#include "ui/dirty_region.h"
#include "ui/native_window.h"
#include "ui/win_control.h"

namespace dorv::ui {

class TApplication;

enum class TPosition : std::uint8_t { poDesigned, poScreenCenter };

class TForm : public TWinControl, private INativeWindowClient {
 public:
  // On the current application.
  TForm();
  explicit TForm(TApplication& Application);
  ~TForm() override;

  TForm* AsForm() override { return this; }
  TForm* Form() const override { return const_cast<TForm*>(this); }
  TApplication& OwnerApplication() const { return FApplication; }
  INativeWindow& Native() const { return *FNative; }

  // Left and Top are screen coordinates, Width and Height the client size.
  TPosition Position = TPosition::poDesigned;
  // Hidden until shown; showing places the window first (centred for poScreenCenter).
  void VisibleChanged() override;
  void TextChanged() override;
  void Resized() override;
  void BoundsChanged() override;

  // Asks OnCloseQuery, hides the form, fires OnClose; closing the main form ends the application.
  void Close();
  std::function<void(TForm& Sender, bool& CanClose)> OnCloseQuery;
  TNotifyEvent OnClose;
  // What the last button clicked on the form set (0 when none says otherwise).
  std::int32_t ModalResult = 0;
  // Handed to the platform.
  void Minimize() { FNative->SystemCommand(kScMinimize); }
  void Restore() { FNative->SystemCommand(kScRestore); }
  // The platform's move loop, from the mouse press being handled.
  void BeginMove();

  // The composed picture (as far as it was composed).
  const raster::TBitmap32& Picture() const { return FPicture; }
  // Form client coordinates.
  void InvalidateRect(const raster::TRect& Area);
  const TDirtyRegion& InvalidRegion() const { return FInvalid; }
  // Composes the invalid parts: background, non-windowed children, then each windowed child's
  // own picture, in z-order and clipped to its parent.
  const raster::TBitmap32& Compose();

  // The deepest showing control under a point of the client area (the form itself when none).
  TControl* ControlAtPoint(raster::TPoint Point);
  TControl* HotControl() const { return FHot; }
  TControl* CaptureControl() const { return FCapture; }

  TWinControl* ActiveControl() const { return FActive; }
  // Moves the focus (nullptr: no control); false when Control cannot take it.
  bool FocusControl(TWinControl* Control);
  // The next focusable control in tab order, cyclic; CheckTabStop skips those without TabStop.
  void SelectNext(bool Forward, bool CheckTabStop);
  // Every focusable windowed control, in tab order, depth first.
  std::vector<TWinControl*> TabOrderList() const;

  // Called by the controls.
  void ControlRemoved(TControl& Control);
  void ControlHidden(TControl& Control);

 private:
  void HandleInput(const TInputEvent& Event) override;
  const raster::TBitmap32& ComposedPicture() override { return Compose(); }
  void CloseRequested() override { Close(); }

  void PaintTree(TWinControl& Window, raster::TPoint Origin, const raster::TRect& Clip);
  void SetHot(TControl* Control);
  void UpdateHot(raster::TPoint Point);
  // Where a press at the hot control goes: nullptr when disabled there.
  TControl* MouseTarget() const;
  void ReleaseCapture();
  void PointerDown(const TInputEvent& Event);
  void PointerUp(const TInputEvent& Event);
  void KeyDownEvent(std::uint16_t Key, TShiftState Shift);
  void CharEvent(wchar_t Char, TShiftState Shift);
  bool BroadcastDialogKey(TWinControl& Window, std::uint16_t Key, TShiftState Shift);
  bool BroadcastDialogChar(TWinControl& Window, wchar_t Char, TShiftState Shift);
  void BroadcastFocusChanged(TWinControl& Window, TWinControl* Focused);
  void UpdateCursor();

  TApplication& FApplication;
  std::unique_ptr<INativeWindow> FNative;
  raster::TBitmap32 FPicture;
  TDirtyRegion FInvalid;
  bool FPlaced = false;
  TControl* FHot = nullptr;
  TControl* FCapture = nullptr;
  std::uint8_t FCaptureButtons = 0;
  TWinControl* FActive = nullptr;
  raster::TPoint FPointer;
};

}  // namespace dorv::ui

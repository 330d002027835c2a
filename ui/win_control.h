#pragma once
// A windowed control: it has ordered children (non-windowed ones before windowed ones, each kind
// in z-order), draws its own window (EraseBackground, then PaintWindow), can take the keyboard
// focus and sits in its parent's tab order.

#include <cstdint>
#include <functional>
#include <vector>

#include "raster/color32.h"
#include "ui/control.h"

namespace dorv::ui {

// What a focused control wants of the keys the form would otherwise take (WM_GETDLGCODE).
constexpr std::uint32_t kDlgcWantArrows = 0x0001;
constexpr std::uint32_t kDlgcWantTab = 0x0002;
constexpr std::uint32_t kDlgcWantAllKeys = 0x0004;
constexpr std::uint32_t kDlgcWantChars = 0x0080;

using TKeyEvent = std::function<void(TControl& Sender, std::uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TControl& Sender, wchar_t& Key)>;

class TWinControl : public TControl {
 public:
  TWinControl() = default;
  ~TWinControl() override;

  bool Windowed() const override { return true; }

  // Children in paint order: every non-windowed child, then every windowed one.
  const std::vector<TControl*>& Controls() const { return FControls; }
  std::size_t ControlCount() const { return FControls.size(); }

  raster::TColor Color() const { return FColor; }
  virtual void SetColor(raster::TColor Value);

  // Position among the windowed siblings in keyboard order; setting it moves the others along.
  std::int32_t TabOrder() const;
  void SetTabOrder(std::int32_t Value);
  bool TabStop = false;
  // Windowed children in tab order.
  std::vector<TWinControl*> TabList() const;

  // Showing, and it and every parent enabled.
  bool CanFocus() const;
  bool Focused() const;
  void SetFocus();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // Drawing of the window itself, before its children: the background, then the content.
  // The base fills the background with Color and has no content.
  virtual void EraseBackground(TPaintContext& Context);
  virtual void PaintWindow(TPaintContext& /*Context*/) {}
  // What shows behind Child: this control's window and its non-windowed children before Child
  // that overlap it, drawn into Target with Child's top-left corner at (0, 0).
  void PaintBehind(const TControl& Child, raster::TBitmap32& Target);

  // Keys the control takes itself instead of the form's navigation and dialog keys.
  virtual std::uint32_t DialogCode() const { return 0; }
  virtual void KeyDown(std::uint16_t& Key, TShiftState Shift);
  virtual void KeyUp(std::uint16_t& Key, TShiftState Shift);
  virtual void KeyPress(wchar_t& Key);
  // Focus arrived or left.
  virtual void DoEnter();
  virtual void DoExit();
  // The client area changed size; the framework has laid the children out again.
  virtual void ClientRectAdjusted() {}

  void Resized() override;

 private:
  friend class TControl;
  void InsertChild(TControl& Child);
  void RemoveChild(TControl& Child);
  void MoveChildToFront(TControl& Child);

  std::vector<TControl*> FControls;
  // Windowed children in tab order.
  std::vector<TWinControl*> FTabList;
  raster::TColor FColor = raster::clBtnFace;
};

}  // namespace dorv::ui

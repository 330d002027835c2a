#pragma once
// The skin check box: a box frame from a four-frame picture strip (unticked, unticked-hot,
// ticked, ticked-hot) and the caption beside it. It toggles on the mouse press and on every
// key-down of Space, and reports each change of Checked through OnChanged.

#include <cstdint>

#include "raster/bitmap32.h"
#include "skin/light_class.h"
#include "skin/skin_custom_control.h"
#include "skin/skin_image.h"

namespace dorv::skin {

// The button message that asks a check box for its state.
constexpr std::uint32_t kBmSetCheck = 0x00F1;

enum class TBiDiMode : std::uint8_t { bdLeftToRight, bdRightToLeft };

class TMlSkinCheckBox : public TMlSkinCustomControl {
 public:
  TMlSkinCheckBox();

  bool Checked() const { return FChecked; }
  // A change repaints, then fires OnChanged.
  void SetChecked(bool Value);
  const TMlResID& Pictures() const { return FPictures; }
  void SetPictures(const TMlResID& Value);
  // Changes of the light show at the next repaint.
  TMlLightClass& Light() { return FLight; }
  const TMlLightClass& Light() const { return FLight; }
  void SetLight(const TMlLightClass& Value) { FLight.Assign(Value); }
  // Right to left puts the box at the right edge and the caption, right-aligned, before it.
  TBiDiMode BiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode Value);
  bool MouseInControl() const { return FMouseInControl; }

  ui::TNotifyEvent OnChanged;

  // A message sent to the control, answered at once: kBmSetCheck gives 1 when checked, else 0,
  // and repaints; other messages go to HandleMessage and give 0.
  std::intptr_t Perform(std::uint32_t Msg, std::uintptr_t WParam = 0, std::intptr_t LParam = 0);

  void MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                 std::int32_t Y) override;
  void KeyDown(std::uint16_t& Key, ui::TShiftState Shift) override;
  bool DialogChar(wchar_t Char, ui::TShiftState Shift) override;
  void DoEnter() override;
  void DoExit() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void HandleMessage(const ui::TMessage& Message) override;

  // Caption colour of a disabled check box.
  static constexpr raster::TColor kDisabledTextColor = 0xD1D1D1;
  // Left-aligned, vertically centred, one line; right-aligned for right to left.
  static constexpr std::uint32_t kTextFlags = 0x24;
  static constexpr std::uint32_t kRightToLeftTextFlags = 0x26;
  // Gap between the box and the caption.
  static constexpr std::int32_t kCaptionGap = 3;

 protected:
  virtual void DoChanged();
  void DrawSkin(raster::TBitmap32& Target) override;

 private:
  bool FChecked = false;
  TMlResID FPictures = L"MlSkinCheckBox";
  bool FMouseInControl = false;
  TMlLightClass FLight;
  TBiDiMode FBiDiMode = TBiDiMode::bdLeftToRight;
};

}  // namespace dorv::skin

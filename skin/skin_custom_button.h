#pragma once
// The behaviour of the skin push button: its state (hot, pressed, down), mouse, keyboard, dialog
// keys and accelerators, toggle groups, the dropdown area with its popup menu, and the
// press-and-hold repeat. The face is drawn by TMlSkinButton.

#include <cstdint>
#include <limits>
#include <memory>

#include "raster/bitmap32.h"
#include "skin/btn_item_offset.h"
#include "skin/png_pictures.h"
#include "skin/popup_menu.h"
#include "skin/simple_timer.h"
#include "skin/skin_custom_control.h"

namespace dorv::skin {

class TMlSkinCustomButton : public TMlSkinCustomControl {
 public:
  // The rightmost pixels of the client area a dropdown menu reserves.
  static constexpr std::int32_t kDropdownWidth = 17;
  // Accelerators repeated within this many milliseconds of a click do not click again.
  static constexpr std::int64_t kAccelLock = 100;
  static constexpr std::uint32_t kRepeatDelay = 300;
  static constexpr std::uint32_t kRepeatInterval = 10;
  static constexpr raster::TColor kDisabledCaptionColor = 0xB2B2B2;

  TMlSkinCustomButton();
  ~TMlSkinCustomButton() override;

  bool CanFocused() const { return FCanFocused; }
  void SetCanFocused(bool Value) { FCanFocused = Value; }
  bool CycleDownClick() const { return FCycleDownClick; }
  void SetCycleDownClick(bool Value) { FCycleDownClick = Value; }
  bool Default() const { return FDefault; }
  // Every button of the form re-evaluates which one answers Enter.
  void SetDefault(bool Value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }
  std::int32_t ModalResult() const { return FModalResult; }
  void SetModalResult(std::int32_t Value) { FModalResult = Value; }
  bool Down() const { return FDown; }
  // Going down releases the other buttons of the group; repaints.
  void SetDown(bool Value);
  TMlBtnItemOffset& DropdownMenuOffset() { return *FDropdownMenuOffset; }
  void SetDropdownMenuOffset(const TMlOffset& Value) { FDropdownMenuOffset->Assign(Value); }
  std::int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(std::int32_t Value);
  ui::TFont& HotFont() { return FHotFont; }
  void SetHotFont(const ui::TFont& Value) { FHotFont = Value; }
  bool IgnoreMouse() const { return FIgnoreMouse; }
  void SetIgnoreMouse(bool Value) { FIgnoreMouse = Value; }
  std::int32_t PressedOffset() const { return FPressedOffset; }
  void SetPressedOffset(std::int32_t Value) { FPressedOffset = Value; }
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value) { FWordWrap = Value; }
  ui::TNotifyEvent OnCycleDownClick;

  // Whether the button answers Enter now.
  bool Active() const { return FActive; }
  // Derived each time the face is drawn.
  bool IsPressed() const { return FMouseDown || FDown; }
  bool IsHot() const { return FMouseIn && !FDown; }
  const raster::TRect& DropdownMenuRect() const { return FDropdownMenuRect; }
  // The last click's tick.
  std::int64_t LastClick() const { return FLastClick; }
  // The press-and-hold clocks: the repeat and its initial delay.
  const TSimpleTimer& RepeatTimer() const { return *FTimer; }
  const TSimpleTimer& RepeatDelayTimer() const { return *FActiveCycleDown; }

  void Click() override;
  void MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                 std::int32_t Y) override;
  void MouseUp(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
               std::int32_t Y) override;
  void MouseMove(ui::TShiftState Shift, std::int32_t X, std::int32_t Y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyDown(std::uint16_t& Key, ui::TShiftState Shift) override;
  void KeyUp(std::uint16_t& Key, ui::TShiftState Shift) override;
  bool DialogKey(std::uint16_t Key, ui::TShiftState Shift) override;
  bool DialogChar(wchar_t Char, ui::TShiftState Shift) override;
  void FocusChanged(ui::TWinControl* Focused) override;
  void Resized() override;

 protected:
  bool CaptionVisible() const { return FCaptionVisible; }
  void SetCaptionVisible(bool Value);
  bool LayerMode() const { return FLayerMode; }
  void SetLayerMode(bool Value);
  TPngPictures& Pictures() { return *FPictures; }
  TPngPictures& Layers() { return *FLayers; }
  TPngPictures& DropdownMenuPictures() { return *FDropdownMenuPictures; }
  TMlBtnItemOffset& LayersOffset() { return *FLayersOffset; }
  void SetLayersOffset(const TMlOffset& Value) { FLayersOffset->Assign(Value); }
  // nullptr once the menu component is gone.
  TPopupMenu* DropdownMenu() const;
  void SetDropdownMenu(TPopupMenu* Value);

  // A pixel shift held where nothing it moves can show any more, so extreme offsets cannot
  // overflow the drawing arithmetic.
  static std::int32_t FarShift(std::int64_t Value);

  virtual void ReleaseGroup();
  virtual void DrawDropdownArrow(raster::TBitmap32& Target);
  virtual void DrawLayers(raster::TBitmap32& Target);

  bool FMouseInDropdownMenuRect = false;
  bool FPressedInDropdownMenuRect = false;

 private:
  void LeftPress(std::int32_t X, std::int32_t Y);
  void PopupDropdownMenu();
  void PlaceDropdownMenuRect();
  void RepeatDelayElapsed();
  void RepeatElapsed();
  std::int64_t Now() const;

  bool FCaptionVisible = false;
  ui::TFont FHotFont;
  std::unique_ptr<TPngPictures> FPictures;
  std::unique_ptr<TPngPictures> FDropdownMenuPictures;
  std::int32_t FGroupIndex = 0;
  bool FLayerMode = false;
  TPopupMenu* FDropdownMenu = nullptr;
  std::weak_ptr<TPopupMenu*> FDropdownMenuAlive;
  raster::TRect FDropdownMenuRect;
  std::int32_t FPressedOffset = 1;
  std::int32_t FModalResult = 0;
  bool FCancel = false;
  bool FDefault = false;
  bool FCanFocused = true;
  bool FActive = false;
  bool FWordWrap = false;
  std::unique_ptr<TMlBtnItemOffset> FDropdownMenuOffset;
  std::unique_ptr<TSimpleTimer> FTimer;
  std::unique_ptr<TSimpleTimer> FActiveCycleDown;
  bool FCycleDownClick = false;
  bool FIgnoreMouse = false;
  std::unique_ptr<TPngPictures> FLayers;
  std::unique_ptr<TMlBtnItemOffset> FLayersOffset;
  // No click yet: the accelerator lock does not hold.
  std::int64_t FLastClick = std::numeric_limits<std::int64_t>::min();
  bool FSkipNextClick = false;
  bool FMouseIn = false;
  bool FMouseDown = false;
  bool FDown = false;
  // Expires with the button: handlers run from the button may destroy it.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

}  // namespace dorv::skin

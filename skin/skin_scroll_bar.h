#pragma once
// The skin scroll bar: arrows that show while the pointer is over the bar, a thumb sized by the
// page, paging and arrow steps with repeat, thumb dragging, wheel and arrow keys.

#include <cstdint>
#include <functional>

#include "skin/scroll_bar_metrics.h"
#include "skin/skin_custom_control.h"
#include "skin/skin_image.h"
#include "ui/timer.h"

namespace dorv::skin {

class TMlSkinScrollBar : public TMlSkinCustomControl {
 public:
  TMlSkinScrollBar();
  // Tells the box the bar is bound to that it is gone.
  ~TMlSkinScrollBar() override;

  TScrollBarKind Kind() const { return FKind; }
  // A different kind repaints; a horizontal bar narrower than high (or a vertical one lower than
  // wide) swaps its width and height.
  void SetKind(TScrollBarKind Value);
  std::int32_t Min() const { return FRange.Min; }
  void SetMin(std::int32_t Value);
  std::int32_t Max() const { return FRange.Max; }
  void SetMax(std::int32_t Value);
  std::int32_t Position() const { return FRange.Position; }
  // Limited to the range; OnChange fires on a change.
  void SetPosition(std::int32_t Value);
  std::int32_t PageSize() const { return FRange.PageSize; }
  // Ignored when the page would not fit the range from the position; repaints either way.
  void SetPageSize(std::int32_t Value);
  void SetRange(std::int32_t AMin, std::int32_t AMax, std::int32_t APosition,
                std::int32_t APageSize);
  std::int32_t SmallChange() const { return FSmallChange; }
  void SetSmallChange(std::int32_t Value);
  std::int32_t LargeChange() const { return FLargeChange; }
  void SetLargeChange(std::int32_t Value);
  bool AutoHide() const { return FAutoHide; }
  // True hides the bar at once; the bar then shows exactly while it has a page.
  void SetAutoHide(bool Value);
  bool CanFocused() const { return FCanFocused; }
  // Also the tab stop.
  void SetCanFocused(bool Value);
  ui::TControl* BindingWinControl = nullptr;
  // Set by the scroll box the bar is bound to; runs when the bar is destroyed.
  std::function<void(TMlSkinScrollBar& Sender)> FreeNotification;

  // The twenty picture names; each setter repaints when the name differs, except that of
  // Scrollbar_arrowup_down, which only stores.
  enum TPicture : std::uint8_t {
    bar_down,
    bar_highlight,
    bar_normal,
    bkg,
    arrowdown_normal,
    arrowup_normal,
    horz_bkg,
    horzbar_down,
    horzbar_highlight,
    horzbar_normal,
    arrowleft_normal,
    arrowright_normal,
    arrowdown_down,
    arrowdown_highlight,
    arrowleft_down,
    arrowleft_highlight,
    arrowright_down,
    arrowright_highlight,
    arrowup_down,
    arrowup_highlight,
    kPictureCount
  };
  const TMlResID& PictureName(TPicture Which) const { return FPictures[Which]; }
  void SetPictureName(TPicture Which, const TMlResID& Value);

  ui::TNotifyEvent OnChange;
  ui::TNotifyEvent OnLastChange;
  ui::TNotifyEvent OnUpButtonClick;
  ui::TNotifyEvent OnDownButtonClick;
  ui::TNotifyEvent OnPageUp;
  ui::TNotifyEvent OnPageDown;

  // The arrows, track and thumb for the current size, range and pictures.
  const TScrollBarLayout& Layout();
  // Part under the pointer (-1 none), part being pressed, repeat mode (0 none, 1 step back, 2 step
  // forward, 3 page back, 4 page forward).
  std::int32_t ActiveButton() const { return FActiveButton; }
  std::int32_t CaptureButton() const { return FCaptureButton; }
  std::int32_t TimerMode() const { return FTimerMode; }
  bool PartHot(std::int32_t Part) const { return FButtons[Part].Hot; }
  bool PartDown(std::int32_t Part) const { return FButtons[Part].Down; }
  bool Dragging() const { return FDown; }
  const ui::TTimer& RepeatTimer() const { return FRepeatTimer; }

  // The wheel over a focused bar with CanFocused: a delta <= 0 steps forward, a positive one back.
  // True when the bar took it.
  bool MouseWheel(std::int32_t WheelDelta);

  void MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                 std::int32_t Y) override;
  void MouseMove(ui::TShiftState Shift, std::int32_t X, std::int32_t Y) override;
  void MouseUp(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
               std::int32_t Y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyDown(std::uint16_t& Key, ui::TShiftState Shift) override;
  std::uint32_t DialogCode() const override;
  void DoEnter() override;
  void DoExit() override;
  void Resized() override;

 protected:
  void DrawSkin(raster::TBitmap32& Target) override;

 private:
  struct TPart {
    bool Hot = false;
    bool Down = false;
  };
  bool Vertical() const { return FKind == TScrollBarKind::sbVertical; }
  const TMlSkinImage* Picture(TPicture Which) const;
  // The part under a point: the captured one only while a part is captured; -1 for none.
  std::int32_t PartAt(std::int32_t X, std::int32_t Y) const;
  void HotTrack(std::int32_t X, std::int32_t Y);
  std::int32_t Along(std::int32_t X, std::int32_t Y) const { return Vertical() ? Y : X; }
  bool BeforeThumb(std::int32_t X, std::int32_t Y);
  bool AfterThumb(std::int32_t X, std::int32_t Y);
  // Position + Delta, limited to the range.
  void MoveBy(std::int64_t Delta);
  void StepBack();
  void StepForward();
  void PageBack();
  void PageForward();
  void StartRepeat(std::int32_t Mode);
  void StopRepeat();
  void RepeatTick();
  void Fire(const ui::TNotifyEvent& Event) {
    if (Event) Event(*this);
  }
  const TMlSkinImage* PartPicture(std::int32_t Part) const;

  TScrollBarLayout FLayout;
  bool FDown = false;
  bool FMouseInClientRect = false;
  std::int32_t OMPos = 0;
  std::int32_t OldBOffset = 0;
  std::int32_t MX = 0;
  std::int32_t MY = 0;
  bool MouseD = false;
  TMlResID FPictures[kPictureCount];
  bool FAutoHide = false;
  bool WaitMode = false;
  bool FCanFocused = false;
  std::int32_t FTimerMode = 0;
  std::int32_t FActiveButton = -1;
  std::int32_t FOldActiveButton = -1;
  std::int32_t FCaptureButton = -1;
  TPart FButtons[3];
  TScrollRange FRange;
  std::int32_t FSmallChange = 1;
  std::int32_t FLargeChange = 1;
  TScrollBarKind FKind = TScrollBarKind::sbHorizontal;
  ui::TTimer FRepeatTimer;
};

}  // namespace dorv::skin

#pragma once
// The skin progress bar: a picture track with a picture fill over it and an optional centred
// caption; with its track button visible it is also a slider (thumb drag, track paging with
// repeat, keyboard).

#include <cstdint>

#include "skin/caption.h"
#include "skin/pb_track_button.h"
#include "skin/progress_metrics.h"
#include "skin/skin_custom_control.h"
#include "ui/timer.h"

namespace dorv::skin {

class TMlSkinProgressBar : public TMlSkinCustomControl {
 public:
  TMlSkinProgressBar();

  TMlCaption& Caption() { return FCaption; }
  const TMlCaption& Caption() const { return FCaption; }
  // Copies and repaints.
  void SetCaption(const TMlCaption& Value);
  const TMlResID& Bar_Progress() const { return FBar_Progress; }
  void SetBar_Progress(const TMlResID& Value);
  const TMlResID& Bar_Background() const { return FBar_Background; }
  void SetBar_Background(const TMlResID& Value);
  std::int32_t BarLeftRightSize() const { return FBarLeftRightSize; }
  void SetBarLeftRightSize(std::int32_t Value);
  // The bar keeps its own track button: assigning copies the settings. Changes of the track
  // button show at the next repaint.
  TMlPBTrackButton& TrackButton() { return FTrackButton; }
  const TMlPBTrackButton& TrackButton() const { return FTrackButton; }
  void SetTrackButton(const TMlPBTrackButton& Value) { FTrackButton.Assign(Value); }

  std::int32_t MinValue() const { return FValues.MinValue(); }
  // Raises a value below it (without OnChanged); not checked against MaxValue.
  void SetMinValue(std::int32_t Value);
  std::int32_t MaxValue() const { return FValues.MaxValue(); }
  // Lowers a value above it (without OnChanged); not checked against MinValue.
  void SetMaxValue(std::int32_t Value);
  std::int32_t Value() const { return FValues.Value(); }
  // Clamped; repaints and notifies only on a change.
  void SetValue(std::int32_t Value);

  // While an update is open OnChanged stays silent; EndUpdate fires nothing afterwards.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate() { --FUpdateCount; }
  // The value the slider takes for a pointer at client x X; Y is not used.
  std::int32_t ValueAt(std::int32_t X, std::int32_t Y) const;

  // Where the thumb was last placed and the track it moves on (set at each paint with the thumb
  // visible).
  const raster::TRect& ThumbRect() const { return FThumbRct; }
  const raster::TRect& TrackRect() const { return FTrackRct; }
  bool Sliding() const { return FSliding; }
  bool Paging() const { return FPaging; }
  bool PagingDirInc() const { return FPagingDirInc; }
  bool MouseIn() const { return FMouseIn; }
  const ui::TTimer& RepeatTimer() const { return FRepeatTimer; }

  ui::TNotifyEvent OnChanged;

  void MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                 std::int32_t Y) override;
  void MouseMove(ui::TShiftState Shift, std::int32_t X, std::int32_t Y) override;
  void MouseUp(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
               std::int32_t Y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyDown(std::uint16_t& Key, ui::TShiftState Shift) override;
  std::uint32_t DialogCode() const override { return ui::kDlgcWantArrows; }

 protected:
  void DrawSkin(raster::TBitmap32& Target) override;
  // Places the thumb (PlaceThumb) and draws its picture.
  void DrawThumb(raster::TBitmap32& Dst);

 private:
  void NotifyChanged();
  // The thumb's size from its current picture, and its rectangle for the current value.
  void PlaceThumb();
  const TMlSkinImage* ThumbPicture() const;
  void TrackPress(std::int32_t X, std::int32_t Y);
  // What a release does to a held track press.
  void EndPaging();
  void RepeatTick();

  TProgressValues FValues;
  TMlResID FBar_Progress = L"MlSkinBar_cur";
  TMlResID FBar_Background = L"MlSkinBar_base";
  TMlPBTrackButton FTrackButton;
  ui::TTimer FRepeatTimer;
  bool FSliding = false;
  bool FPaging = false;
  bool FPagingDirInc = false;
  std::int32_t FThumbCenterOffsetX = 0;
  std::int32_t FThumbCenterOffsetY = 0;
  std::int32_t FLastX = 0;
  std::int32_t FLastY = 0;
  std::uint16_t FThumbHeight = 0;
  std::uint16_t FThumbWidth = 0;
  raster::TRect FThumbRct;
  raster::TRect FTrackRct;
  bool FMouseIn = false;
  std::int32_t FBarLeftRightSize = 6;
  std::int32_t FUpdateCount = 0;
  TMlCaption FCaption;
};

}  // namespace dorv::skin

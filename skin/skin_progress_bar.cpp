/*
 * Drives the skin progress bar, which also works as a slider while its track button is visible.
 * DrawSkin stretches the background picture across the width, draws the fill in proportion to the
 * value, then the thumb and the caption. The mouse either drags the thumb (sliding) or presses the
 * track, where a repeat timer replays the press while the bar holds the mouse capture. Keys map to
 * targets clamped into the range. Value changes go through FValues, and OnChanged fires only for
 * accepted changes outside an update; the geometry and value arithmetic come from the Progress*
 * helpers.
 */
#include "skin/skin_progress_bar.h"

#include <algorithm>

#include "skin/glow_text.h"
#include "skin/image_operations.h"
#include "skin/skin_res_manager.h"
#include "ui/form.h"

namespace dorv::skin {
namespace {

using raster::TRect;

// The first repeat waits kFirstRepeat milliseconds; each tick then drops the interval to
// kNextRepeat until paging ends, which restores the first.
constexpr std::uint32_t kFirstRepeat = 200;
constexpr std::uint32_t kNextRepeat = 100;

// Any key not listed becomes kOther.
TProgressKey KeyOf(std::uint16_t Key) {
  switch (Key) {
    case ui::kVkEnd:
      return TProgressKey::kEnd;
    case ui::kVkHome:
      return TProgressKey::kHome;
    case ui::kVkLeft:
      return TProgressKey::kLeft;
    case ui::kVkDown:
      return TProgressKey::kDown;
    case ui::kVkSubtract:
      return TProgressKey::kSubtract;
    case ui::kVkUp:
      return TProgressKey::kUp;
    case ui::kVkRight:
      return TProgressKey::kRight;
    case ui::kVkAdd:
      return TProgressKey::kAdd;
    case ui::kVkPrior:
      return TProgressKey::kPageUp;
    case ui::kVkNext:
      return TProgressKey::kPageDown;
    default:
      return TProgressKey::kOther;
  }
}

const TMlSkinImage* Picture(const TMlResID& Name) {
  return SkinResManager().GetImageByName(Name);
}

std::uint16_t Extent16(std::int32_t Value) {
  // Clamped to 0..65535 so a picture's size fits the 16-bit thumb fields; e.g. 70000 gives 65535
  // and -3 gives 0.
  return static_cast<std::uint16_t>(std::clamp<std::int32_t>(Value, 0, 0xFFFF));
}

}  // namespace

TMlSkinProgressBar::TMlSkinProgressBar() {
  FCaption.OnChanged = [this] { Invalidate(); };
  FRepeatTimer.SetInterval(kFirstRepeat);
  FRepeatTimer.OnTimer = [this](ui::TTimer&) { RepeatTick(); };
  SetBounds(Left(), Top(), 150, 17);
}

void TMlSkinProgressBar::SetCaption(const TMlCaption& Value) {
  FCaption.Assign(Value);
  Invalidate();
}

void TMlSkinProgressBar::SetBar_Progress(const TMlResID& Value) {
  if (FBar_Progress == Value) return;
  FBar_Progress = Value;
  Invalidate();
}

void TMlSkinProgressBar::SetBar_Background(const TMlResID& Value) {
  if (FBar_Background == Value) return;
  FBar_Background = Value;
  Invalidate();
}

void TMlSkinProgressBar::SetBarLeftRightSize(std::int32_t Value) {
  FBarLeftRightSize = Value;
  Invalidate();
}

void TMlSkinProgressBar::SetMinValue(std::int32_t Value) {
  FValues.SetMinValue(Value);
  Invalidate();
}

void TMlSkinProgressBar::SetMaxValue(std::int32_t Value) {
  FValues.SetMaxValue(Value);
  Invalidate();
}

void TMlSkinProgressBar::SetValue(std::int32_t Value) {
  // When FValues does not take the value, nothing repaints and OnChanged does not fire.
  if (!FValues.SetValue(Value)) return;
  Invalidate();
  NotifyChanged();
}

std::int32_t TMlSkinProgressBar::ValueAt(std::int32_t X, std::int32_t /*Y*/) const {
  // Y is ignored: the value comes from X within the track rectangle last placed by DrawSkin,
  // corrected by where the thumb was grabbed.
  return ProgressValueAt(X, FTrackRct, FThumbCenterOffsetX, MinValue(), MaxValue());
}

void TMlSkinProgressBar::NotifyChanged() {
  // While FUpdateCount is not zero, changes are silent.
  if (OnChanged && FUpdateCount == 0) OnChanged(*this);
}

void TMlSkinProgressBar::DrawSkin(raster::TBitmap32& Target) {
  TMlSkinCustomControl::DrawSkin(Target);
  // Below kProgressMinDrawWidth, or without a background picture, no fill, thumb or caption is
  // drawn.
  if (Width() < kProgressMinDrawWidth) return;
  const TMlSkinImage* track = Picture(FBar_Background);
  if (track == nullptr) return;
  // The background is stretched to the control's width at its own height and placed vertically by
  // ProgressPictureTop.
  const auto stretched = StretchToSize(track, Width(), track->Height());
  Target.Draw(0, ProgressPictureTop(Height(), track->Height()), stretched.get());

  const std::int32_t fillWidth =
      ProgressFillDrawWidth(ProgressFillWidth(MinValue(), MaxValue(), Value(), Width()), Width());
  const TMlSkinImage* fill = Picture(FBar_Progress);
  // A fill width of zero or less draws no fill.
  if (fill != nullptr && fillWidth > 0) {
    const auto fillImage = StretchHorz3(fill, fillWidth, FBarLeftRightSize);
    Target.Draw(0, ProgressPictureTop(Height(), fill->Height()), fillImage.get());
  }

  if (FTrackButton.Visible()) {
    // The track rectangle is refreshed only here, at paint and with the thumb visible; mouse
    // handling uses the last one placed.
    FTrackRct = ProgressTrackRect(Width(), Height());
    DrawThumb(Target);
  }

  if (FCaption.Visible() && !FCaption.Text().empty()) {
    const TRect rect =
        ProgressCaptionRect(Width(), Height(), FCaption.OffsetX(), FCaption.OffsetY());
    Target.SetFont(FCaption.Font().Spec());
    if (FCaption.Light().Active()) {
      DrawGlowText(Target, rect, FCaption.Text(), kProgressCaptionFlags, FCaption.Light().Color(),
                   FCaption.Light().BlurRadius());
    }
    Target.Textout(rect, kProgressCaptionFlags, FCaption.Text());
  }
}

const TMlSkinImage* TMlSkinProgressBar::ThumbPicture() const {
  if (FMouseIn) {
    // The hot picture is used only while the mouse is in and that picture exists; otherwise the
    // normal one.
    if (const TMlSkinImage* hot = Picture(FTrackButton.Hot())) return hot;
  }
  return Picture(FTrackButton.Normal());
}

void TMlSkinProgressBar::PlaceThumb() {
  const TMlSkinImage* hot = FMouseIn ? Picture(FTrackButton.Hot()) : nullptr;
  if (const TMlSkinImage* picture = ThumbPicture()) {
    // Without any picture the previous thumb size is kept.
    FThumbWidth = Extent16(picture->Width());
    FThumbHeight = Extent16(picture->Height());
  }
  // The last argument is true when the thumb is set to always show or a hot picture is in use.
  FThumbRct = ProgressThumbRect(ProgressThumbX(MinValue(), MaxValue(), Value(), Width()),
                                FTrackButton.Offset(), Width(), Height(), FThumbWidth, FThumbHeight,
                                FTrackButton.AlwaysShow() || hot != nullptr);
}

void TMlSkinProgressBar::DrawThumb(raster::TBitmap32& Dst) {
  PlaceThumb();
  if (const TMlSkinImage* picture = ThumbPicture())
    Dst.Draw(FThumbRct.Left, FThumbRct.Top, picture);
}

void TMlSkinProgressBar::MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                                   std::int32_t Y) {
  // With the track button hidden the bar ignores the mouse entirely, the base handling included.
  if (!FTrackButton.Visible()) return;
  TMlSkinCustomControl::MouseDown(Button, Shift, X, Y);
  // Focus comes first, so keys reach the bar after a click.
  if (CanFocus()) SetFocus();
  if (Button == ui::TMouseButton::mbLeft) {
    if (FThumbRct.Contains(X, Y)) {
      if (FPaging) EndPaging();
      FSliding = true;
      // The grab offset from the thumb's centre keeps the thumb from jumping; e.g. a 20-pixel
      // thumb at Left 50 pressed at X 63 gives 3.
      FThumbCenterOffsetX = X - FThumbRct.Left - FThumbWidth / 2;
      FThumbCenterOffsetY = Y - FThumbRct.Top - FThumbHeight / 2;
    } else if (FTrackRct.Contains(X, Y)) {
      // The point is stored so that RepeatTick can replay the same press.
      FRepeatTimer.Start();
      FLastX = X;
      FLastY = Y;
      TrackPress(X, Y);
    }
  }
  Invalidate();
}

void TMlSkinProgressBar::TrackPress(std::int32_t X, std::int32_t Y) {
  const std::int64_t p =
      ProgressPagingPosition(MinValue(), MaxValue(), Value(), Width(), FThumbWidth);
  const TProgressTrackPress press =
      ProgressTrackPress({FPaging, FPagingDirInc}, X, p, ValueAt(X, Y), Value());
  // The paging state and direction are carried from one press to the next.
  FPaging = press.State.Paging;
  FPagingDirInc = press.State.DirInc;
  if (press.End) {
    EndPaging();
  } else if (press.NewValue && *press.NewValue >= 0 && FValues.SetValue(*press.NewValue)) {
    NotifyChanged();
  }
}

void TMlSkinProgressBar::EndPaging() {
  FRepeatTimer.Stop();
  FRepeatTimer.SetInterval(kFirstRepeat);
  FPaging = false;
}

void TMlSkinProgressBar::RepeatTick() {
  // Ticks do nothing unless the bar still holds the mouse capture, but the interval is shortened
  // either way.
  FRepeatTimer.SetInterval(kNextRepeat);
  const ui::TForm* form = Form();
  if (form == nullptr || form->CaptureControl() != this) return;
  try {
    MouseDown(ui::TMouseButton::mbLeft, 0, FLastX, FLastY);
  } catch (...) {
    // If the replay throws, the timer is stopped and reset before the exception goes on, so it
    // does not keep firing.
    FRepeatTimer.Stop();
    FRepeatTimer.SetInterval(kFirstRepeat);
    throw;
  }
}

void TMlSkinProgressBar::MouseMove(ui::TShiftState Shift, std::int32_t X, std::int32_t Y) {
  if (!FTrackButton.Visible()) return;
  TMlSkinCustomControl::MouseMove(Shift, X, Y);
  if (FSliding) {
    const std::int32_t v = ValueAt(X, Y);
    // While sliding, only an accepted change moves the thumb and notifies; otherwise PlaceThumb
    // still runs, so the hot picture follows the mouse.
    if (v != Value() && FValues.SetValue(v)) {
      PlaceThumb();
      NotifyChanged();
    }
  } else {
    PlaceThumb();
  }
  Invalidate();
}

void TMlSkinProgressBar::MouseUp(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                                 std::int32_t Y) {
  if (!FTrackButton.Visible()) return;
  TMlSkinCustomControl::MouseUp(Button, Shift, X, Y);
  // Any release ends paging; sliding ends only with the left button.
  EndPaging();
  if (FSliding && Button == ui::TMouseButton::mbLeft) {
    FSliding = false;
    PlaceThumb();
  }
  Invalidate();
}

void TMlSkinProgressBar::MouseEnter() {
  TMlSkinCustomControl::MouseEnter();
  FMouseIn = true;
  Invalidate();
}

void TMlSkinProgressBar::MouseLeave() {
  FMouseIn = false;
  Invalidate();
  TMlSkinCustomControl::MouseLeave();
}

void TMlSkinProgressBar::KeyDown(std::uint16_t& Key, ui::TShiftState Shift) {
  if (!FTrackButton.Visible()) return;
  TMlSkinCustomControl::KeyDown(Key, Shift);
  const std::int64_t target = ProgressKeyTarget(KeyOf(Key), Value(), MinValue(), MaxValue());
  // Every key reaches SetValue with its target clamped into [MinValue, MaxValue], and SetValue
  // alone decides whether anything repaints or notifies.
  SetValue(ClampProgressValue(target, MinValue(), MaxValue()));
}

}  // namespace dorv::skin

/*
 * Implements the skin scroll bar. Pictures are looked up by name through SkinResManager on each
 * use, so a missing one simply skips that drawing. Parts are numbered 0 for the thumb, 1 for the
 * forward arrow (right or down) and 2 for the back arrow (left or up). Layout recomputes their
 * rectangles from the arrow picture and the range, and it is called before every hit test. A left
 * press either captures a part or pages. FTimerMode then tells RepeatTick what to repeat, and
 * WaitMode makes the first tick only switch the interval. Release clears the capture and, after a
 * thumb drag, fires OnLastChange.
 */
#include "skin/skin_scroll_bar.h"

#include <array>

#include "skin/image_operations.h"
#include "skin/skin_res_manager.h"

namespace dorv::skin {
namespace {

using raster::TRect;

// A press arms kFirstRepeat, and its tick only switches to kNextRepeat. So the first repeated step
// comes 11 + 50 = 61 timer units after the press.
constexpr std::uint32_t kFirstRepeat = 11;
constexpr std::uint32_t kNextRepeat = 50;

// The order must match TPicture, since the constructor pairs index i with suffix i; for example,
// index 3 becomes "MlSkinScrollbar_bkg".
constexpr std::array<const wchar_t*, TMlSkinScrollBar::kPictureCount> kPictureSuffixes = {
    L"bar_down",          L"bar_highlight",        L"bar_normal",       L"bkg",
    L"arrowdown_normal",  L"arrowup_normal",       L"horz_bkg",         L"horzbar_down",
    L"horzbar_highlight", L"horzbar_normal",       L"arrowleft_normal", L"arrowright_normal",
    L"arrowdown_down",    L"arrowdown_highlight",  L"arrowleft_down",   L"arrowleft_highlight",
    L"arrowright_down",   L"arrowright_highlight", L"arrowup_down",     L"arrowup_highlight",
};

}  // namespace

TMlSkinScrollBar::TMlSkinScrollBar() {
  for (std::size_t i = 0; i < kPictureSuffixes.size(); ++i)
    FPictures[i] = std::wstring(L"MlSkinScrollbar_") + kPictureSuffixes[i];
  FRepeatTimer.OnTimer = [this](ui::TTimer&) { RepeatTick(); };
  SetBounds(Left(), Top(), 200, 19);
}

TMlSkinScrollBar::~TMlSkinScrollBar() {
  if (FreeNotification) FreeNotification(*this);
}

const TMlSkinImage* TMlSkinScrollBar::Picture(TPicture Which) const {
  return SkinResManager().GetImageByName(FPictures[Which]);
}

void TMlSkinScrollBar::SetPictureName(TPicture Which, const TMlResID& Value) {
  if (Which == arrowup_down) {
    FPictures[Which] = Value;
    return;
  }
  if (FPictures[Which] == Value) return;
  FPictures[Which] = Value;
  Invalidate();
}

void TMlSkinScrollBar::SetKind(TScrollBarKind Value) {
  if (FKind != Value) {
    FKind = Value;
    Invalidate();
  }
  // This runs even when the kind is unchanged. For example, a vertical bar of 200 by 19 has a
  // height below its width, so it becomes 19 by 200.
  const bool crosswise = Vertical() ? Height() < Width() : Width() < Height();
  if (crosswise) SetBounds(Left(), Top(), Height(), Width());
}

void TMlSkinScrollBar::SetMin(std::int32_t Value) {
  FRange.Min = Value;
  // Position may move here, but OnChange does not fire; SetMax behaves the same way.
  if (FRange.Position < Value) FRange.Position = Value;
  Invalidate();
}

void TMlSkinScrollBar::SetMax(std::int32_t Value) {
  FRange.Max = Value;
  FRange.Position = ScrollPositionForMax(Value, FRange.Min, FRange.PageSize, FRange.Position);
  Invalidate();
}

void TMlSkinScrollBar::SetPosition(std::int32_t Value) {
  const std::int32_t limited = ScrollLimitPosition(Value, FRange.Min, FRange.Max, FRange.PageSize);
  // A value that limits to the current position fires nothing, even when the requested value was
  // out of range.
  if (limited == FRange.Position) return;
  FRange.Position = limited;
  Invalidate();
  Fire(OnChange);
}

void TMlSkinScrollBar::SetPageSize(std::int32_t Value) {
  if (ScrollPageSizeFits(Value, FRange.Min, FRange.Max, FRange.Position)) FRange.PageSize = Value;
  Invalidate();
}

void TMlSkinScrollBar::SetRange(std::int32_t AMin, std::int32_t AMax, std::int32_t APosition,
                                std::int32_t APageSize) {
  FRange.Min = AMin;
  FRange.Max = AMax;
  FRange.PageSize = APageSize;
  const std::int32_t limited = ScrollLimitPosition(APosition, AMin, AMax, APageSize);
  // SetPosition compares with the old Position, so OnChange fires only when the limited value
  // differs from it. A position already in range is stored without OnChange.
  if (limited != APosition) {
    SetPosition(limited);
  } else {
    FRange.Position = APosition;
  }
  // With AutoHide, the bar shows exactly while PageSize is not zero.
  if (FAutoHide) SetVisible(FRange.PageSize != 0);
  Invalidate();
}

void TMlSkinScrollBar::SetSmallChange(std::int32_t Value) {
  FSmallChange = Value;
  Invalidate();
}

void TMlSkinScrollBar::SetLargeChange(std::int32_t Value) {
  FLargeChange = Value;
  Invalidate();
}

void TMlSkinScrollBar::SetAutoHide(bool Value) {
  FAutoHide = Value;
  // Turning AutoHide off does not show the bar again.
  if (Value) Hide();
}

void TMlSkinScrollBar::SetCanFocused(bool Value) {
  FCanFocused = Value;
  TabStop = Value;
}

const TScrollBarLayout& TMlSkinScrollBar::Layout() {
  // Without the arrow picture, the previous arrow rectangles stay in FLayout and only the thumb is
  // recomputed. The arrow's extent along the bar is its height when vertical and its width when
  // horizontal.
  if (const TMlSkinImage* arrow = Picture(Vertical() ? arrowup_normal : arrowleft_normal)) {
    ScrollArrowLayout(FKind, Width(), Height(), Vertical() ? arrow->Height() : arrow->Width(),
                      arrow->Height(), FLayout);
  }
  ScrollThumbLayout(FKind, FRange, FLayout);
  return FLayout;
}

const TMlSkinImage* TMlSkinScrollBar::PartPicture(std::int32_t Part) const {
  const TPart& part = FButtons[Part];
  // On a focused bar with CanFocused, every part takes its down look.
  const bool focusedLook = FCanFocused && Focused();
  static constexpr TPicture kLooks[2][3][3] = {
      // down, highlight, normal
      {{horzbar_down, horzbar_highlight, horzbar_normal},
       {arrowright_down, arrowright_highlight, arrowright_normal},
       {arrowleft_down, arrowleft_highlight, arrowleft_normal}},
      {{bar_down, bar_highlight, bar_normal},
       {arrowdown_down, arrowdown_highlight, arrowdown_normal},
       {arrowup_down, arrowup_highlight, arrowup_normal}},
  };
  // The row is the orientation, the part picks thumb, forward or back arrow, and the columns are
  // down, highlight and normal. For example, vertical part 2, neither down nor hot, gives
  // arrowup_normal.
  const auto& looks = kLooks[Vertical() ? 1 : 0][Part];
  if (part.Down || focusedLook) return Picture(looks[0]);
  if (part.Hot) return Picture(looks[1]);
  // The arrows show only while the pointer is over the bar.
  if (Part == 0 || FMouseInClientRect) return Picture(looks[2]);
  return nullptr;
}

void TMlSkinScrollBar::DrawSkin(raster::TBitmap32& Target) {
  if (Width() <= 0 || Height() <= 0) return;
  const TMlSkinImage* leftHighlight = Picture(arrowleft_highlight);
  const TMlSkinImage* upHighlight = Picture(arrowup_highlight);
  const TMlSkinImage* horzBkg = Picture(horz_bkg);
  const TMlSkinImage* vertBkg = Picture(bkg);
  // Nothing is drawn unless all four of these pictures exist.
  if (!leftHighlight || !upHighlight || !horzBkg || !vertBkg) return;
  Layout();
  if (Vertical()) {
    // The track runs between the two arrows. For example, a height of 200 with a 17-high arrow
    // gives 166; the track is never stretched shorter than its own picture.
    const std::int32_t length = Height() - 2 * upHighlight->Height();
    if (length > 0) {
      const auto track = StretchVert3(vertBkg, std::max(length, vertBkg->Height()));
      Target.Draw(0, upHighlight->Height(), track.get());
    }
  } else {
    const std::int32_t length = Width() - 2 * leftHighlight->Width();
    if (length > 0) {
      const auto track = StretchHorz3(horzBkg, std::max(length, horzBkg->Width()), 0);
      Target.Draw(leftHighlight->Width(), 0, track.get());
    }
  }
  // A disabled bar starts at part 1, so its thumb is not drawn.
  for (std::int32_t part = Enabled() ? 0 : 1; part < 3; ++part) {
    const TMlSkinImage* picture = PartPicture(part);
    if (picture == nullptr) continue;
    const TRect& rect = FLayout.Parts[part];
    const auto stretched =
        Vertical() ? StretchVert3(picture, rect.Height()) : StretchHorz3(picture, rect.Width(), 0);
    Target.Draw(rect.Left, rect.Top, stretched.get());
  }
}

std::int32_t TMlSkinScrollBar::PartAt(std::int32_t X, std::int32_t Y) const {
  for (std::int32_t part = 0; part < 3; ++part) {
    if (!FLayout.Parts[part].Contains(X, Y)) continue;
    // While a part is captured, any other part under the pointer counts as none, so only the
    // captured part can become hot.
    if (FCaptureButton >= 0 && part != FCaptureButton) return -1;
    return part;
  }
  return -1;
}

void TMlSkinScrollBar::HotTrack(std::int32_t X, std::int32_t Y) {
  MX = X;
  MY = Y;
  const std::int32_t active = PartAt(X, Y);
  // Repaints happen only when the part under the pointer changes.
  if (active == FActiveButton) return;
  FOldActiveButton = FActiveButton;
  FActiveButton = active;
  if (FOldActiveButton >= 0) {
    FButtons[FOldActiveButton].Hot = false;
    Invalidate();
  }
  if (active >= 0) {
    FButtons[active].Hot = true;
    Invalidate();
  }
  // While an arrow is held, leaving it stops the repeat and coming back restarts it at
  // kNextRepeat.
  const bool heldArrow = MouseD && (FCaptureButton == 1 || FCaptureButton == 2);
  if (!heldArrow) return;
  if (FOldActiveButton == FCaptureButton) FRepeatTimer.Stop();
  if (active == FCaptureButton) {
    FRepeatTimer.SetInterval(kNextRepeat);
    FRepeatTimer.Start();
  }
}

bool TMlSkinScrollBar::BeforeThumb(std::int32_t X, std::int32_t Y) {
  const TRect& thumb = Layout().Parts[0];
  // The comparison is against the thumb's leading edge in a freshly computed layout.
  return Along(X, Y) < (Vertical() ? thumb.Top : thumb.Left);
}

bool TMlSkinScrollBar::AfterThumb(std::int32_t X, std::int32_t Y) {
  const TRect& thumb = Layout().Parts[0];
  return Along(X, Y) >= (Vertical() ? thumb.Bottom : thumb.Right);
}

void TMlSkinScrollBar::MoveBy(std::int64_t Delta) {
  // The sum is formed in 64 bits before limiting, so a large change cannot wrap.
  SetPosition(
      ScrollLimitPosition(FRange.Position + Delta, FRange.Min, FRange.Max, FRange.PageSize));
}

void TMlSkinScrollBar::StepBack() {
  // An assigned OnDownButtonClick replaces the step; the bar then does not move its position.
  if (OnDownButtonClick) {
    OnDownButtonClick(*this);
  } else {
    MoveBy(-std::int64_t{FSmallChange});
  }
}

void TMlSkinScrollBar::StepForward() {
  if (OnUpButtonClick) {
    OnUpButtonClick(*this);
  } else {
    MoveBy(FSmallChange);
  }
}

void TMlSkinScrollBar::PageBack() {
  MoveBy(-std::int64_t{FLargeChange});
  // OnPageUp fires even when the position was already at the end of the range.
  Fire(OnPageUp);
}

void TMlSkinScrollBar::PageForward() {
  MoveBy(FLargeChange);
  Fire(OnPageDown);
}

void TMlSkinScrollBar::StartRepeat(std::int32_t Mode) {
  FTimerMode = Mode;
  FRepeatTimer.SetInterval(kFirstRepeat);
  FRepeatTimer.Start();
}

void TMlSkinScrollBar::StopRepeat() {
  FRepeatTimer.Stop();
  FTimerMode = 0;
}

void TMlSkinScrollBar::RepeatTick() {
  // The first tick after a press only changes the interval.
  if (WaitMode) {
    WaitMode = false;
    FRepeatTimer.SetInterval(kNextRepeat);
    return;
  }
  switch (FTimerMode) {
    case 1:
      StepBack();
      break;
    case 2:
      StepForward();
      break;
    case 3:
      HotTrack(MX, MY);
      // Paging repeats until the thumb reaches the pointer, then stops for the rest of the press.
      if (BeforeThumb(MX, MY)) {
        PageBack();
      } else {
        StopRepeat();
      }
      break;
    case 4:
      HotTrack(MX, MY);
      if (AfterThumb(MX, MY)) {
        PageForward();
      } else {
        StopRepeat();
      }
      break;
    default:
      break;
  }
}

void TMlSkinScrollBar::MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                                 std::int32_t Y) {
  TMlSkinCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != ui::TMouseButton::mbLeft) return;
  // Focus is taken only with CanFocused.
  if (FCanFocused && !Focused() && CanFocus()) SetFocus();
  MouseD = true;
  // The layout is refreshed so that PartAt tests the current rectangles.
  Layout();
  FTimerMode = 0;
  WaitMode = true;
  MX = X;
  MY = Y;
  const std::int32_t part = PartAt(X, Y);
  if (part >= 0) {
    FCaptureButton = part;
    FButtons[part].Down = true;
    Invalidate();
    // The step happens once at the press; the repeat timer continues it.
    if (part == 1) {
      StepForward();
      StartRepeat(2);
    } else if (part == 2) {
      StepBack();
      StartRepeat(1);
    } else {
      // The pointer's coordinate along the bar and the thumb offset at the press are kept, so
      // MouseMove can measure the drag from them.
      OMPos = Along(X, Y);
      OldBOffset = FLayout.BOffset;
      FDown = true;
    }
  } else if (BeforeThumb(X, Y)) {
    PageBack();
    StartRepeat(3);
  } else {
    PageForward();
    StartRepeat(4);
  }
}

void TMlSkinScrollBar::MouseMove(ui::TShiftState Shift, std::int32_t X, std::int32_t Y) {
  TMlSkinCustomControl::MouseMove(Shift, X, Y);
  HotTrack(X, Y);
  if (!FDown) return;
  const TScrollBarLayout& layout = Layout();
  // The position comes from the total distance since the press, applied to OldBOffset, not from
  // step-by-step moves, so rounding cannot build up.
  SetPosition(
      ScrollDragPosition(Along(X, Y) - OMPos, OldBOffset, layout.Offset1, layout.Offset2, FRange));
}

void TMlSkinScrollBar::MouseUp(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                               std::int32_t Y) {
  TMlSkinCustomControl::MouseUp(Button, Shift, X, Y);
  if (Button != ui::TMouseButton::mbLeft) return;
  MouseD = false;
  // A page repeat stops on any left release; an arrow repeat stops below, only when an arrow is
  // captured.
  if (FTimerMode == 3 || FTimerMode == 4) StopRepeat();
  bool thumbReleased = false;
  if (FCaptureButton >= 0) {
    const std::int32_t part = FCaptureButton;
    FButtons[part].Down = false;
    // The part stays hot when the pointer is still over it.
    if (part != FActiveButton) FButtons[part].Hot = false;
    Invalidate();
    if (part == 0) {
      FDown = false;
      thumbReleased = true;
    } else {
      StopRepeat();
    }
  }
  FCaptureButton = -1;
  // OnLastChange fires only after a thumb drag, and only once the capture is cleared.
  if (thumbReleased) Fire(OnLastChange);
}

void TMlSkinScrollBar::MouseEnter() {
  TMlSkinCustomControl::MouseEnter();
  FMouseInClientRect = true;
  Invalidate();
}

void TMlSkinScrollBar::MouseLeave() {
  FMouseInClientRect = false;
  const std::int32_t active = FActiveButton;
  // Leaving clears the hot part, except the captured part or a thumb being dragged.
  if (active >= 0 && active != FCaptureButton && !(active == 0 && FDown)) {
    FButtons[active].Hot = false;
    FActiveButton = -1;
  }
  // Only a page-forward repeat stops on leaving; the other repeat modes keep running.
  if (FTimerMode == 4 && MouseD) StopRepeat();
  Invalidate();
  TMlSkinCustomControl::MouseLeave();
}

void TMlSkinScrollBar::KeyDown(std::uint16_t& Key, ui::TShiftState Shift) {
  TMlSkinCustomControl::KeyDown(Key, Shift);
  if (!FCanFocused) return;
  // Left and Up step back, Right and Down step forward.
  if (Key == ui::kVkLeft || Key == ui::kVkUp) {
    MoveBy(-std::int64_t{FSmallChange});
  } else if (Key == ui::kVkRight || Key == ui::kVkDown) {
    MoveBy(FSmallChange);
  }
}

std::uint32_t TMlSkinScrollBar::DialogCode() const {
  return FCanFocused ? ui::kDlgcWantArrows : 0;
}

bool TMlSkinScrollBar::MouseWheel(std::int32_t WheelDelta) {
  if (!FCanFocused || !Focused()) return false;
  MoveBy(WheelDelta <= 0 ? std::int64_t{FSmallChange} : -std::int64_t{FSmallChange});
  return true;
}

void TMlSkinScrollBar::DoEnter() {
  TMlSkinCustomControl::DoEnter();
  // The focused look in PartPicture depends on focus, hence the repaint.
  if (FCanFocused) Invalidate();
}

void TMlSkinScrollBar::DoExit() {
  TMlSkinCustomControl::DoExit();
  if (FCanFocused) Invalidate();
}

void TMlSkinScrollBar::Resized() {
  TMlSkinCustomControl::Resized();
  if (Vertical()) {
    // The cross size is forced to the track picture's: the width of bkg for a vertical bar, the
    // height of horz_bkg for a horizontal one.
    if (const TMlSkinImage* track = Picture(bkg)) SetWidth(track->Width());
  } else {
    if (const TMlSkinImage* track = Picture(horz_bkg)) SetHeight(track->Height());
  }
}

}  // namespace dorv::skin

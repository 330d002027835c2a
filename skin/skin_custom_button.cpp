/*
 * Gives skin buttons their shared behaviour: a down state with radio-style groups, click rules for
 * the mouse, keyboard and dialog keys, and a dropdown area at the right edge. Holding the left
 * button starts FActiveCycleDown; when its delay elapses it hands over to the repeating FTimer,
 * and MouseUp stops both. Handlers keep a weak_ptr to FAlive across calls that may destroy the
 * button, such as base handlers, Click and the menu popup, and return once it has expired.
 */
#include "skin/skin_custom_button.h"

#include <algorithm>

#include "skin/image_operations.h"
#include "ui/accelerator.h"
#include "ui/application.h"
#include "ui/form.h"

namespace dorv::skin {

using raster::TRect;

namespace {

constexpr std::int64_t kFarAway = std::int64_t{1} << 20;

void NotifyFocus(ui::TWinControl& Window, ui::TWinControl* Focused) {
  // Iterates a copy of the child list, so a FocusChanged that changes the list does not disturb
  // the loop; windowed children are walked recursively.
  for (ui::TControl* child : std::vector<ui::TControl*>(Window.Controls())) {
    child->FocusChanged(Focused);
    if (child->Windowed()) NotifyFocus(static_cast<ui::TWinControl&>(*child), Focused);
  }
}

}  // namespace

TMlSkinCustomButton::TMlSkinCustomButton()
    : FPictures(std::make_unique<TPngPictures>()),
      FDropdownMenuPictures(std::make_unique<TPngPictures>()),
      FDropdownMenuOffset(std::make_unique<TMlBtnItemOffset>(*this)),
      FTimer(std::make_unique<TSimpleTimer>(kRepeatInterval,
                                            [this](TSimpleTimer&) { RepeatElapsed(); })),
      FActiveCycleDown(std::make_unique<TSimpleTimer>(
          kRepeatDelay, [this](TSimpleTimer&) { RepeatDelayElapsed(); })),
      FLayers(std::make_unique<TPngPictures>()),
      FLayersOffset(std::make_unique<TMlBtnItemOffset>(*this)) {
  // No click on release from the framework: every click comes from the button's own rules.
  ControlStyle = ui::csCaptureMouse | ui::csDoubleClicks;
  SetBounds(Left(), Top(), 75, 25);
  TabStop = true;
  SetAutoInvalidate(true);
  FDropdownMenuOffset->SetX(-4);
  FDropdownMenuOffset->SetY(-4);
  FDropdownMenuPictures->SetImage(L"MlSkinDropdownMenu");
  FDropdownMenuPictures->SetCount(4);
  FPictures->SetPicturesChanged([this] { Invalidate(); });
  FLayers->SetPicturesChanged([this] { Invalidate(); });
  FHotFont.OnChange = [this](ui::TFont&) { Invalidate(); };
}

TMlSkinCustomButton::~TMlSkinCustomButton() {
  *FAlive = false;
}

std::int32_t TMlSkinCustomButton::FarShift(std::int64_t Value) {
  // Clamped to plus or minus 2^20 so that sums of offsets stay in 32-bit range; 5000000 becomes
  // 1048576 and -3 stays -3.
  return static_cast<std::int32_t>(std::clamp(Value, -kFarAway, kFarAway));
}

std::int64_t TMlSkinCustomButton::Now() const {
  const ui::TApplication* application = ui::Application();
  return application == nullptr ? 0 : static_cast<std::int64_t>(application->TickCount());
}

void TMlSkinCustomButton::SetDefault(bool Value) {
  FDefault = Value;
  ui::TForm* form = Form();
  // With no form there is no focus to consult, so Default sets Active directly. With a form,
  // Active is recomputed only by the FocusChanged walk, which runs when FCanFocused is set.
  if (form == nullptr) {
    FActive = Value;
    return;
  }
  if (FCanFocused) NotifyFocus(*form, form->ActiveControl());
}

void TMlSkinCustomButton::SetDown(bool Value) {
  if (Value == FDown) return;
  FDown = Value;
  // Pressing raises every sibling skin button that has the same group index.
  if (Value) ReleaseGroup();
  Invalidate();
}

void TMlSkinCustomButton::SetGroupIndex(std::int32_t Value) {
  FGroupIndex = Value;
  Invalidate();
}

void TMlSkinCustomButton::SetCaptionVisible(bool Value) {
  FCaptionVisible = Value;
  Invalidate();
}

void TMlSkinCustomButton::SetLayerMode(bool Value) {
  if (Value == FLayerMode) return;
  FLayerMode = Value;
  Invalidate();
}

TPopupMenu* TMlSkinCustomButton::DropdownMenu() const {
  // A menu whose Alive pointer has expired reads as none, without touching the stale
  // FDropdownMenu.
  return FDropdownMenuAlive.expired() ? nullptr : FDropdownMenu;
}

void TMlSkinCustomButton::SetDropdownMenu(TPopupMenu* Value) {
  if (Value == DropdownMenu()) return;
  FDropdownMenu = Value;
  FDropdownMenuAlive = Value != nullptr ? Value->Alive() : std::weak_ptr<TPopupMenu*>();
  if (Value != nullptr) PlaceDropdownMenuRect();
  Invalidate();
}

void TMlSkinCustomButton::PlaceDropdownMenuRect() {
  FDropdownMenuRect = ClientRect();
  // The arrow area is the rightmost kDropdownWidth pixels of the client area; Resized places it
  // again.
  FDropdownMenuRect.Left = FDropdownMenuRect.Right - kDropdownWidth;
}

void TMlSkinCustomButton::Resized() {
  TMlSkinCustomControl::Resized();
  if (DropdownMenu() != nullptr) PlaceDropdownMenuRect();
}

void TMlSkinCustomButton::ReleaseGroup() {
  if (Parent() == nullptr) return;
  for (ui::TControl* child : std::vector<ui::TControl*>(Parent()->Controls())) {
    if (child == this) continue;
    auto* button = dynamic_cast<TMlSkinCustomButton*>(child);
    if (button != nullptr && button->FGroupIndex == FGroupIndex) button->SetDown(false);
  }
}

void TMlSkinCustomButton::Click() {
  FLastClick = Now();
  if (FCanFocused) {
    if (ui::TForm* form = Form()) form->ModalResult = FModalResult;
  }
  FSkipNextClick = false;
  TMlSkinCustomControl::Click();
}

void TMlSkinCustomButton::MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                                    std::int32_t Y) {
  const std::weak_ptr<bool> alive = FAlive;
  TMlSkinCustomControl::MouseDown(Button, Shift, X, Y);
  // The base handler may destroy the button, so no member is touched once the flag has expired.
  if (alive.expired()) return;
  if (!FIgnoreMouse && FGroupIndex > 0 && !FDown) SetDown(true);
  // The second press of a double click does not press the button.
  if (Button == ui::TMouseButton::mbLeft && (Shift & ui::ssDouble) == 0) LeftPress(X, Y);
  if (alive.expired()) return;
  if (FCanFocused && !FIgnoreMouse && !Focused()) SetFocus();
}

void TMlSkinCustomButton::LeftPress(std::int32_t X, std::int32_t Y) {
  if (FIgnoreMouse) return;
  bool openMenu = false;
  // Three cases. A press over the arrow opens the menu. A press in the arrow area otherwise, or
  // the first press after a menu closed, is swallowed. Any other press starts the repeat delay,
  // pushes the button, and opens the menu only when there is no OnClick.
  if (FMouseInDropdownMenuRect) {
    openMenu = true;
  } else if (FDropdownMenuRect.Contains(X, Y) || FSkipNextClick) {
    FSkipNextClick = false;
    return;
  } else {
    openMenu = !OnClick && DropdownMenu() != nullptr;
    FActiveCycleDown->SetEnabled(true);
    FMouseDown = true;
    if (!FDown) {
      FMouseIn = true;
      SetDown(true);
    }
  }
  if (openMenu) PopupDropdownMenu();
}

void TMlSkinCustomButton::PopupDropdownMenu() {
  TPopupMenu* menu = DropdownMenu();
  if (menu == nullptr) return;
  FPressedInDropdownMenuRect = true;
  Invalidate();
  // Screen coordinates of the point below the button in its parent, held at the edges of the
  // coordinate range for extreme offsets.
  std::int64_t x = std::int64_t{Left()} + FDropdownMenuOffset->X();
  std::int64_t y = std::int64_t{Top()} + Height() + FDropdownMenuOffset->Y();
  if (Parent() != nullptr) {
    const raster::TPoint origin = Parent()->ClientToForm({0, 0});
    x += origin.X;
    y += origin.Y;
  }
  if (const ui::TForm* form = Form()) {
    x += form->Left();
    y += form->Top();
  }
  const std::weak_ptr<bool> alive = FAlive;
  menu->Popup(raster::SaturateToInt32(x), raster::SaturateToInt32(y));
  if (alive.expired()) return;
  // The press that closed the menu is skipped, and the button comes back up.
  FSkipNextClick = true;
  SetDown(false);
}

void TMlSkinCustomButton::MouseUp(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                                  std::int32_t Y) {
  const std::weak_ptr<bool> alive = FAlive;
  TMlSkinCustomControl::MouseUp(Button, Shift, X, Y);
  if (alive.expired() || Button != ui::TMouseButton::mbLeft || FIgnoreMouse) return;
  FTimer->SetEnabled(false);
  FActiveCycleDown->SetEnabled(false);
  FMouseDown = false;
  const bool wasDown = FDown;
  ui::TForm* form = Form();
  // The release counts as inside only when the form's control at that point is this button, so a
  // covering control makes it outside.
  FMouseIn = form != nullptr && form->ControlAtPoint(ClientToForm({X, Y})) == this;
  // Ungrouped: a release inside clicks only if the button was down, and a release outside just
  // clears FDown. Grouped: a release inside keeps the button down and clicks.
  if (FGroupIndex == 0) {
    if (FMouseIn) {
      SetDown(false);
      if (wasDown) Click();
    } else {
      FDown = false;
    }
  } else if (FMouseIn) {
    SetDown(true);
    Click();
  }
  if (alive.expired()) return;
  FSkipNextClick = false;
  if (Visible()) Invalidate();
  if (DropdownMenu() != nullptr) {
    FPressedInDropdownMenuRect = false;
    Invalidate();
  }
}

void TMlSkinCustomButton::MouseMove(ui::TShiftState Shift, std::int32_t X, std::int32_t Y) {
  TMlSkinCustomControl::MouseMove(Shift, X, Y);
  if (FIgnoreMouse || DropdownMenu() == nullptr) return;
  const bool inArea = FDropdownMenuRect.Contains(X, Y);
  if (inArea == FMouseInDropdownMenuRect) return;
  FMouseInDropdownMenuRect = inArea;
  // The arrow's look lives in the buffer: rebuild it, not only copy it again.
  Invalidate();
}

void TMlSkinCustomButton::MouseEnter() {
  TMlSkinCustomControl::MouseEnter();
  if (FIgnoreMouse) return;
  FMouseIn = true;
  Invalidate();
}

void TMlSkinCustomButton::MouseLeave() {
  TMlSkinCustomControl::MouseLeave();
  if (FIgnoreMouse) return;
  // Down stays: a button held and dragged off still shows pressed until the release.
  FMouseDown = false;
  FMouseIn = false;
  FMouseInDropdownMenuRect = false;
  FPressedInDropdownMenuRect = false;
  Invalidate();
}

void TMlSkinCustomButton::KeyDown(std::uint16_t& Key, ui::TShiftState Shift) {
  // Key is copied because the base handler takes it by reference and may change it; the decision
  // uses the original key.
  const std::uint16_t key = Key;
  const std::weak_ptr<bool> alive = FAlive;
  TMlSkinCustomControl::KeyDown(Key, Shift);
  if (alive.expired() || !FCanFocused) return;
  if (key == ui::kVkSpace) {
    // Space only pushes the button here; the click comes on the matching release in KeyUp.
    SetDown(true);
  } else if (key == ui::kVkReturn) {
    Click();
  }
}

void TMlSkinCustomButton::KeyUp(std::uint16_t& Key, ui::TShiftState Shift) {
  const std::uint16_t key = Key;
  const std::weak_ptr<bool> alive = FAlive;
  TMlSkinCustomControl::KeyUp(Key, Shift);
  if (alive.expired() || !FCanFocused || key != ui::kVkSpace) return;
  SetDown(false);
  Click();
}

bool TMlSkinCustomButton::DialogKey(std::uint16_t Key, ui::TShiftState Shift) {
  // Return clicks an active, enabled button. Escape clicks a cancel button only when Shift, Ctrl
  // and Alt are all up.
  if (FActive && Key == ui::kVkReturn && Enabled()) {
    Click();
    return true;
  }
  if (Key == ui::kVkEscape && FCancel && FCanFocused &&
      (Shift & (ui::ssShift | ui::ssCtrl | ui::ssAlt)) == 0 && CanFocus()) {
    Click();
    return true;
  }
  return TMlSkinCustomControl::DialogKey(Key, Shift);
}

bool TMlSkinCustomButton::DialogChar(wchar_t Char, ui::TShiftState Shift) {
  if (ui::IsAccel(Char, Caption()) && CanFocus() && FCanFocused) {
    const bool locked =
        FLastClick != std::numeric_limits<std::int64_t>::min() && Now() - FLastClick <= kAccelLock;
    if (!locked || FCycleDownClick) Click();
    return true;
  }
  return TMlSkinCustomControl::DialogChar(Char, Shift);
}

void TMlSkinCustomButton::FocusChanged(ui::TWinControl* Focused) {
  auto* button = dynamic_cast<TMlSkinCustomButton*>(Focused);
  // A focused skin button makes only itself active; focus anywhere else, or none, makes the
  // default button active.
  FActive = button != nullptr ? button == this : FDefault;
  if (FCanFocused && FDefault) {
    // A default button drops its hover look when another skin button takes focus, and repaints
    // when focus goes to a control that is not a button.
    if (button != nullptr && button != this && FMouseIn) {
      FMouseIn = false;
      Invalidate();
    } else if (button == nullptr && !FMouseIn) {
      Invalidate();
    }
  }
  TMlSkinCustomControl::FocusChanged(Focused);
}

void TMlSkinCustomButton::RepeatDelayElapsed() {
  FActiveCycleDown->SetEnabled(false);
  FTimer->SetEnabled(true);
}

void TMlSkinCustomButton::RepeatElapsed() {
  // Repeat ticks raise OnCycleDownClick only while FCycleDownClick is set; otherwise the timer
  // runs idle until the release.
  if (FCycleDownClick && OnCycleDownClick) OnCycleDownClick(*this);
}

void TMlSkinCustomButton::DrawDropdownArrow(raster::TBitmap32& Target) {
  if (DropdownMenu() == nullptr) return;
  std::int32_t index = FDropdownMenuPictures->Normal();
  if (FPressedInDropdownMenuRect) {
    index = FDropdownMenuPictures->Pressed();
  } else if (FMouseInDropdownMenuRect) {
    index = FDropdownMenuPictures->Hot();
  }
  const auto frame = FDropdownMenuPictures->ExtractFrame(index);
  if (!frame) return;
  // The frame is cut to Height() - 4 and centred; for height 25, a 21-high band is drawn at y 2.
  const auto band = CropCenterBand(frame.get(), Height() - 4, frame->Width());
  Target.Draw(FDropdownMenuRect.Left, (Height() - band->Height()) / 2, band.get());
}

void TMlSkinCustomButton::DrawLayers(raster::TBitmap32& Target) {
  if (!FLayers->Active()) return;
  std::int32_t shift = 0;
  std::unique_ptr<TMlSkinImage> frame;
  // Same state order as DrawSkin, with hot first; only the pressed frame is shifted by the pressed
  // offset.
  if (IsHot()) {
    frame = FLayers->GetHotImage();
  } else if (Enabled() && IsPressed()) {
    frame = FLayers->GetPressedImage();
    shift = FarShift(FPressedOffset);
  } else if (Enabled()) {
    frame = FLayers->GetNormalImage();
  } else {
    frame = FLayers->GetDisableImage();
  }
  if (!frame) return;
  // Sums are formed in 64 bits and then clamped; an offset of 3 plus a pressed shift of 1 draws at
  // 4.
  Target.Draw(FarShift(std::int64_t{FLayersOffset->X()} + shift),
              FarShift(std::int64_t{FLayersOffset->Y()} + shift), frame.get());
}

}  // namespace dorv::skin

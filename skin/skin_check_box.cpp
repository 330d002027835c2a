/*
 * Holds the check box's state and drawing. Every change of Checked goes through SetChecked, which
 * repaints before DoChanged raises OnChanged; the mouse press and Space toggle through that same
 * path. Mouse enter and leave set FMouseInControl, which together with Checked chooses the frame
 * to draw. DrawSkin looks up the strip by name at each repaint, so a new Pictures name shows at
 * the next one.
 */
#include "skin/skin_check_box.h"

#include "skin/glow_text.h"
#include "skin/image_operations.h"
#include "skin/skin_res_manager.h"
#include "ui/accelerator.h"

namespace dorv::skin {

using raster::TRect;

TMlSkinCheckBox::TMlSkinCheckBox() {
  TabStop = true;
  SetBounds(Left(), Top(), 113, 17);
}

void TMlSkinCheckBox::SetChecked(bool Value) {
  if (FChecked == Value) return;
  FChecked = Value;
  Invalidate();
  DoChanged();
}

void TMlSkinCheckBox::SetPictures(const TMlResID& Value) {
  if (FPictures == Value) return;
  FPictures = Value;
  Invalidate();
}

void TMlSkinCheckBox::SetBiDiMode(TBiDiMode Value) {
  if (FBiDiMode == Value) return;
  FBiDiMode = Value;
  Invalidate();
}

void TMlSkinCheckBox::DoChanged() {
  if (OnChanged) OnChanged(*this);
}

std::intptr_t TMlSkinCheckBox::Perform(std::uint32_t Msg, std::uintptr_t WParam,
                                       std::intptr_t LParam) {
  HandleMessage({Msg, WParam, LParam});
  // HandleMessage runs first and the reply reads FChecked after it; every message other than
  // kBmSetCheck gives 0.
  return Msg == kBmSetCheck && FChecked ? 1 : 0;
}

void TMlSkinCheckBox::HandleMessage(const ui::TMessage& Message) {
  TMlSkinCustomControl::HandleMessage(Message);
  // The state is only reported, never set by the message.
  if (Message.Msg == kBmSetCheck) Invalidate();
}

void TMlSkinCheckBox::MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                                std::int32_t Y) {
  TMlSkinCustomControl::MouseDown(Button, Shift, X, Y);
  // The second press of a double click toggles nothing: a double click toggles once.
  if (Button != ui::TMouseButton::mbLeft || (Shift & ui::ssDouble) != 0) return;
  // Focus is taken only when the control can have it; the toggle happens either way.
  if (CanFocus()) SetFocus();
  SetChecked(!FChecked);
}

void TMlSkinCheckBox::KeyDown(std::uint16_t& Key, ui::TShiftState Shift) {
  TMlSkinCustomControl::KeyDown(Key, Shift);
  // Every key-down toggles, the keyboard's auto-repeat included.
  if (Key == ui::kVkSpace) SetChecked(!FChecked);
}

bool TMlSkinCheckBox::DialogChar(wchar_t Char, ui::TShiftState Shift) {
  // An accelerator only focuses the box and reports the key as used; Checked stays as it was.
  if (ui::IsAccel(Char, Caption()) && CanFocus()) {
    SetFocus();
    return true;
  }
  return TMlSkinCustomControl::DialogChar(Char, Shift);
}

void TMlSkinCheckBox::DoEnter() {
  TMlSkinCustomControl::DoEnter();
  Invalidate();
}

void TMlSkinCheckBox::DoExit() {
  TMlSkinCustomControl::DoExit();
  Invalidate();
}

void TMlSkinCheckBox::MouseEnter() {
  TMlSkinCustomControl::MouseEnter();
  FMouseInControl = true;
  Invalidate();
}

void TMlSkinCheckBox::MouseLeave() {
  // The flag clears before the base handler runs, so anything that handler triggers already sees
  // the pointer as gone.
  FMouseInControl = false;
  Invalidate();
  TMlSkinCustomControl::MouseLeave();
}

void TMlSkinCheckBox::DrawSkin(raster::TBitmap32& Target) {
  TMlSkinCustomControl::DrawSkin(Target);
  const std::int32_t w = Width();
  const std::int32_t h = Height();
  // The buffer of an empty control is one pixel that nobody sees.
  if (w <= 0 || h <= 0) return;
  const TMlSkinImage* strip = SkinResManager().GetImageByName(FPictures);
  if (strip == nullptr) return;
  TDynMlSkinImage frames;
  SplitColumns(strip, 4, frames);
  // Frames by state: checked adds 2 and hover adds 1, so a checked box under the pointer draws
  // frame 3.
  const TMlSkinImage& frame = *frames[(FChecked ? 2u : 0u) + (FMouseInControl ? 1u : 0u)];
  const bool rightToLeft = FBiDiMode == TBiDiMode::bdRightToLeft;
  const std::int32_t fw = frame.Width();
  // The frame is centred vertically: a 17-high control with a 13-high frame draws it at y = 8 - 6
  // = 2.
  Target.Draw(rightToLeft ? w - fw : 0, h / 2 - frame.Height() / 2, &frame);

  const TRect caption =
      rightToLeft ? TRect{0, 0, w - fw - kCaptionGap, h} : TRect{fw + kCaptionGap, 0, w, h};
  const std::uint32_t flags = rightToLeft ? kRightToLeftTextFlags : kTextFlags;
  raster::TFont font = Font().Spec();
  Target.SetFont(font);
  if (FLight.Active())
    DrawGlowText(Target, caption, Caption(), flags, FLight.Color(), FLight.BlurRadius());
  // The glow is drawn before the disabled colour is set, so only the caption text itself changes
  // colour.
  if (!Enabled()) font.Color = kDisabledTextColor;
  Target.SetFont(font);
  if (!Caption().empty() && caption.Width() > 0) Target.Textout(caption, flags, Caption());
  // The frames are freed only after the last use of frame, which refers into them.
  FreeImages(frames);
}

}  // namespace dorv::skin

/*
 * Draws a label, a button, a check box and a progress bar onto a 32-bit bitmap from skin images.
 * Each class keeps only the state its look depends on, such as pressed, checked or the value
 * range. Each one calls Invalidate whenever that state or its pictures change, so the next
 * DrawSkin shows the change. Hover comes from MouseInControl, which is why entering and leaving
 * also repaint.
 */
#include "window/stand_in_controls.h"

#include "raster/text.h"
#include "skin/skin_res_manager.h"
#include "ui/accelerator.h"

namespace dorv::window {
namespace {

std::uint32_t AlignFlags(TCaptionAlign Align) {
  switch (Align) {
    case TCaptionAlign::Right:
      return raster::kDtRight;
    case TCaptionAlign::Center:
      return raster::kDtCenter;
    case TCaptionAlign::Left:
      break;
  }
  // Left, and any value the switch does not name, fall through to left alignment.
  return raster::kDtLeft;
}

// Frame Index of a strip, stretched over the whole target.
void DrawFrame(const skin::TPngPictures& Pictures, std::int32_t Index, raster::TBitmap32& Target,
               const raster::TRect& Area) {
  const auto frame = Pictures.ExtractFrame(Index);
  // A frame the strip cannot give draws nothing.
  if (frame == nullptr) return;
  Target.Draw(Area, frame->BoundsRect(), static_cast<const raster::TCustomBitmap32*>(frame.get()));
}

}  // namespace

void TStandInLabel::DrawSkin(raster::TBitmap32& Target) {
  Target.SetFont(Font().Spec());
  // kDtNoPrefix draws an ampersand as itself rather than treating it as an underline marker.
  Target.Textout(ClientRect(), AlignFlags(Alignment) | raster::kDtSingleLine | raster::kDtNoPrefix,
                 Caption());
}

TStandInButton::TStandInButton() {
  FPictures.SetCount(4);
  FPictures.SetPicturesChanged([this] { Invalidate(); });
}

void TStandInButton::MouseEnter() {
  TMlSkinCustomControl::MouseEnter();
  Invalidate();
}

void TStandInButton::MouseLeave() {
  TMlSkinCustomControl::MouseLeave();
  Invalidate();
}

void TStandInButton::MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                               std::int32_t Y) {
  TMlSkinCustomControl::MouseDown(Button, Shift, X, Y);
  // Only the left button presses the button, while MouseUp below clears the pressed look for any
  // button.
  if (Button != ui::TMouseButton::mbLeft) return;
  FPressed = true;
  Invalidate();
}

void TStandInButton::MouseUp(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                             std::int32_t Y) {
  TMlSkinCustomControl::MouseUp(Button, Shift, X, Y);
  FPressed = false;
  Invalidate();
}

bool TStandInButton::DialogChar(wchar_t Char, ui::TShiftState Shift) {
  // Fires Click when the typed character is the accelerator marked with & in the caption, such as
  // "(&I)" in Btn_Setup's text, and only while the button shows and is enabled.
  if (!Showing() || !Enabled() || !ui::IsAccel(Char, Caption())) return false;
  static_cast<void>(Shift);
  Click();
  return true;
}

void TStandInButton::DrawSkin(raster::TBitmap32& Target) {
  const bool hot = MouseInControl();
  // The looks rank disabled, then pressed, then hot, then normal, so a hovered button held down
  // draws its pressed frame.
  const std::int32_t frame = !Enabled() ? FPictures.Disable()
                             : FPressed ? FPictures.Pressed()
                             : hot      ? FPictures.Hot()
                                        : FPictures.Normal();
  DrawFrame(FPictures, frame, Target, ClientRect());
  if (Caption().empty()) return;
  Target.SetFont(hot ? FHotFont.Spec() : Font().Spec());
  raster::TRect area = ClientRect();
  // Shifts the caption one pixel right and down while the button is pressed.
  if (FPressed) area = {1, 1, area.Right + 1, area.Bottom + 1};
  Target.Textout(area, raster::kDtCenter | raster::kDtVCenter | raster::kDtSingleLine, Caption());
}

TStandInCheckBox::TStandInCheckBox() {
  FPictures.SetCount(4);
  FPictures.SetPicturesChanged([this] { Invalidate(); });
}

void TStandInCheckBox::SetChecked(bool Value) {
  // Setting the same value again causes no repaint.
  if (FChecked == Value) return;
  FChecked = Value;
  Invalidate();
}

void TStandInCheckBox::Click() {
  SetChecked(!FChecked);
  // The state is toggled before the base Click, so click handlers see the new state.
  TMlSkinCustomControl::Click();
}

void TStandInCheckBox::MouseEnter() {
  TMlSkinCustomControl::MouseEnter();
  Invalidate();
}

void TStandInCheckBox::MouseLeave() {
  TMlSkinCustomControl::MouseLeave();
  Invalidate();
}

void TStandInCheckBox::DrawSkin(raster::TBitmap32& Target) {
  // Strip: unticked, unticked hot, ticked, ticked hot.
  const std::int32_t frame = (FChecked ? 2 : 0) + (MouseInControl() ? 1 : 0);
  // The box is a square as wide as one frame, centred vertically: a height of 17 and a 13-pixel
  // frame give rows 2 to 15. The caption starts 4 pixels to the right of the box.
  const std::int32_t box = FPictures.GetSingleWidth();
  DrawFrame(FPictures, frame, Target, {0, (Height() - box) / 2, box, (Height() + box) / 2});
  Target.SetFont(Font().Spec());
  Target.Textout(raster::TRect{box + 4, 0, Width(), Height()},
                 raster::kDtLeft | raster::kDtVCenter | raster::kDtSingleLine, Caption());
}

void TStandInProgressBar::SetMaximum(std::int32_t Value) {
  FRange.SetMaximum(Value);
  Invalidate();
}

void TStandInProgressBar::SetValue(std::int32_t Value) {
  FRange.SetValue(Value);
  Invalidate();
}

void TStandInProgressBar::DrawSkin(raster::TBitmap32& Target) {
  auto& store = skin::SkinResManager();
  if (const auto* track = store.GetImageByName(Background)) {
    Target.Draw(ClientRect(), track->BoundsRect(),
                static_cast<const raster::TCustomBitmap32*>(track));
  }
  const std::int32_t maximum = FRange.Maximum();
  // With a maximum of 0 or less, only the track is drawn.
  if (maximum <= 0) return;
  // Computed in 64 bits so that Width times Value cannot overflow: a bar 522 pixels wide at 50 of
  // 100 fills 261 pixels.
  const std::int32_t width =
      static_cast<std::int32_t>(static_cast<std::int64_t>(Width()) * FRange.Value() / maximum);
  const auto* fill = store.GetImageByName(Progress);
  if (fill == nullptr || width <= 0) return;
  Target.Draw(raster::TRect{0, 0, width, Height()}, fill->BoundsRect(),
              static_cast<const raster::TCustomBitmap32*>(fill));
}

}  // namespace dorv::window

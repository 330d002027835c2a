/*
 * Builds each control of the window from its TElementDesc row and gives access to the
 * kind-specific properties the window uses. MakeElement picks a factory by Kind for that kind's
 * own setup, then applies the properties every kind shares. The accessor functions below cast a
 * plain TControl back to the skin class that MakeElement made for its kind, so each one must be
 * given a control of the matching kind.
 */
#include "window/form_elements.h"

#include "raster/color32.h"
#include "skin/skin_button.h"
#include "skin/skin_check_box.h"
#include "skin/skin_label.h"
#include "skin/skin_progress_bar.h"
#include "skin/skin_scroll_box.h"
#include "ui/picture_box.h"
namespace dorv::window {
namespace {

ui::TFont FontOf(const TFontDesc& Desc) {
  ui::TFont font;
  font.SetName(std::wstring(Desc.Name));
  font.SetHeight(Desc.HeightPx);
  // Packs the colour with R in the low byte, then G, then B: kGreen {0, 128, 0} gives 0x008000 and
  // kYellow {255, 255, 0} gives 0x00FFFF. With no colour the font takes clWindowText.
  font.SetColor(Desc.Color ? static_cast<raster::TColor>(Desc.Color->R | Desc.Color->G << 8 |
                                                         Desc.Color->B << 16)
                           : raster::clWindowText);
  return font;
}

skin::TAlignment AlignOf(TTextAlign Align) {
  switch (Align) {
    case TTextAlign::Right:
      return skin::TAlignment::taRightJustify;
    case TTextAlign::Center:
      return skin::TAlignment::taCenter;
    case TTextAlign::Left:
      break;
  }
  // Left, and any value the switch does not name, end here.
  return skin::TAlignment::taLeftJustify;
}

std::unique_ptr<ui::TControl> MakePicture(const TElementDesc& Desc, const TFormPictures& Pictures) {
  auto picture = std::make_unique<ui::TPictureBox>();
  // Only the two names of the window's own pictures are matched. Any other Image, or a picture
  // pointer left null in Pictures, leaves the box without a picture.
  const raster::TBitmap32* source = Desc.Image == kBackgroundPicture ? Pictures.Background
                                    : Desc.Image == kLogoPicture     ? Pictures.Logo
                                                                     : nullptr;
  if (source != nullptr) picture->SetPicture(*source);
  return picture;
}

std::unique_ptr<ui::TControl> MakeButton(const TElementDesc& Desc) {
  auto button = std::make_unique<skin::TMlSkinButton>();
  skin::TPngPictures& strip = button->Pictures();
  strip.SetImage(std::wstring(Desc.Image));
  // Strips hold four frames, and Frames picks which frame serves each look; Btn_mi, for example,
  // draws frame 2 both when hot and when pressed.
  strip.SetCount(4);
  strip.SetNormal(Desc.Frames.Normal);
  strip.SetHot(Desc.Frames.Hot);
  strip.SetPressed(Desc.Frames.Pressed);
  strip.SetDisable(Desc.Frames.Disable);
  // Only the hot font is set here; MakeElement sets the normal font from the same description.
  button->SetHotFont(FontOf(Desc.Font));
  return button;
}

std::unique_ptr<ui::TControl> MakeProgressBar(const TElementDesc& Desc) {
  auto bar = std::make_unique<skin::TMlSkinProgressBar>();
  bar->SetBar_Progress(std::wstring(Desc.Image));
  bar->SetBar_Background(std::wstring(Desc.BackgroundImage));
  bar->Caption().SetFont(FontOf(Desc.Font));
  // The bar starts at 0 of 100; the run may change the maximum later through SetProgressMaximum.
  bar->SetMinValue(0);
  bar->SetMaxValue(100);
  bar->SetValue(0);
  return bar;
}

std::unique_ptr<ui::TControl> MakeLabel(const TElementDesc& Desc) {
  auto label = std::make_unique<skin::TMlSkinLabel>();
  // With AutoSize off, the label keeps the bounds from the table instead of sizing itself to its
  // text.
  label->SetAutoSize(false);
  label->SetAlignmentHorizontal(AlignOf(Desc.Align));
  if (Desc.NoGlow) label->Light().SetActive(false);
  return label;
}

std::unique_ptr<ui::TControl> MakeScrollBox(const TElementDesc&) {
  auto box = std::make_unique<skin::TMlSkinScrollBox>();
  box->SetCanFocused(false);
  return box;
}

std::unique_ptr<ui::TControl> MakeCheckBox(const TElementDesc& Desc) {
  auto box = std::make_unique<skin::TMlSkinCheckBox>();
  box->SetPictures(std::wstring(Desc.Image));
  if (Desc.NoGlow) box->Light().SetActive(false);
  // Every row starts ticked, so if the custom page is never used, each catalogue row counts as
  // selected.
  box->SetChecked(true);
  return box;
}

}  // namespace

std::unique_ptr<ui::TControl> MakeElement(const TElementDesc& Desc, const TFormPictures& Pictures) {
  std::unique_ptr<ui::TControl> control;
  switch (Desc.Kind) {
    case TElementKind::Picture:
      control = MakePicture(Desc, Pictures);
      break;
    case TElementKind::Button:
      control = MakeButton(Desc);
      break;
    case TElementKind::ProgressBar:
      control = MakeProgressBar(Desc);
      break;
    case TElementKind::Label:
      control = MakeLabel(Desc);
      break;
    case TElementKind::ScrollBox:
      control = MakeScrollBox(Desc);
      break;
    case TElementKind::CheckBox:
      control = MakeCheckBox(Desc);
      break;
  }
  // Setup shared by every kind, applied after the kind's own. A row with an empty font name, such
  // as the two pictures, keeps the control's default font.
  control->Name = std::wstring(Desc.Name);
  control->SetBounds(Desc.Left, Desc.Top, Desc.Width, Desc.Height);
  control->SetVisible(Desc.Visible);
  control->SetText(std::wstring(Desc.Text));
  if (!Desc.Font.Name.empty()) control->SetFont(FontOf(Desc.Font));
  if (Desc.HandCursor) control->SetCursor(ui::TCursor::crHandPoint);
  return control;
}

bool IsChecked(const ui::TControl& CheckBox) {
  // The cast assumes a control made for the CheckBox kind; the progress functions below likewise
  // assume a control of the ProgressBar kind.
  return static_cast<const skin::TMlSkinCheckBox&>(CheckBox).Checked();
}

void SetChecked(ui::TControl& CheckBox, bool Value) {
  static_cast<skin::TMlSkinCheckBox&>(CheckBox).SetChecked(Value);
}

std::int32_t ProgressMaximum(const ui::TControl& Bar) {
  return static_cast<const skin::TMlSkinProgressBar&>(Bar).MaxValue();
}

void SetProgressMaximum(ui::TControl& Bar, std::int32_t Value) {
  static_cast<skin::TMlSkinProgressBar&>(Bar).SetMaxValue(Value);
}

std::int32_t ProgressValue(const ui::TControl& Bar) {
  return static_cast<const skin::TMlSkinProgressBar&>(Bar).Value();
}

void SetProgressValue(ui::TControl& Bar, std::int32_t Value) {
  static_cast<skin::TMlSkinProgressBar&>(Bar).SetValue(Value);
}

void UsePreferredFamily(ui::TControl& Control, TElementKind Kind) {
  const std::wstring family(kPreferredFamily);
  if (Kind == TElementKind::Label) {
    Control.Font().SetName(family);
    Control.Font().SetSize(kPreferredLabelPoints);
  } else if (Kind == TElementKind::Button) {
    // The static cast relies on Kind being Button, so Control must be the control built for that
    // same row.
    auto& button = static_cast<skin::TMlSkinButton&>(Control);
    button.Font().SetName(family);
    button.HotFont().SetName(family);
  }
}

}  // namespace dorv::window

#include "window/form_elements.h"

#include "raster/color32.h"
#include "ui/picture_box.h"
#include "window/stand_in_controls.h"

namespace dorv::window {
namespace {

ui::TFont FontOf(const TFontDesc& Desc) {
  ui::TFont font;
  font.SetName(std::wstring(Desc.Name));
  font.SetHeight(Desc.HeightPx);
  font.SetColor(Desc.Color ? static_cast<raster::TColor>(Desc.Color->R | Desc.Color->G << 8 |
                                                         Desc.Color->B << 16)
                           : raster::clWindowText);
  return font;
}

TCaptionAlign AlignOf(TTextAlign Align) {
  switch (Align) {
    case TTextAlign::Right:
      return TCaptionAlign::Right;
    case TTextAlign::Center:
      return TCaptionAlign::Center;
    case TTextAlign::Left:
      break;
  }
  return TCaptionAlign::Left;
}

std::unique_ptr<ui::TControl> MakePicture(const TElementDesc& Desc, const TFormPictures& Pictures) {
  auto picture = std::make_unique<ui::TPictureBox>();
  const raster::TBitmap32* source = Desc.Image == kBackgroundPicture ? Pictures.Background
                                    : Desc.Image == kLogoPicture     ? Pictures.Logo
                                                                     : nullptr;
  if (source != nullptr) picture->SetPicture(*source);
  return picture;
}

std::unique_ptr<ui::TControl> MakeButton(const TElementDesc& Desc) {
  auto button = std::make_unique<TStandInButton>();
  skin::TPngPictures& strip = button->Pictures();
  strip.SetImage(std::wstring(Desc.Image));
  strip.SetNormal(Desc.Frames.Normal);
  strip.SetHot(Desc.Frames.Hot);
  strip.SetPressed(Desc.Frames.Pressed);
  strip.SetDisable(Desc.Frames.Disable);
  strip.SetActive(true);
  button->HotFont() = FontOf(Desc.Font);
  return button;
}

std::unique_ptr<ui::TControl> MakeProgressBar(const TElementDesc& Desc) {
  auto bar = std::make_unique<TStandInProgressBar>();
  bar->Progress = Desc.Image;
  bar->Background = Desc.BackgroundImage;
  bar->SetMaximum(100);
  bar->SetValue(0);
  return bar;
}

std::unique_ptr<ui::TControl> MakeLabel(const TElementDesc& Desc) {
  auto label = std::make_unique<TStandInLabel>();
  label->Alignment = AlignOf(Desc.Align);
  return label;
}

std::unique_ptr<ui::TControl> MakeScrollBox(const TElementDesc&) {
  auto box = std::make_unique<TStandInScrollBox>();
  box->TabStop = false;
  return box;
}

std::unique_ptr<ui::TControl> MakeCheckBox(const TElementDesc& Desc) {
  auto box = std::make_unique<TStandInCheckBox>();
  box->Pictures().SetImage(std::wstring(Desc.Image));
  box->Pictures().SetActive(true);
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
  control->Name = std::wstring(Desc.Name);
  control->SetBounds(Desc.Left, Desc.Top, Desc.Width, Desc.Height);
  control->SetVisible(Desc.Visible);
  control->SetText(std::wstring(Desc.Text));
  if (!Desc.Font.Name.empty()) control->SetFont(FontOf(Desc.Font));
  if (Desc.HandCursor) control->SetCursor(ui::TCursor::crHandPoint);
  return control;
}

bool IsChecked(const ui::TControl& CheckBox) {
  return static_cast<const TStandInCheckBox&>(CheckBox).Checked();
}

void SetChecked(ui::TControl& CheckBox, bool Value) {
  static_cast<TStandInCheckBox&>(CheckBox).SetChecked(Value);
}

std::int32_t ProgressMaximum(const ui::TControl& Bar) {
  return static_cast<const TStandInProgressBar&>(Bar).Maximum();
}

void SetProgressMaximum(ui::TControl& Bar, std::int32_t Value) {
  static_cast<TStandInProgressBar&>(Bar).SetMaximum(Value);
}

std::int32_t ProgressValue(const ui::TControl& Bar) {
  return static_cast<const TStandInProgressBar&>(Bar).Value();
}

void SetProgressValue(ui::TControl& Bar, std::int32_t Value) {
  static_cast<TStandInProgressBar&>(Bar).SetValue(Value);
}

void UsePreferredFamily(ui::TControl& Control, TElementKind Kind) {
  const std::wstring family(kPreferredFamily);
  if (Kind == TElementKind::Label) {
    Control.Font().SetName(family);
    Control.Font().SetSize(kPreferredLabelPoints);
  } else if (Kind == TElementKind::Button) {
    auto& button = static_cast<TStandInButton&>(Control);
    button.Font().SetName(family);
    button.HotFont().SetName(family);
  }
}

}  // namespace dorv::window

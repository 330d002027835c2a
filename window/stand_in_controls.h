#pragma once
// Minimal skin controls the window is built from until the toolkit's own label, button, check
// box, progress bar and scroll box are in: each draws its skin picture and caption and offers
// what the window uses of it.

#include <cstdint>
#include <memory>
#include <string>

#include "app/run_view.h"
#include "skin/png_pictures.h"
#include "skin/skin_custom_control.h"
#include "ui/font.h"

namespace dorv::window {

enum class TCaptionAlign : std::uint8_t { Left, Right, Center };

class TStandInLabel : public skin::TMlSkinCustomControl {
 public:
  TCaptionAlign Alignment = TCaptionAlign::Left;

 protected:
  void DrawSkin(raster::TBitmap32& Target) override;
};

class TStandInButton : public skin::TMlSkinCustomControl {
 public:
  TStandInButton();
  skin::TPngPictures& Pictures() { return FPictures; }
  ui::TFont& HotFont() { return FHotFont; }
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                 std::int32_t Y) override;
  void MouseUp(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
               std::int32_t Y) override;
  bool DialogChar(wchar_t Char, ui::TShiftState Shift) override;

 protected:
  void DrawSkin(raster::TBitmap32& Target) override;

 private:
  skin::TPngPictures FPictures;
  ui::TFont FHotFont;
  bool FPressed = false;
};

class TStandInCheckBox : public skin::TMlSkinCustomControl {
 public:
  TStandInCheckBox();
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  skin::TPngPictures& Pictures() { return FPictures; }
  void Click() override;
  void MouseEnter() override;
  void MouseLeave() override;

 protected:
  void DrawSkin(raster::TBitmap32& Target) override;

 private:
  skin::TPngPictures FPictures;
  bool FChecked = false;
};

class TStandInProgressBar : public skin::TMlSkinCustomControl {
 public:
  std::int32_t Maximum() const { return FRange.Maximum(); }
  void SetMaximum(std::int32_t Value);
  std::int32_t Value() const { return FRange.Value(); }
  void SetValue(std::int32_t Value);
  std::wstring Progress;
  std::wstring Background;

 protected:
  void DrawSkin(raster::TBitmap32& Target) override;

 private:
  TProgressRange FRange;
};

// A transparent container: shows its parent's picture behind its children.
class TStandInScrollBox : public skin::TMlSkinCustomControl {};

}  // namespace dorv::window

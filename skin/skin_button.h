#pragma once
// The skin push button: one frame of its picture strip by state, stretched to the button with
// fixed corners, an optional layer, the dropdown arrow and the caption.

#include "skin/skin_custom_button.h"

namespace dorv::skin {

class TMlSkinButton : public TMlSkinCustomButton {
 public:
  // 75 x 27 on the built-in "MlSkinButton" strip (five frames: normal 0, hot 1, pressed 2,
  // disabled 3), caption shown.
  TMlSkinButton();

  using TMlSkinCustomButton::CaptionVisible;
  using TMlSkinCustomButton::DropdownMenu;
  using TMlSkinCustomButton::LayerMode;
  using TMlSkinCustomButton::Layers;
  using TMlSkinCustomButton::LayersOffset;
  using TMlSkinCustomButton::Pictures;
  using TMlSkinCustomButton::SetCaptionVisible;
  using TMlSkinCustomButton::SetDropdownMenu;
  using TMlSkinCustomButton::SetLayerMode;
  using TMlSkinCustomButton::SetLayersOffset;

  // Background, frame, layer, dropdown arrow, caption.
  void DrawSkin(raster::TBitmap32& Target) override;
};

}  // namespace dorv::skin

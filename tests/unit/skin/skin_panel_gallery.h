#pragma once
// The state gallery of the panel, label and check box: a 600 x 300 form over the window's
// background picture with the skin artwork, each control in each of its states. The headless
// screenshot test and the Wine test of the real window build the same form.

#include <memory>
#include <string>
#include <vector>

#include "raster/geometry.h"
#include "skin/skin_check_box.h"
#include "skin/skin_label.h"
#include "skin/skin_panel.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace dorv::skin::testing {

struct TPanelGallery {
  // Resources is the repository's resources folder (background and check-box artwork).
  TPanelGallery(ui::TApplication& Application, const std::wstring& Resources);

  // Check boxes: unticked, ticked, ticked (to be hovered), disabled, right to left, with glow.
  static constexpr raster::TPoint kHotPoint{30, 74};
  // Where captions and glows lie, in form coordinates: the platform's text differs from the
  // headless renderer's cells there.
  std::vector<raster::TRect> TextAreas() const;

  ui::TForm Form;
  ui::TPictureBox Background;
  std::vector<std::unique_ptr<TMlSkinCheckBox>> Boxes;
  std::vector<std::unique_ptr<TMlSkinLabel>> Labels;
  TMlSkinPanel Plain, Sides, Opaque, Holder;
  TMlSkinCheckBox Inner;
};

}  // namespace dorv::skin::testing

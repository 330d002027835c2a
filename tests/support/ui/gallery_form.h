#pragma once
// The skin controls' state gallery: one 600 x 300 form over the window's background picture with
// each skin control in each of its states, drawn from the built-in pictures (the caller loads
// them first). The headless screenshot test and the Wine test with a display both show it.

#include <memory>
#include <string>
#include <vector>

#include "raster/geometry.h"
#include "skin/skin_button.h"
#include "skin/skin_check_box.h"
#include "skin/skin_label.h"
#include "skin/skin_panel.h"
#include "skin/skin_progress_bar.h"
#include "skin/skin_scroll_bar.h"
#include "skin/skin_scroll_box.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace dorv::skin::test {

struct TGalleryForm {
  TGalleryForm(ui::TApplication& Application, const std::wstring& BackgroundFile);

  // Puts every control that shows a state of its own into it: hot, pressed, dragged, focused.
  // Call it once the form is shown and the pointer rests on HotSpot(), so that no pointer
  // movement takes the states away again.
  void ShowStates();
  // Where the pointer rests: over the close button, which it makes hot.
  raster::TPoint HotSpot() const { return {580, 18}; }
  // The rectangles (form coordinates) the controls' texts take as the installed platform's text
  // drawing measures them, with a margin for glyphs that overhang their cells.
  std::vector<raster::TRect> TextAreas();

  ui::TForm Form;
  ui::TPictureBox Background;
  TMlSkinLabel Title;
  TMlSkinButton Close, Minimise, Install;
  // Normal, hot, down, disabled.
  TMlSkinButton Buttons[4];
  // Unticked, ticked, unticked hot, ticked hot, disabled, disabled ticked.
  TMlSkinCheckBox Boxes[6];
  // Empty, partial with a caption, full, slider, slider with a hot thumb.
  TMlSkinProgressBar Bars[5];
  // Horizontal: normal, hot thumb, thumb dragged, disabled.
  TMlSkinScrollBar Horizontal[4];
  // Vertical: normal, hot arrow, pressed thumb, disabled, focused.
  TMlSkinScrollBar Vertical[5];
  TMlSkinPanel Frame;
  TMlSkinScrollBox Box;
  TMlSkinScrollBar BoxBar;
  std::vector<std::unique_ptr<TMlSkinCheckBox>> Items;
};

}  // namespace dorv::skin::test

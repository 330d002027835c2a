#pragma once
// A test form shaped like the product's window: a 600 x 300 background picture and fifteen skin
// controls (two title buttons, an action button, three labels, a transparent list holding eight
// rows). The composition benchmark, the headless screenshot and the Wine test with a display all
// use it.

#include <memory>
#include <vector>

#include "raster/bitmap32.h"
#include "skin/skin_custom_control.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace dorv::skin::test {

// A skin control drawn in code: a translucent face (lighter while the pointer is over it), a
// white frame and its centred caption.
class TDemoButton : public TMlSkinCustomControl {
 public:
  TDemoButton();
  void DrawSkin(raster::TBitmap32& Target) override;
  void MouseEnter() override;
  void MouseLeave() override;
  int Clicks = 0;
};

// The background: teal, darker towards the corners, with faint diagonal facets.
raster::TColor32 DemoBackgroundPixel(std::int32_t X, std::int32_t Y);

struct TDemoForm {
  explicit TDemoForm(ui::TApplication& Application);

  ui::TForm Form;
  ui::TPictureBox Background;
  TDemoButton Close, Minimise, Setup, Title, Info, Custom, List;
  std::vector<std::unique_ptr<TDemoButton>> Rows;

  // Every skin control, containers first.
  std::vector<TDemoButton*> Controls();
};

}  // namespace dorv::skin::test

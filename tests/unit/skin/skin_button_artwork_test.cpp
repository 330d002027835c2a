// The main window's four buttons on the built-in pictures, as the window's layout places them:
// frames copied 1:1 and blended over the window, the minimise button's hot look taken from its
// pressed frame, and the action button's caption. With DORV_SCREENSHOT_DIR set, every state of
// each button is written there as a PNG file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "skin/skin_res_dm.h"
#include "skin_button_test_support.h"
#include "tests/support/read_file.h"
#include "tests/unit/raster/png_writer.h"
#include "window/form_layout.h"

namespace dorv::skin::test {
namespace {

using raster::TColor32;

// The window's teal.
constexpr raster::TColor kTeal = 0x009ABD3D;

// Does nothing unless DORV_SCREENSHOT_DIR is set; otherwise it copies the area's pixels row by row
// into an RGB PNG named name in that folder, so the area must lie inside picture.
void SaveScreenshot(const raster::TBitmap32& picture, const raster::TRect& area,
                    const std::string& name) {
  const char* folder = std::getenv("DORV_SCREENSHOT_DIR");
  if (folder == nullptr) return;
  raster::testing::TPngPicture png;
  png.Width = static_cast<std::uint32_t>(area.Width());
  png.Height = static_cast<std::uint32_t>(area.Height());
  // PNG colour type 2 is truecolour without alpha, three bytes a pixel, matching the three
  // components pushed for each pixel below.
  png.ColorType = 2;
  for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
    for (std::int32_t x = area.Left; x < area.Right; ++x) {
      const TColor32 p = picture.Pixel(x, y);
      png.Rows.insert(png.Rows.end(), {raster::RedComponent(p), raster::GreenComponent(p),
                                       raster::BlueComponent(p)});
    }
  }
  const auto bytes = raster::testing::EncodePng(png);
  std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The built-in images are loaded once for the suite; each test then places one layout button on a
// fresh world and checks or shoots its states.
class MainWindowButtons : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string bytes = dorv::test::ReadWholeFile(DORV_SKIN_STREAM_FILE);
    // An assertion here leaves the static function before LoadBuiltInImages runs, so an empty read
    // never loads an empty stream.
    ASSERT_FALSE(bytes.empty());
    LoadBuiltInImages(std::as_bytes(std::span(bytes)));
  }

  // The layout's button of that name, placed on a 600 x 300 teal form.
  void Place(std::wstring_view name) {
    // Scans the whole layout: if several elements share the name, the last one wins; if none does,
    // Button is not placed and Desc keeps its earlier value.
    for (const window::TElementDesc& e : window::kFormLayout) {
      if (e.Name != name) continue;
      Button.SetParent(&W.Form);
      Button.SetBounds(e.Left, e.Top, e.Width, e.Height);
      Button.SetCaption(std::wstring(e.Text));
      Button.Pictures().SetImage(std::wstring(e.Image));
      Button.Pictures().SetCount(4);
      Button.Pictures().SetNormal(e.Frames.Normal);
      Button.Pictures().SetHot(e.Frames.Hot);
      Button.Pictures().SetPressed(e.Frames.Pressed);
      Button.Pictures().SetDisable(e.Frames.Disable);
      Desc = e;
    }
    // Hiding the world's own button leaves Button as the only button drawn over the teal form.
    W.Button.SetVisible(false);
    W.Form.SetBounds(0, 0, 600, 300);
    W.Form.SetColor(kTeal);
    W.Idle();
  }

  // Every pixel of the frame blended over the teal, as the face must show it 1:1.
  void ExpectFrame(std::int32_t frame, const char* state) {
    // The frame must have exactly the button's size, so each screen pixel maps to one frame pixel;
    // OR-ing in 0xFF000000 matches the opaque screen after the blend.
    W.Idle();
    const auto cut = Button.Pictures().ExtractFrame(frame);
    ASSERT_NE(cut, nullptr);
    ASSERT_EQ(cut->Width(), Desc.Width);
    ASSERT_EQ(cut->Height(), Desc.Height);
    for (std::int32_t y = 0; y < Desc.Height; ++y)
      for (std::int32_t x = 0; x < Desc.Width; ++x)
        ASSERT_EQ(W.Screen().Pixel(Desc.Left + x, Desc.Top + y),
                  BlendRowPixel(cut->Pixel(x, y), raster::Color32(kTeal)) | 0xFF000000u)
            << state << " at " << x << "," << y;
  }

  // Four pixels of margin round the button put the form's teal next to the frame's edges in each
  // shot.
  void Shoot(const std::string& name) {
    W.Idle();
    const raster::TRect area{Desc.Left - 4, Desc.Top - 4, Desc.Left + Desc.Width + 4,
                             Desc.Top + Desc.Height + 4};
    SaveScreenshot(W.Screen(), area, name);
  }

  TButtonWorld W;
  TMlSkinButton Button;
  window::TElementDesc Desc;
};

// Pairs a layout element's name with the stem of its screenshot files.
struct TCase {
  const wchar_t* Name;
  const char* File;
};

TEST_F(MainWindowButtons, EachStateShowsItsFrameOneToOne) {
  for (const TCase& c : {TCase{L"Btn_Close", "close"}, TCase{L"Btn_mi", "minimise"},
                         TCase{L"Btn_Setup", "setup"}, TCase{L"Btn_End", "end"}}) {
    SCOPED_TRACE(std::string(c.File));
    Place(c.Name);
    Button.SetCaptionVisible(false);
    const std::int32_t cx = Desc.Left + Desc.Width / 2, cy = Desc.Top + Desc.Height / 2;
    // The form's bottom-left pixel serves as a point away from the button, so it shows its normal
    // frame.
    W.Window().MoveTo(0, 299);
    ExpectFrame(Desc.Frames.Normal, "normal");
    W.Window().MoveTo(cx, cy);
    ExpectFrame(Desc.Frames.Hot, "hot");
    W.Window().Press(cx, cy);
    ExpectFrame(Desc.Frames.Pressed, "pressed");
    W.Window().MoveTo(0, 299);
    // Moving off before the release ends the press without a click, then the disabled frame is
    // checked with the pointer away.
    W.Window().Release(0, 299);
    Button.SetEnabled(false);
    ExpectFrame(Desc.Frames.Disable, "disabled");
    Button.SetEnabled(true);
  }
}

TEST_F(MainWindowButtons, MinimiseShowsItsPressedFrameWhenHot) {
  Place(L"Btn_mi");
  // Pins the layout's choice of frame 2 for the minimise button's hot state, the frame the header
  // ties to its pressed look.
  EXPECT_EQ(Desc.Frames.Hot, 2);
  Button.SetCaptionVisible(false);
  // (554, 18) has to fall inside the minimise button's layout bounds for it to turn hot.
  W.Window().MoveTo(554, 18);
  ExpectFrame(2, "hot");
}

// Worked numbers: 7 cells of 8 give 56 pixels, so left = (166 - 56) / 2 = 55 and right 111; top =
// (48 - 15) / 2 = 16 rounded down, bottom 31.
TEST_F(MainWindowButtons, ActionButtonCaptionCentredAndAccelerated) {
  Place(L"Btn_Setup");
  Button.Font().SetName(L"宋体");
  Button.Font().SetHeight(15);
  Button.Font().SetColor(0x008000);
  int clicks = 0;
  Button.OnClick = [&](ui::TControl&) { ++clicks; };
  W.Window().MoveTo(0, 299);
  W.Idle();
  // "立即安装(I)" after the prefix: 7 cells of 8 x 15 centred in 166 x 48.
  EXPECT_EQ(TextMarks(Button, 0x008000), (raster::TRect{55, 16, 111, 31}));
  // Alt with a lowercase i must match the caption's accelerator and click once.
  W.Window().Char(L'i', ui::ssAlt);
  EXPECT_EQ(clicks, 1);
}

// The pressed shot is taken after the pointer leaves while still held, so it records the pressed
// frame held outside; the hot font is set too so the hot caption matches the others.
TEST_F(MainWindowButtons, Screenshots) {
  for (const TCase& c : {TCase{L"Btn_Close", "close"}, TCase{L"Btn_mi", "minimise"},
                         TCase{L"Btn_Setup", "setup"}, TCase{L"Btn_End", "end"}}) {
    Place(c.Name);
    Button.Font().SetHeight(15);
    Button.Font().SetColor(0x008000);
    Button.HotFont().SetHeight(15);
    Button.HotFont().SetColor(0x008000);
    const std::int32_t cx = Desc.Left + Desc.Width / 2, cy = Desc.Top + Desc.Height / 2;
    const std::string file = std::string("button_") + c.File;
    W.Window().MoveTo(0, 299);
    Shoot(file + "_normal.png");
    W.Window().MoveTo(cx, cy);
    Shoot(file + "_hot.png");
    W.Window().Press(cx, cy);
    // Leaving before the release also keeps the disabled shot free of a click.
    W.Window().MoveTo(0, 299);
    Shoot(file + "_pressed.png");
    W.Window().Release(0, 299);
    Button.SetEnabled(false);
    Shoot(file + "_disabled.png");
    Button.SetEnabled(true);
    EXPECT_EQ(W.Screen().Width(), 600);
  }
}

}  // namespace
}  // namespace dorv::skin::test

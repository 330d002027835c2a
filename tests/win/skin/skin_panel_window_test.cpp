// The gallery of the panel, label and check box in a real window under Wine with a display: the
// window's pixels, read back from the screen, equal the headless rendering of the same form
// except where captions lie (the platform draws glyphs, the headless renderer cells). The
// capture is kept next to the test program (skin_panel_window.png).
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "raster/bitmap32.h"
#include "skin_panel_fixture.h"
#include "skin_panel_gallery.h"
#include "skin_panel_window_fixtures.h"
#include "tests/unit/raster/png_writer.h"
#include "tests/win/support/window_capture.h"
#include "ui/headless/headless_backend.h"
#include "ui/win32/gdi_backend.h"
#include "ui/win32/win32_backend.h"
#include "ui/win32/win32_window.h"
#include "ui_session.h"

namespace dorv::skin {
namespace {

using raster::TColor32;
using raster::TRect;
using testing::TPanelGallery;

TEST(SkinPanelWindow, RealWindowMatchesTheHeadlessPictureOutsideCaptions) {
  raster::TBitmap32 headless;
  std::vector<TRect> captions;
  {
    ui::test::TSession session;
    TPanelGallery gallery(session.App, DORV_TEST_RESOURCES);
    gallery.Form.Show();
    session.RunUntilIdle();
    ui::THeadlessWindow& window = ui::test::TSession::Window(gallery.Form);
    window.MoveTo(TPanelGallery::kHotPoint.X, TPanelGallery::kHotPoint.Y);
    session.RunUntilIdle();
    headless.Assign(&window.Screen());
    captions = gallery.TextAreas();
  }

  ui::InstallGDIBackend();
  {
    ui::TApplication application(std::make_unique<ui::TWin32Backend>());
    application.Initialize();
    TPanelGallery gallery(application, DORV_TEST_RESOURCES);
    gallery.Form.Show();
    const auto hwnd =
        static_cast<HWND>(static_cast<ui::TWin32Window&>(gallery.Form.Native()).Handle());
    ASSERT_NE(hwnd, nullptr);
    POINT hot{TPanelGallery::kHotPoint.X, TPanelGallery::kHotPoint.Y};
    ClientToScreen(hwnd, &hot);
    SetCursorPos(hot.x, hot.y);
    dorv::test::Pump(1500);
    EXPECT_TRUE(gallery.Boxes[2]->MouseInControl()) << "the pointer rests on the third box";

    raster::TBitmap32 capture;
    capture.SetSize(600, 300);
    HDC screen = GetDC(hwnd);
    capture.Draw(TRect{0, 0, 600, 300}, TRect{0, 0, 600, 300}, screen);
    ReleaseDC(hwnd, screen);
    raster::testing::WritePicturePng(capture, DORV_TEST_CAPTURE_PNG);

    std::int32_t compared = 0;
    std::int32_t textDiffers = 0;
    for (std::int32_t y = 0; y < 300; ++y) {
      for (std::int32_t x = 0; x < 600; ++x) {
        const TColor32 real = capture.Pixel(x, y) & 0xFFFFFFu;
        const TColor32 expected = headless.Pixel(x, y) & 0xFFFFFFu;
        if (dorv::test::InAny(captions, x, y)) {
          textDiffers += real != expected;
          continue;
        }
        ++compared;
        ASSERT_EQ(real, expected) << "at " << x << "," << y;
      }
    }
    EXPECT_GT(compared, 140000) << "everything but the caption areas";
    EXPECT_GT(textDiffers, 0) << "the platform's glyphs are not the headless cells";
  }
  raster::SetBackendFactory(nullptr);
  raster::SetSysColorFunc(nullptr);
}

}  // namespace
}  // namespace dorv::skin

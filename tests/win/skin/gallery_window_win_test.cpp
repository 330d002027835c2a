// The state gallery in a real window under Wine with a display: the form on the Win32 backend
// with GDI bitmaps, the pointer moved for real onto the close button, captured from the window.
// Outside the rectangles where text lies (text comes from the platform there), the capture must
// be identical to the same form rendered on the headless backend in this program. The capture is
// kept as gallery_wine.png in the test's working folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "skin/skin_res_dm.h"
#include "tests/support/read_file.h"
#include "tests/support/ui/gallery_form.h"
#include "tests/win/support/window_capture.h"
#include "ui/win32/gdi_backend.h"
#include "ui/win32/win32_backend.h"
#include "ui/win32/win32_window.h"
#include "ui_session.h"

namespace dorv::skin::test {
namespace {

using raster::TColor32;
using raster::TRect;

// The built-in pictures, kept in bitmaps of the backend installed at the time: the platform block
// copies of the stretched pictures need the platform's bitmaps on the Win32 form.
void LoadSkin() {
  const std::string bytes = dorv::test::ReadWholeFile(DORV_TEST_SKIN_STREAM);
  ASSERT_FALSE(bytes.empty());
  LoadBuiltInImages(std::as_bytes(std::span(bytes)));
}

// The gallery on the headless backend with its recording text: the composed pixels and where
// its text lies.
struct THeadlessGallery {
  std::vector<TColor32> Pixels;
  std::vector<TRect> TextAreas;
};

THeadlessGallery RenderHeadless() {
  ui::test::TSession session;
  TGalleryForm gallery(session.App, DORV_TEST_BACKGROUND);
  gallery.Form.Show();
  session.RunUntilIdle();
  auto& window = ui::test::TSession::Window(gallery.Form);
  window.MoveTo(gallery.HotSpot().X, gallery.HotSpot().Y);
  gallery.ShowStates();
  session.RunUntilIdle();
  THeadlessGallery out;
  const raster::TBitmap32& screen = window.Screen();
  for (std::int32_t y = 0; y < screen.Height(); ++y)
    for (std::int32_t x = 0; x < screen.Width(); ++x)
      out.Pixels.push_back(screen.Pixel(x, y) & 0x00FFFFFFu);
  out.TextAreas = gallery.TextAreas();
  return out;
}

TEST(GalleryWindowWin, CaptureMatchesTheHeadlessGalleryOutsideText) {
  LoadSkin();
  const THeadlessGallery headless = RenderHeadless();
  ASSERT_EQ(headless.Pixels.size(), 600u * 300u);

  ui::InstallGDIBackend();
  LoadSkin();
  ui::TApplication app(std::make_unique<ui::TWin32Backend>());
  app.Initialize();
  TGalleryForm gallery(app, DORV_TEST_BACKGROUND);
  gallery.Form.Show();
  HWND window = static_cast<HWND>(static_cast<ui::TWin32Window&>(gallery.Form.Native()).Handle());
  ASSERT_NE(window, nullptr);
  dorv::test::Pump(300);
  POINT hot{gallery.HotSpot().X, gallery.HotSpot().Y};
  ClientToScreen(window, &hot);
  SetCursorPos(hot.x, hot.y);
  dorv::test::Pump(500);
  EXPECT_TRUE(gallery.Close.IsHot()) << "the real pointer made the close button hot";
  gallery.ShowStates();
  dorv::test::Pump(500);
  EXPECT_TRUE(gallery.Vertical[4].Focused());
  EXPECT_TRUE(gallery.Buttons[1].IsHot());

  const std::vector<TColor32> shown = dorv::test::CaptureWindow(window);
  ASSERT_EQ(shown.size(), 600u * 300u);
  dorv::test::WriteCapturePng(shown, 600, 300, "gallery_wine.png");

  // Text may lie where either platform puts it.
  std::vector<TRect> text = headless.TextAreas;
  for (const TRect& r : gallery.TextAreas()) text.push_back(r);
  std::int32_t masked = 0, differing = 0, textDiffering = 0;
  for (std::int32_t y = 0; y < 300; ++y) {
    for (std::int32_t x = 0; x < 600; ++x) {
      const auto at = static_cast<std::size_t>(y * 600 + x);
      const bool same = shown[at] == headless.Pixels[at];
      if (dorv::test::InAny(text, x, y)) {
        ++masked;
        textDiffering += same ? 0 : 1;
      } else if (!same) {
        if (differing++ < 10) ADD_FAILURE() << "differs at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(differing, 0) << "outside text the window shows what the headless form composed";
  EXPECT_LT(masked, 600 * 300 * 15 / 100) << "the text areas leave most of the window compared";
  std::printf("text areas: %d of %d pixels, %d of them differ\n", masked, 600 * 300, textDiffering);
  EXPECT_GT(textDiffering, 0) << "the platform's text differs from the recorded cells";
}

}  // namespace
}  // namespace dorv::skin::test

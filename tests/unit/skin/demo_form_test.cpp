// The window-sized test form on the headless backend, as a user meets it: the composed picture,
// a hovered control lighter, a click counted once. With DORV_SCREENSHOT_DIR set, the composed
// pictures are written there as PNG files for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/ui/demo_form.h"
#include "tests/unit/raster/png_writer.h"
#include "ui_session.h"

namespace dorv::skin::test {
namespace {

using raster::TColor32;
using ui::test::TSession;

// CombinePixel: each channel moved towards F by the weight W.
TColor32 Combine(TColor32 f, TColor32 b, std::uint32_t w) {
  TColor32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::int32_t fc = static_cast<std::int32_t>((f >> shift) & 0xFF);
    const std::int32_t bc = static_cast<std::int32_t>((b >> shift) & 0xFF);
    const auto c =
        static_cast<TColor32>((256 * bc + 128 + static_cast<std::int32_t>(w) * (fc - bc)) >> 8);
    out |= c << shift;
  }
  return out;
}

TEST(DemoForm, ComposedHoveredAndClicked) {
  TSession session;
  TDemoForm demo(session.App);
  demo.Form.Show();
  session.RunUntilIdle();
  auto& window = TSession::Window(demo.Form);
  const auto& screen = window.Screen();
  EXPECT_EQ(window.Bounds(), (raster::TRect{212, 234, 812, 534})) << "centred on the work area";
  EXPECT_EQ(screen.Pixel(300, 3), DemoBackgroundPixel(300, 3));
  EXPECT_EQ(screen.Pixel(212, 210), 0xFFFFFFFFu) << "the action button's frame";
  const TColor32 face = Combine(0x30FFFFFF, DemoBackgroundPixel(220, 214), 0x30);
  EXPECT_EQ(screen.Pixel(220, 214), face);
  // A row inside the list shows the list's finished face under its own.
  const TColor32 listFace = Combine(0x30FFFFFF, DemoBackgroundPixel(80, 56), 0x30);
  EXPECT_EQ(screen.Pixel(80, 56), Combine(0x30FFFFFF, listFace, 0x30));
  raster::testing::SaveScreenshot(screen, "demo_form.png");

  window.MoveTo(220, 214);
  session.RunUntilIdle();
  EXPECT_EQ(screen.Pixel(220, 214), Combine(0x60FFFFFF, DemoBackgroundPixel(220, 214), 0x60));
  window.Press(220, 214);
  window.Release(220, 214);
  window.Click(80, 56);
  EXPECT_EQ(demo.Setup.Clicks, 1);
  EXPECT_EQ(demo.Rows[0]->Clicks, 1);
  EXPECT_EQ(demo.List.Clicks, 0);
  session.RunUntilIdle();
  raster::testing::SaveScreenshot(screen, "demo_form_hot_row.png");
}

}  // namespace
}  // namespace dorv::skin::test

// The state gallery of the panel, label and check box on the headless backend. With
// DORV_SCREENSHOT_DIR set the composed picture is written there (skin_panel_gallery.png) for
// review.
#include "skin_panel_gallery.h"

#include <gtest/gtest.h>

#include <vector>

#include "skin_panel_fixture.h"

namespace dorv::skin {
namespace {

using raster::TColor32;

TEST(SkinPanelGallery, EachControlInEachState) {
  ui::test::TSession session;
  testing::TPanelGallery gallery(session.App, L"" DORV_RESOURCES_DIR);
  gallery.Form.Show();
  session.RunUntilIdle();
  auto& window = ui::test::TSession::Window(gallery.Form);
  window.MoveTo(testing::TPanelGallery::kHotPoint.X, testing::TPanelGallery::kHotPoint.Y);
  session.RunUntilIdle();
  EXPECT_TRUE(gallery.Boxes[2]->MouseInControl());
  const raster::TBitmap32& screen = window.Screen();
  // The artwork's frames differ: unticked, ticked, and ticked and hot each look different.
  const auto frame = [&](std::int32_t y) {
    std::vector<TColor32> pixels;
    for (std::int32_t dy = 0; dy < 17; ++dy)
      for (std::int32_t dx = 0; dx < 17; ++dx) pixels.push_back(screen.Pixel(20 + dx, y + dy));
    return pixels;
  };
  EXPECT_NE(frame(20), frame(43));
  EXPECT_NE(frame(43), frame(66));
  // The right-to-left box sits at the right edge, nothing at the left.
  const raster::TBitmap32& rtl = gallery.Boxes[4]->Buffer();
  const raster::TBitmap32& background = gallery.Background.Picture();
  EXPECT_NE(rtl.Pixel(182 - 9, 8), background.Pixel(20 + 182 - 9, 112 + 8));
  EXPECT_EQ(rtl.Pixel(8, 8), background.Pixel(20 + 8, 112 + 8));
  testing::SaveScreenshot(screen, "skin_panel_gallery.png");
}

}  // namespace
}  // namespace dorv::skin

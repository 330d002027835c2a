// The state gallery of the panel, label and check box: one form over the window's background
// picture with the skin artwork, each control in each of its states. With DORV_SCREENSHOT_DIR set
// the composed picture is written there (skin_panel_gallery.png) for review.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skin/png_file.h"
#include "skin/skin_check_box.h"
#include "skin/skin_label.h"
#include "skin/skin_panel.h"
#include "skin_panel_fixture.h"

namespace dorv::skin {
namespace {

using raster::TColor32;

const std::wstring kResources = L"" DORV_RESOURCES_DIR;

TEST(SkinPanelGallery, EachControlInEachState) {
  ui::test::TSession session;
  ui::TForm form(session.App);
  form.SetBounds(0, 0, 600, 300);
  ui::TPictureBox background;
  background.SetParent(&form);
  background.SetBounds(0, 0, 600, 300);
  bool transparency = false;
  LoadPngFile(background.Picture(), kResources + L"/window/background.png", transparency);
  form.Show();

  const std::wstring strip = kResources + L"/skin/png/MlSkinCheckBox.png";
  ui::TFont white;
  white.SetColor(0xFFFFFF);

  // Check boxes: unticked, ticked, ticked and hot, disabled, right to left, with glow.
  std::vector<std::unique_ptr<TMlSkinCheckBox>> boxes;
  const auto box = [&](std::int32_t y, const std::wstring& caption, bool checked) {
    auto b = std::make_unique<TMlSkinCheckBox>();
    b->SetParent(&form);
    b->SetBounds(20, y, 182, 17);
    b->SetPictures(strip);
    b->SetFont(white);
    b->Light().SetActive(false);
    b->SetCaption(caption);
    b->SetChecked(checked);
    boxes.push_back(std::move(b));
    return boxes.back().get();
  };
  box(20, L"Unticked", false);
  box(43, L"Ticked", true);
  TMlSkinCheckBox* hot = box(66, L"Ticked, hot", true);
  box(89, L"Disabled", true)->SetEnabled(false);
  box(112, L"Right to left", false)->SetBiDiMode(TBiDiMode::bdRightToLeft);
  TMlSkinCheckBox* glowing = box(135, L"With glow", false);
  glowing->Light().SetActive(true);
  glowing->SetFont(ui::TFont());

  // Labels: the alignments, word wrap, ellipsis, glow radius 0 and 2.
  std::vector<std::unique_ptr<TMlSkinLabel>> labels;
  const auto label = [&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                         const std::wstring& caption) {
    auto l = std::make_unique<TMlSkinLabel>();
    l->SetParent(&form);
    l->SetAutoSize(false);
    l->SetBounds(x, y, w, h);
    l->SetFont(white);
    l->Light().SetActive(false);
    l->SetCaption(caption);
    labels.push_back(std::move(l));
    return labels.back().get();
  };
  label(230, 20, 160, 17, L"Left");
  label(230, 40, 160, 17, L"Centre")->SetAlignmentHorizontal(TAlignment::taCenter);
  label(230, 60, 160, 17, L"Right")->SetAlignmentHorizontal(TAlignment::taRightJustify);
  TMlSkinLabel* wrapped = label(230, 80, 96, 40, L"wrapped over lines");
  wrapped->SetWordWap(true);
  label(230, 125, 96, 17, L"C:\\long\\path\\file.txt")
      ->SetEllipsisPosition(TEllipsisPosition::epPathEllipsis);
  label(230, 145, 96, 17, L"An overlong caption")
      ->SetEllipsisPosition(TEllipsisPosition::epEndEllipsis);
  for (const std::int32_t radius : {0, 2}) {
    TMlSkinLabel* glow = label(230, 170 + radius * 12, 160, 17, L"Glow " + std::to_wstring(radius));
    glow->SetFont(ui::TFont());
    glow->Light().SetActive(true);
    glow->Light().SetBlurRadius(radius);
  }

  // Panels: the defaults, a single border on two sides, opaque, a panel holding a check box.
  TMlSkinPanel plain, sides, opaque, holder;
  const auto panel = [&](std::int32_t x, std::int32_t y, TMlSkinPanel& p) {
    p.SetParent(&form);
    p.SetBounds(x, y, 80, 50);
  };
  panel(420, 20, plain);
  panel(510, 20, sides);
  sides.SetBorderSides(sdLeft | sdBottom);
  sides.SetDoubleBorder(false);
  panel(420, 80, opaque);
  opaque.SetAlpha(255);
  opaque.SetColor(0x7F3F00);
  panel(510, 80, holder);
  TMlSkinCheckBox inner;
  inner.SetParent(&holder);
  inner.SetBounds(4, 16, 72, 17);
  inner.SetPictures(strip);
  inner.SetChecked(true);
  inner.SetCaption(L"Inside");

  session.RunUntilIdle();
  auto& window = ui::test::TSession::Window(form);
  window.MoveTo(30, 74);
  session.RunUntilIdle();
  EXPECT_TRUE(hot->MouseInControl());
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
  const raster::TBitmap32& rtl = boxes[4]->Buffer();
  EXPECT_NE(rtl.Pixel(182 - 9, 8), background.Picture().Pixel(20 + 182 - 9, 112 + 8));
  EXPECT_EQ(rtl.Pixel(8, 8), background.Picture().Pixel(20 + 8, 112 + 8));
  testing::SaveScreenshot(screen, "skin_panel_gallery.png");
}

}  // namespace
}  // namespace dorv::skin

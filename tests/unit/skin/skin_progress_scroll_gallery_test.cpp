// The progress bars and scroll bars with the program's own pictures, in their states, composed on
// a window-sized headless form. With DORV_SCREENSHOT_DIR set the pictures are written there
// (doubled in size) for review.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "skin/skin_progress_bar.h"
#include "skin/skin_scroll_bar.h"
#include "skin_picture_set.h"
#include "skin_test_support.h"
#include "ui_session.h"

namespace dorv::skin {
namespace {

using testing::SaveScreenshot;
using testing::TSkinPictureSet;
using ui::test::TSession;

const wchar_t* const kArt[] = {
    L"MlSkinBar_base",
    L"MlSkinBar_cur",
    L"MlSkinScrollbar_bkg",
    L"MlSkinScrollbar_bar_normal",
    L"MlSkinScrollbar_bar_highlight",
    L"MlSkinScrollbar_bar_down",
    L"MlSkinScrollbar_arrowup_normal",
    L"MlSkinScrollbar_arrowup_highlight",
    L"MlSkinScrollbar_arrowup_down",
    L"MlSkinScrollbar_arrowdown_normal",
    L"MlSkinScrollbar_arrowdown_highlight",
    L"MlSkinScrollbar_arrowdown_down",
    L"MlSkinScrollbar_horz_bkg",
    L"MlSkinScrollbar_horzbar_normal",
    L"MlSkinScrollbar_horzbar_highlight",
    L"MlSkinScrollbar_horzbar_down",
    L"MlSkinScrollbar_arrowleft_normal",
    L"MlSkinScrollbar_arrowleft_highlight",
    L"MlSkinScrollbar_arrowleft_down",
    L"MlSkinScrollbar_arrowright_normal",
    L"MlSkinScrollbar_arrowright_highlight",
    L"MlSkinScrollbar_arrowright_down",
};

struct Gallery : ::testing::Test {
  TSkinPictureSet pictures;
  TSession session;
  ui::TForm form{session.App};
  std::vector<std::unique_ptr<TMlSkinProgressBar>> bars;
  std::vector<std::unique_ptr<TMlSkinScrollBar>> scrolls;
  ui::THeadlessWindow& window = TSession::Window(form);

  Gallery() {
    for (const wchar_t* name : kArt) pictures.AddArt(name);
  }
  void SetUp() override {
    form.SetBounds(0, 0, 600, 300);
    form.SetColor(0x6B3A1F);
    // The main window's bar at the steps a user sees, with the widths at maximum 100, 3 and 7.
    const std::pair<std::int32_t, std::int32_t> steps[] = {
        {100, 0}, {100, 1}, {100, 2}, {100, 50}, {100, 100}, {3, 1}, {7, 3}};
    std::int32_t top = 8;
    for (const auto& [maximum, value] : steps) {
      TMlSkinProgressBar& bar = AddBar(top);
      bar.SetMaxValue(maximum);
      bar.SetValue(value);
      top += 22;
    }
    TMlSkinProgressBar& captioned = AddBar(top);
    captioned.SetValue(42);
    captioned.Caption().SetText(L"42%");
    captioned.Caption().Font().SetColor(0xFFFFFF);
    TMlSkinProgressBar& slider = AddBar(top + 22);
    slider.SetValue(30);
    slider.TrackButton().SetNormal(L"MlSkinScrollbar_arrowdown_normal");
    slider.TrackButton().SetHot(L"MlSkinScrollbar_arrowdown_highlight");
    slider.TrackButton().SetVisible(true);
    // Vertical bars: idle, hovered thumb, pressed arrow, disabled, focused; one horizontal.
    for (std::int32_t i = 0; i < 5; ++i) {
      TMlSkinScrollBar& scroll = AddScroll(TScrollBarKind::sbVertical);
      scroll.SetBounds(40 + 30 * i, 215, 10, 80);
      scroll.SetRange(0, 299, 60, 151);
    }
    scrolls[3]->SetEnabled(false);
    scrolls[4]->SetCanFocused(true);
    TMlSkinScrollBar& horizontal = AddScroll(TScrollBarKind::sbHorizontal);
    horizontal.SetBounds(200, 250, 360, 10);
    horizontal.SetRange(0, 100, 70, 0);
    form.Show();
    scrolls[4]->SetFocus();
    session.RunUntilIdle();
  }
  TMlSkinProgressBar& AddBar(std::int32_t top) {
    bars.push_back(std::make_unique<TMlSkinProgressBar>());
    bars.back()->SetParent(&form);
    bars.back()->SetBounds(40, top, 522, 17);
    return *bars.back();
  }
  TMlSkinScrollBar& AddScroll(TScrollBarKind kind) {
    scrolls.push_back(std::make_unique<TMlSkinScrollBar>());
    scrolls.back()->SetParent(&form);
    scrolls.back()->SetKind(kind);
    return *scrolls.back();
  }
  const raster::TBitmap32& Screen() {
    session.RunUntilIdle();
    return window.Screen();
  }
};

TEST_F(Gallery, ProgressAndScrollBarsInTheirStates) {
  const auto idle = testing::PixelsOf(Screen());
  // The fills end where the widths say: the column after the fill shows the track again.
  const auto& screen = Screen();
  const raster::TColor32 track = screen.Pixel(40 + 300, 8 + 8);
  EXPECT_NE(screen.Pixel(40 + 260, 8 + 3 * 22 + 8), track) << "value 50: 261 columns";
  EXPECT_EQ(screen.Pixel(40 + 261, 8 + 3 * 22 + 8), screen.Pixel(40 + 261, 8 + 8));
  EXPECT_EQ(screen.Pixel(40 + 174, 8 + 5 * 22 + 8), screen.Pixel(40 + 174, 8 + 8));
  EXPECT_NE(screen.Pixel(40 + 173, 8 + 5 * 22 + 8), screen.Pixel(40 + 173, 8 + 8));
  EXPECT_EQ(screen.Pixel(40 + 223, 8 + 6 * 22 + 8), screen.Pixel(40 + 223, 8 + 8));
  EXPECT_NE(screen.Pixel(40 + 222, 8 + 6 * 22 + 8), screen.Pixel(40 + 222, 8 + 8));
  SaveScreenshot(screen, "gallery_idle", 2);

  // The slider's hot thumb, a hovered scroll thumb, then a pressed arrow.
  window.MoveTo(200, 8 + 8 * 22 + 8);
  SaveScreenshot(Screen(), "gallery_slider_hot", 2);
  const auto sliderHot = testing::PixelsOf(Screen());
  EXPECT_NE(sliderHot, idle);
  window.MoveTo(75, 215 + 30);
  EXPECT_EQ(scrolls[1]->ActiveButton(), 0);
  SaveScreenshot(Screen(), "gallery_scroll_hot", 2);
  window.MoveTo(75, 215 + 76);
  window.Press(75, 215 + 76);
  EXPECT_EQ(scrolls[1]->CaptureButton(), 1);
  SaveScreenshot(Screen(), "gallery_scroll_pressed", 2);
  window.Release(75, 215 + 76);
  window.Leave();
  // Back to rest: the same picture as before, but for the one step the arrow took.
  scrolls[1]->SetPosition(60);
  EXPECT_EQ(testing::PixelsOf(Screen()), idle);
}

}  // namespace
}  // namespace dorv::skin

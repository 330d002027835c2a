// The state gallery on the headless backend: each control shows its state where its own geometry
// says, with the built-in pictures over the window's background. With DORV_SCREENSHOT_DIR set the
// composed picture is written there as gallery.png.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "skin/image_operations.h"
#include "skin/skin_res_dm.h"
#include "skin/skin_res_manager.h"
#include "skin_button_test_support.h"
#include "skin_panel_fixture.h"
#include "tests/support/read_file.h"
#include "tests/support/ui/gallery_form.h"
#include "tests/unit/raster/png_writer.h"
#include "ui_session.h"

namespace dorv::skin::test {
namespace {

using raster::TColor32;
using raster::TRect;
using ui::test::TSession;

const std::wstring kBackground = L"" DORV_RESOURCES_DIR "/window/background.png";

class GalleryForm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string bytes = dorv::test::ReadWholeFile(DORV_SKIN_STREAM_FILE);
    ASSERT_FALSE(bytes.empty());
    LoadBuiltInImages(std::as_bytes(std::span(bytes)));
  }

  void SetUp() override {
    for (TGalleryForm* form : {&Gallery, &Plain}) form->Form.Show();
    Session.RunUntilIdle();
    TSession::Window(Gallery.Form).MoveTo(Gallery.HotSpot().X, Gallery.HotSpot().Y);
    Gallery.ShowStates();
    Session.RunUntilIdle();
  }

  const raster::TBitmap32& Screen(TGalleryForm& Form) {
    Session.RunUntilIdle();
    return TSession::Window(Form.Form).Screen();
  }

  // The pixels of the control where the gallery and the plain form differ, in control
  // coordinates.
  std::vector<raster::TPoint> Changed(const ui::TControl& InGallery) {
    const raster::TBitmap32& a = Screen(Gallery);
    const raster::TBitmap32& b = Screen(Plain);
    std::vector<raster::TPoint> changed;
    for (std::int32_t y = 0; y < InGallery.Height(); ++y)
      for (std::int32_t x = 0; x < InGallery.Width(); ++x)
        if (a.Pixel(InGallery.Left() + x, InGallery.Top() + y) !=
            b.Pixel(InGallery.Left() + x, InGallery.Top() + y))
          changed.push_back({x, y});
    return changed;
  }

  TSession Session;
  TGalleryForm Gallery{Session.App, kBackground};
  // The same form left at rest: no pointer, nothing pressed, hovered or focused.
  TGalleryForm Plain{Session.App, kBackground};
};

TEST_F(GalleryForm, EachControlShowsItsState) {
  EXPECT_TRUE(Gallery.Close.IsHot()) << "the pointer rests on the close button";
  EXPECT_TRUE(Gallery.Buttons[1].IsHot());
  EXPECT_TRUE(Gallery.Buttons[2].IsPressed());
  EXPECT_TRUE(Gallery.Boxes[3].MouseInControl() && Gallery.Boxes[3].Checked());
  EXPECT_TRUE(Gallery.Bars[4].MouseIn());
  EXPECT_TRUE(Gallery.Horizontal[2].Dragging());
  EXPECT_TRUE(Gallery.Vertical[2].Dragging());
  EXPECT_TRUE(Gallery.Vertical[4].Focused());
  EXPECT_EQ(Gallery.BoxBar.Position(), 30);
  EXPECT_EQ(Gallery.Items[0]->Top(), 4 - 30) << "the box's rows moved with its bar";

  const raster::TBitmap32& screen = Screen(Gallery);
  const raster::TBitmap32& ground = Gallery.Background.Picture();
  // Where no control lies, the window's background.
  for (const auto& [x, y] : {std::pair{200, 290}, {5, 150}, {460, 120}, {599, 299}})
    EXPECT_EQ(screen.Pixel(x, y) & 0xFFFFFFu, ground.Pixel(x, y) & 0xFFFFFFu) << x << "," << y;

  // The close button: its hot frame blended 1:1 over the background, every pixel.
  const auto hot = Gallery.Close.Pictures().ExtractFrame(1);
  ASSERT_NE(hot, nullptr);
  for (std::int32_t y = 0; y < 20; ++y)
    for (std::int32_t x = 0; x < 24; ++x)
      ASSERT_EQ(screen.Pixel(568 + x, 8 + y) & 0xFFFFFFu,
                BlendRowPixel(hot->Pixel(x, y), ground.Pixel(568 + x, 8 + y)) & 0xFFFFFFu)
          << x << "," << y;

  // Each check box: its frame of the strip (unticked, hot, ticked, ticked hot) at the left edge,
  // centred vertically, over the background; the disabled boxes keep their frames.
  TDynMlSkinImage frames;
  SplitColumns(SkinResManager().GetImageByName(L"MlSkinCheckBox"), 4, frames);
  const int frameOf[6] = {0, 2, 1, 3, 0, 2};
  for (int i = 0; i < 6; ++i) {
    const TMlSkinImage& frame = *frames[static_cast<std::size_t>(frameOf[i])];
    const std::int32_t top = Gallery.Boxes[i].Top() + 17 / 2 - frame.Height() / 2;
    for (std::int32_t y = 0; y < frame.Height(); ++y)
      for (std::int32_t x = 0; x < frame.Width(); ++x)
        ASSERT_EQ(screen.Pixel(18 + x, top + y) & 0xFFFFFFu,
                  BlendRowPixel(frame.Pixel(x, y), ground.Pixel(18 + x, top + y)) & 0xFFFFFFu)
            << "box " << i << " at " << x << "," << y;
  }
  FreeImages(frames);
}

TEST_F(GalleryForm, StatesChangeOnlyTheirParts) {
  // A hovered bar shows its arrows, the part under the pointer hot; a pressed thumb and a focused
  // bar show their pressed pictures. Every part listed changes, nothing outside them does.
  struct TCase {
    TMlSkinScrollBar& Bar;
    std::vector<std::int32_t> Parts;
  };
  const TCase cases[] = {{Gallery.Horizontal[1], {0, 1, 2}},
                         {Gallery.Horizontal[2], {0, 1, 2}},
                         {Gallery.Vertical[1], {1, 2}},
                         {Gallery.Vertical[2], {0, 1, 2}},
                         {Gallery.Vertical[4], {0, 1, 2}}};
  for (const TCase& c : cases) {
    const TScrollBarLayout& layout = c.Bar.Layout();
    const auto changed = Changed(c.Bar);
    std::vector<std::int32_t> perPart(3, 0);
    for (const raster::TPoint p : changed) {
      bool inPart = false;
      for (const std::int32_t part : c.Parts) {
        const bool in = layout.Parts[part].Contains(p.X, p.Y);
        perPart[static_cast<std::size_t>(part)] += in ? 1 : 0;
        inPart |= in;
      }
      ASSERT_TRUE(inPart) << c.Bar.Left() << "," << c.Bar.Top() << ": " << p.X << "," << p.Y;
    }
    for (const std::int32_t part : c.Parts)
      EXPECT_GT(perPart[static_cast<std::size_t>(part)], 0)
          << c.Bar.Left() << "," << c.Bar.Top() << " part " << part;
  }
  // The disabled and the untouched bars look the same as at rest.
  for (const TMlSkinScrollBar* bar :
       {&Gallery.Horizontal[0], &Gallery.Horizontal[3], &Gallery.Vertical[0], &Gallery.Vertical[3]})
    EXPECT_TRUE(Changed(*bar).empty());

  // The slider's hot thumb: only where the thumb lies, hot or not.
  const auto thumb = Changed(Gallery.Bars[4]);
  EXPECT_FALSE(thumb.empty());
  const TRect hot = Gallery.Bars[4].ThumbRect();
  const TRect normal = Plain.Bars[4].ThumbRect();
  EXPECT_NE(hot, normal) << "the hot picture is smaller";
  for (const raster::TPoint p : thumb)
    ASSERT_TRUE(hot.Contains(p.X, p.Y) || normal.Contains(p.X, p.Y)) << p.X << "," << p.Y;
}

TEST_F(GalleryForm, ProgressFillsEndWhereTheirWidthsSay) {
  // 45 of 100 over 240 columns fills 108: left of the fill's right cap the bar matches the same
  // bar full, from column 108 on the same bar empty.
  const TMlSkinProgressBar& bar = Gallery.Bars[1];
  const auto columns = [&](std::int32_t From, std::int32_t To) {
    std::vector<TColor32> pixels;
    const raster::TBitmap32& screen = Screen(Plain);
    for (std::int32_t y = 0; y < bar.Height(); ++y)
      for (std::int32_t x = From; x < To; ++x)
        pixels.push_back(screen.Pixel(bar.Left() + x, bar.Top() + y));
    return pixels;
  };
  const auto gallery = [&](std::int32_t From, std::int32_t To) {
    std::vector<TColor32> pixels;
    const raster::TBitmap32& screen = Screen(Gallery);
    for (std::int32_t y = 0; y < bar.Height(); ++y)
      for (std::int32_t x = From; x < To; ++x)
        pixels.push_back(screen.Pixel(bar.Left() + x, bar.Top() + y));
    return pixels;
  };
  Plain.Bars[1].SetValue(100);
  EXPECT_EQ(gallery(0, 102), columns(0, 102));
  EXPECT_NE(gallery(108, 240), columns(108, 240));
  Plain.Bars[1].SetValue(0);
  EXPECT_EQ(gallery(108, 240), columns(108, 240));
  EXPECT_NE(gallery(107, 108), columns(107, 108)) << "column 107 is the fill's last";
  raster::testing::SaveScreenshot(Screen(Gallery), "gallery.png");
}

}  // namespace
}  // namespace dorv::skin::test

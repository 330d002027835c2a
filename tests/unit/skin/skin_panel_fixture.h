#pragma once
// A headless form for the panel, label and check box tests: a ground picture of one colour (or
// one whose every pixel tells where it is) under the controls, the pictures the controls name
// put into the image store, the text calls a control's buffer recorded, and screenshots.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "raster/bitmap32.h"
#include "raster/recording_text.h"
#include "skin/skin_image.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui_session.h"

namespace dorv::skin::testing {

// A named picture for the image store.
struct TNamedPicture {
  std::wstring Name;
  const TMlSkinImage* Picture;
};
// The store's built-in pictures become exactly these.
void UseBuiltInPictures(const std::vector<TNamedPicture>& Pictures);
// A dmBlend picture of Width x Height whose columns of frame i (Width div Count wide) hold
// Colors[i]; the remainder columns hold Rest.
std::unique_ptr<TMlSkinImage> StripOf(std::int32_t Width, std::int32_t Height,
                                      const std::vector<raster::TColor32>& Colors,
                                      raster::TColor32 Rest = 0xFF000000u);
// The text calls the control's buffer recorded, measuring calls left out.
std::vector<raster::TTextCall> DrawCalls(const raster::TBitmap32& Buffer);
// Clears what the buffer recorded.
void ClearCalls(raster::TBitmap32& Buffer);
// The picture's colours (no alpha) as a PNG file.
void WritePng(const raster::TBitmap32& Picture, const std::string& Path);
// With DORV_SCREENSHOT_DIR set, the picture is written there as a PNG file of that name.
void SaveScreenshot(const raster::TBitmap32& Picture, const std::string& Name);

class TSkinForm : public ::testing::Test {
 protected:
  static constexpr raster::TColor32 kGround = 0xFF204080u;
  void SetUp() override;
  // Every ground pixel different: alpha 255, red x, green y, blue 0x55.
  void UseCoordinateGround();
  raster::TColor32 Screen(std::int32_t X, std::int32_t Y) { return Window().Screen().Pixel(X, Y); }
  ui::THeadlessWindow& Window() { return ui::test::TSession::Window(Form); }
  void Place(ui::TControl& Control, std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H,
             ui::TWinControl* Parent = nullptr);

  ui::test::TSession Session;
  ui::TForm Form{Session.App};
  ui::TPictureBox Ground;
};

}  // namespace dorv::skin::testing

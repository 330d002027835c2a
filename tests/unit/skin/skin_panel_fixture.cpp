/*
 * Provides the scaffolding the skin tests share: named pictures are packed into one skin stream
 * that becomes the image store's built-in set, striped test pictures are built pixel by pixel, the
 * text calls recorded by a buffer's memory backend are filtered, and pictures are dumped as PNG
 * files. TSkinForm::SetUp sizes the form and a 160 x 60 ground picture, so it must run before
 * UseCoordinateGround and Place, which use Form and Ground.
 */
#include "skin_panel_fixture.h"

#include <cstdlib>
#include <fstream>

#include "raster/memory_backend.h"
#include "skin/skin_res_dm.h"
#include "skin/skin_stream.h"
#include "skin_test_support.h"
#include "tests/unit/raster/png_writer.h"

namespace dorv::skin::testing {

using raster::TColor32;

void UseBuiltInPictures(const std::vector<TNamedPicture>& Pictures) {
  // The whole list is written into a single stream and loaded in one call, so the built-in set
  // becomes exactly these pictures.
  std::vector<TSkinStreamImage> images;
  for (const TNamedPicture& p : Pictures) {
    images.push_back({p.Name,
                      {},
                      p.Picture->DrawMode(),
                      "TNearestResampler",
                      p.Picture->Width(),
                      p.Picture->Height(),
                      PixelSpan(*p.Picture)});
  }
  LoadBuiltInImages(WriteSkinStream(images));
}

std::unique_ptr<TMlSkinImage> StripOf(std::int32_t Width, std::int32_t Height,
                                      const std::vector<TColor32>& Colors, TColor32 Rest) {
  auto strip = std::make_unique<TMlSkinImage>();
  strip->SetSize(Width, Height);
  strip->SetDrawMode(raster::TDrawMode::dmBlend);
  const auto count = static_cast<std::int32_t>(Colors.size());
  // Frame width is Width div Count: with Width 10 and three colours it is 3, so columns 0 to 8
  // hold the colours and column 9 gives frame 3, which is past the list and takes Rest.
  const std::int32_t fw = Width / count;
  for (std::int32_t y = 0; y < Height; ++y) {
    for (std::int32_t x = 0; x < Width; ++x) {
      // If Width is smaller than the colour count, fw is 0; the max keeps the division defined and
      // makes each column its own frame.
      const std::int32_t frame = x / std::max(1, fw);
      strip->SetPixel(x, y, frame < count ? Colors[static_cast<std::size_t>(frame)] : Rest);
    }
  }
  return strip;
}

std::vector<raster::TTextCall> DrawCalls(const raster::TBitmap32& Buffer) {
  std::vector<raster::TTextCall> calls;
  // The reference cast throws std::bad_cast unless the buffer draws through the memory backend, as
  // the headless tests' buffers do.
  auto& backend = dynamic_cast<raster::TMemoryBackend&>(Buffer.Backend());
  for (const raster::TTextCall& call : backend.Recorder().Calls())
    if ((call.Flags & raster::kDtCalcRect) == 0) calls.push_back(call);
  return calls;
}

void ClearCalls(raster::TBitmap32& Buffer) {
  dynamic_cast<raster::TMemoryBackend&>(Buffer.Backend()).Recorder().ClearCalls();
}

void WritePng(const raster::TBitmap32& Picture, const std::string& Path) {
  raster::testing::TPngPicture png;
  png.Width = static_cast<std::uint32_t>(Picture.Width());
  png.Height = static_cast<std::uint32_t>(Picture.Height());
  // PNG colour type 2 is truecolour without alpha, so each pixel adds exactly three bytes, red,
  // green and blue, row after row.
  png.ColorType = 2;
  for (std::int32_t y = 0; y < Picture.Height(); ++y) {
    for (std::int32_t x = 0; x < Picture.Width(); ++x) {
      const TColor32 p = Picture.Pixel(x, y);
      png.Rows.insert(png.Rows.end(), {raster::RedComponent(p), raster::GreenComponent(p),
                                       raster::BlueComponent(p)});
    }
  }
  const auto bytes = raster::testing::EncodePng(png);
  std::ofstream(Path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void SaveScreenshot(const raster::TBitmap32& Picture, const std::string& Name) {
  const char* folder = std::getenv("DORV_SCREENSHOT_DIR");
  // With the variable unset nothing is written.
  if (folder != nullptr) WritePng(Picture, std::string(folder) + "/" + Name);
}

void TSkinForm::SetUp() {
  Form.SetBounds(0, 0, 160, 60);
  Ground.SetParent(&Form);
  Ground.SetBounds(0, 0, 160, 60);
  Ground.Picture().SetSize(160, 60);
  Ground.Picture().Clear(kGround);
  Form.Show();
}

void TSkinForm::UseCoordinateGround() {
  // Red carries x and green y, both below 256 here: pixel (30, 20) becomes 0xFF1E1455.
  for (std::int32_t y = 0; y < 60; ++y)
    for (std::int32_t x = 0; x < 160; ++x)
      Ground.Picture().SetPixel(
          x, y, 0xFF000055u | (static_cast<TColor32>(x) << 16) | (static_cast<TColor32>(y) << 8));
  // The picture changed behind the control's back, so it is invalidated to repaint.
  Ground.Invalidate();
}

void TSkinForm::Place(ui::TControl& Control, std::int32_t X, std::int32_t Y, std::int32_t W,
                      std::int32_t H, ui::TWinControl* Parent) {
  // Without an explicit parent the control goes straight onto the form.
  Control.SetParent(Parent != nullptr ? Parent : &Form);
  Control.SetBounds(X, Y, W, H);
}

}  // namespace dorv::skin::testing

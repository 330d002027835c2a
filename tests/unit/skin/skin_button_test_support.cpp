/*
 * Builds the world the skin button tests share. LoadTestStrips writes four synthetic strips into a
 * skin stream and installs them as the built-in images. BlendRowPixel repeats the blend arithmetic
 * so that tests can compute the pixels they expect. Shown and Arrow take a frame's top-left pixel
 * through TPngPictures and predict its screen colour. TButtonWorld shows a form with one button
 * and runs the session to idle before it reads the screen. TextMarks scans a button's buffer for
 * the recording renderer's mark colour.
 */
#include "skin_button_test_support.h"

#include <algorithm>
#include <vector>

#include "skin/skin_res_dm.h"
#include "skin/skin_stream.h"

namespace dorv::skin::test {

using raster::TColor32;

void LoadTestStrips() {
  std::vector<TColor32> faces(96 * 20), arrows(60 * 32), uneven(100 * 10), half(96 * 20);
  // Column i % 96 divided by 24 picks one of four 24-pixel frames, so each frame is solid; column
  // 50, for example, gives 50 / 24 = 2, which is kFace[2].
  for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = kFace[(i % 96) / 24];
  // The same scheme with 15-pixel frames across the 60-pixel strip.
  for (std::size_t i = 0; i < arrows.size(); ++i) arrows[i] = kArrow[(i % 60) / 15];
  // Each opaque pixel carries its x in the red byte and its y in the green byte, with blue fixed
  // at 7; x stays below 100, so it fits in a byte.
  for (std::int32_t y = 0; y < 10; ++y)
    for (std::int32_t x = 0; x < 100; ++x)
      uneven[static_cast<std::size_t>(y * 100 + x)] =
          0xFF000000u | static_cast<TColor32>(x) << 16 | static_cast<TColor32>(y) << 8 | 7u;
  for (TColor32& p : half) p = 0x80FFFFFFu;
  const std::vector<TSkinStreamImage> images = {
      {L"faces", {}, raster::TDrawMode::dmBlend, "TNearestResampler", 96, 20, faces},
      {L"MlSkinDropdownMenu", {}, raster::TDrawMode::dmBlend, "TNearestResampler", 60, 32, arrows},
      {L"uneven", {}, raster::TDrawMode::dmOpaque, "TNearestResampler", 100, 10, uneven},
      {L"half", {}, raster::TDrawMode::dmBlend, "TNearestResampler", 96, 20, half},
  };
  LoadBuiltInImages(WriteSkinStream(images));
}

TColor32 BlendRowPixel(TColor32 F, TColor32 D) {
  const std::int32_t fa = static_cast<std::int32_t>(F >> 24);
  const auto channel = [](TColor32 c, int shift) {
    return static_cast<std::int32_t>((c >> shift) & 0xFFu);
  };
  TColor32 out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::int32_t d = channel(D, shift);
    // The foreground's share and the background's loss are rounded separately. For white at alpha
    // 128 over d = 0x20: (255*128+128)>>8 = 128 and (32*128+128)>>8 = 16, so c = 32 + 128 - 16 =
    // 144 = 0x90.
    const std::int32_t c = d + ((channel(F, shift) * fa + 128) >> 8) - ((d * fa + 128) >> 8);
    out |= static_cast<TColor32>(std::clamp(c, 0, 255)) << shift;
  }
  const std::int32_t da = channel(D, 24);
  // Alpha combines as da + fa - da*fa/256, rounded and clamped to 0..255.
  out |= static_cast<TColor32>(std::clamp(da + fa - ((da * fa + 128) >> 8), 0, 255)) << 24;
  return out;
}

TColor32 Shown(const wchar_t* Image, std::int32_t Count, std::int32_t Index, TColor32 Under) {
  TPngPictures pictures;
  pictures.SetImage(Image);
  pictures.SetCount(Count);
  const auto frame = pictures.ExtractFrame(Index);
  // The screen keeps no alpha, so the predicted pixel is forced opaque.
  return BlendRowPixel(frame->Pixel(0, 0), Under) | 0xFF000000u;
}

TColor32 Arrow(std::int32_t Index, TColor32 Under) {
  TPngPictures pictures;
  pictures.SetImage(L"MlSkinDropdownMenu");
  pictures.SetCount(4);
  const auto frame = pictures.ExtractFrame(Index);
  // The inner blend onto 0 models the frame being cut into a band of its own; the outer blend puts
  // that band over Under.
  return BlendRowPixel(BlendRowPixel(frame->Pixel(0, 0), 0), Under) | 0xFF000000u;
}

void UseFaces(TMlSkinButton& Button) {
  TPngPictures& pictures = Button.Pictures();
  pictures.SetImage(L"faces");
  pictures.SetCount(4);
  pictures.SetNormal(0);
  pictures.SetHot(1);
  pictures.SetPressed(2);
  pictures.SetDisable(3);
}

TButtonWorld::TButtonWorld() {
  Form.SetBounds(0, 0, 200, 100);
  Form.SetColor(kFormColor);
  Button.SetParent(&Form);
  Button.SetBounds(10, 10, 24, 20);
  Button.Font().SetColor(kCaptionColor);
  Button.HotFont().SetColor(kCaptionColor);
  UseFaces(Button);
  Button.OnClick = [this](ui::TControl&) { ++Clicks; };
  Form.Show();
  // Runs to idle so that the form has painted before any test reads the screen.
  Idle();
}

TColor32 TButtonWorld::At(const TMlSkinButton& Target, std::int32_t X, std::int32_t Y) {
  // Pending repaints must reach the screen before the pixel is read.
  Idle();
  const raster::TPoint p = Target.ClientToForm({X, Y});
  return Screen().Pixel(p.X, p.Y);
}

raster::TRect TextMarks(const TMlSkinButton& Button, raster::TColor Color) {
  // The mark colour depends only on the font colour, so the other font fields are left empty.
  const TColor32 mark = raster::TRecordingTextRenderer::MarkColor(raster::TFont{L"", 0, 0, Color});
  const raster::TBitmap32& buffer = Button.Buffer();
  raster::TRect marks{0, 0, 0, 0};
  bool any = false;
  for (std::int32_t y = 0; y < buffer.Height(); ++y) {
    for (std::int32_t x = 0; x < buffer.Width(); ++x) {
      if (buffer.Pixel(x, y) != mark) continue;
      // The first matching pixel seeds the rectangle; with no match the result stays {0, 0, 0, 0}.
      if (!any) {
        marks = {x, y, x + 1, y + 1};
        any = true;
      }
      marks.Left = std::min(marks.Left, x);
      marks.Top = std::min(marks.Top, y);
      marks.Right = std::max(marks.Right, x + 1);
      marks.Bottom = std::max(marks.Bottom, y + 1);
    }
  }
  return marks;
}

}  // namespace dorv::skin::test

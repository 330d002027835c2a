// The caption glow on the platform's bitmaps under Wine: the text mask from DrawTextW in a 24-bit
// DIB section, the blur and tint on rows padded to whole words, and the block copies there and
// back, against a model built from the same platform text and a direct (non-sliding) blur.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "raster/bitmap32.h"
#include "skin/glow_text.h"
#include "ui/win32/gdi_backend.h"
#include "ui/win32/gdi_text.h"

namespace dorv::skin {
namespace {

using raster::TColor32;
using raster::TRect;

class GlowTextGdi : public ::testing::Test {
 protected:
  void SetUp() override { ui::InstallGDIBackend(); }
  void TearDown() override {
    raster::SetBackendFactory(nullptr);
    raster::SetSysColorFunc(nullptr);
  }
};

// The mask as the platform draws it: white, the text in red with the canvas's font, then the
// three channels of each pixel in memory order (blue, green, red).
std::vector<std::vector<int>> PlatformMask(const raster::TFont& Font, const std::wstring& Text,
                                           std::int32_t W, std::int32_t H, std::uint32_t Flags) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), W, -H, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, section);
  PatBlt(dc, 0, 0, W, H, WHITENESS);
  raster::TFont red = Font;
  red.Color = 0x0000FF;
  {
    ui::TGdiTextRenderer text;
    text.Bind(dc);
    TRect place{0, 0, W, H};
    text.DrawText(red, Text, place, Flags);
    text.Bind(nullptr);
  }
  GdiFlush();
  const std::int32_t stride = (W * 3 + 3) & ~3;
  std::vector<std::vector<int>> mask(static_cast<std::size_t>(H * 3),
                                     std::vector<int>(static_cast<std::size_t>(W)));
  for (std::int32_t y = 0; y < H; ++y)
    for (std::int32_t x = 0; x < W; ++x)
      for (std::int32_t c = 0; c < 3; ++c)
        mask[static_cast<std::size_t>(y * 3 + c)][static_cast<std::size_t>(x)] =
            static_cast<const std::uint8_t*>(bits)[y * stride + x * 3 + c];
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(section);
  return mask;
}

// Each pixel the mean of its clamped neighbourhood, summed directly; two passes along rows, three
// along columns, then grey.
std::vector<int> BlurredMaskModel(std::vector<std::vector<int>> m, std::int32_t W, std::int32_t H) {
  const auto at = [](const std::vector<int>& line, std::int32_t i) {
    const std::int32_t n = static_cast<std::int32_t>(line.size());
    return line[static_cast<std::size_t>(i < 0 ? 0 : i >= n ? n - 1 : i)];
  };
  const auto pass = [&](std::vector<int>& line) {
    const std::vector<int> before = line;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(line.size()); ++i)
      line[static_cast<std::size_t>(i)] =
          (at(before, i - 1) + at(before, i) + at(before, i + 1)) / 3;
  };
  for (auto& row : m) {
    pass(row);
    pass(row);
  }
  for (std::int32_t x = 0; x < W; ++x) {
    for (std::int32_t c = 0; c < 3; ++c) {
      std::vector<int> column;
      for (std::int32_t y = 0; y < H; ++y)
        column.push_back(m[static_cast<std::size_t>(y * 3 + c)][static_cast<std::size_t>(x)]);
      for (int i = 0; i < 3; ++i) pass(column);
      for (std::int32_t y = 0; y < H; ++y)
        m[static_cast<std::size_t>(y * 3 + c)][static_cast<std::size_t>(x)] =
            column[static_cast<std::size_t>(y)];
    }
  }
  std::vector<int> grey;
  for (std::int32_t y = 0; y < H; ++y) {
    for (std::int32_t x = 0; x < W; ++x) {
      int sum = 0;
      for (std::int32_t c = 0; c < 3; ++c)
        sum += m[static_cast<std::size_t>(y * 3 + c)][static_cast<std::size_t>(x)];
      grey.push_back(sum / 3);
    }
  }
  return grey;
}

int Floor256(int v) {
  return v >= 0 ? v / 256 : -((-v + 255) / 256);
}

// A 37-pixel-wide rectangle (rows of 111 bytes padded to 112) inside a larger canvas; the glow
// must equal the model built from the platform's own mask, leave no alpha in the rectangle and
// touch nothing outside it.
TEST_F(GlowTextGdi, MatchesTheModelOnThePlatformsMask) {
  const TRect r{3, 2, 40, 22};
  const std::wstring text = L"Wg&x";
  const std::uint32_t flags = raster::kDtCenter | raster::kDtVCenter | raster::kDtSingleLine;
  for (const std::int32_t radius : {0, 2}) {
    raster::TBitmap32 canvas;
    canvas.SetSize(48, 26);
    ASSERT_NE(dynamic_cast<ui::TGDIBackend*>(&canvas.Backend()), nullptr);
    for (std::int32_t y = 0; y < 26; ++y)
      for (std::int32_t x = 0; x < 48; ++x)
        canvas.SetPixel(x, y,
                        0xFF000000u | static_cast<TColor32>(x * 5) << 16 |
                            static_cast<TColor32>(y * 9) << 8 | 0x60u);
    raster::TFont font;
    font.Height = 13;
    canvas.SetFont(font);
    raster::TBitmap32 before;
    before.Assign(&canvas);
    DrawGlowText(canvas, r, text, flags, 0xF0E0D0, radius);

    const std::vector<int> m = BlurredMaskModel(
        PlatformMask(font, text, r.Width(), r.Height(), flags), r.Width(), r.Height());
    int tinted = 0;
    for (std::int32_t y = 0; y < 26; ++y) {
      for (std::int32_t x = 0; x < 48; ++x) {
        const TColor32 was = before.Pixel(x, y);
        const TColor32 now = canvas.Pixel(x, y);
        if (x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom) {
          ASSERT_EQ(now, was) << x << "," << y;
          continue;
        }
        const int weight = m[static_cast<std::size_t>((y - r.Top) * r.Width() + (x - r.Left))];
        const int light[3] = {0xF0, 0xE0, 0xD0};  // blue, green, red of 0xF0E0D0
        TColor32 expected = 0;
        for (int c = 0; c < 3; ++c) {
          int v = static_cast<int>((was >> (8 * c)) & 0xFF);
          for (int pass = 0; pass < 2 * radius; ++pass)
            v = light[c] + Floor256((v - light[c]) * weight);
          expected |= static_cast<TColor32>(v) << (8 * c);
        }
        ASSERT_EQ(now, expected) << "radius " << radius << " at " << x << "," << y;
        tinted += now != (was & 0x00FFFFFFu);
      }
    }
    if (radius == 0) {
      EXPECT_EQ(tinted, 0);
    } else {
      EXPECT_GT(tinted, 20) << "the text pulls its surroundings toward the light";
    }
  }
}

// A canvas without a DIB section (the portable surface) gets the portable drawing.
TEST(GlowTextPortableSurface, FallsBackToTheRasterBitmaps) {
  raster::SetBackendFactory(nullptr);
  raster::TBitmap32 canvas;
  canvas.SetSize(16, 16);
  canvas.Clear(0xFF204080u);
  DrawGlowText(canvas, {0, 0, 16, 16}, L"W", 0, 0xFFFFFE, 2);
  // The recording renderer's cell of "W" is 6 x 11; right of it the portable tint.
  EXPECT_EQ(canvas.Pixel(6, 5), 0x00ADBAD0u);
  EXPECT_EQ(canvas.Pixel(12, 5), 0x00204080u);
}

}  // namespace
}  // namespace dorv::skin

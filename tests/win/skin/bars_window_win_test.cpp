// The progress bars and scroll bars in a real window under Wine with a display, on the built-in
// pictures: the form on the Win32 backend with GDI bitmaps, the pointer moved for real over a
// scroll bar's thumb, the window captured. The capture must show exactly what the form composed,
// each fill must end at the width of the extended arithmetic, and the hovered thumb must show its
// highlight picture. The capture is kept as bars_window_wine.png in the test's working folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "skin/skin_progress_bar.h"
#include "skin/skin_res_dm.h"
#include "skin/skin_scroll_bar.h"
#include "skin_win_fixtures.h"
#include "tests/unit/raster/png_writer.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/win32/gdi_backend.h"
#include "ui/win32/win32_backend.h"
#include "ui/win32/win32_window.h"

namespace dorv::skin::test {
namespace {

using raster::TColor32;

constexpr raster::TColor kBlue = 0x006B3A1F;
constexpr std::int32_t kWidth = 600, kHeight = 300;
constexpr std::int32_t kFormLeft = 60, kFormTop = 60;

void Pump(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < milliseconds) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

// The window's client area as the screen shows it, without alpha.
std::vector<TColor32> Capture(HWND window) {
  std::vector<TColor32> pixels(kWidth * kHeight);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, section);
  BitBlt(memory, 0, 0, kWidth, kHeight, screen, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* source = static_cast<const TColor32*>(bits);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = source[i] & 0x00FFFFFFu;
  SelectObject(memory, old);
  DeleteObject(section);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return pixels;
}

void SavePng(const std::vector<TColor32>& pixels, const std::string& name) {
  raster::testing::TPngPicture png;
  png.Width = kWidth;
  png.Height = kHeight;
  png.ColorType = 2;
  for (const TColor32 p : pixels)
    png.Rows.insert(png.Rows.end(),
                    {raster::RedComponent(p), raster::GreenComponent(p), raster::BlueComponent(p)});
  const auto bytes = raster::testing::EncodePng(png);
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

struct TStep {
  std::int32_t Max, Value, Width;
};

TEST(BarsWindowWin, CaptureShowsTheComposedBars) {
  // GDI bitmaps before the pictures are read: a platform copy (the track's stretch) needs a
  // device context on both sides.
  ui::InstallGDIBackend();
  {
    std::ifstream file(DORV_TEST_SKIN_STREAM, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(bytes.empty());
    LoadBuiltInImages(std::as_bytes(std::span(bytes)));
  }
  ui::TApplication app(std::make_unique<ui::TWin32Backend>());
  app.Initialize();
  ui::TForm form(app);
  form.SetBounds(kFormLeft, kFormTop, kWidth, kHeight);
  form.SetColor(kBlue);
  // The main window's bar (522 wide) at the widths a user meets, then one with a caption.
  const TStep steps[] = {{100, 0, 0},     {100, 1, 5}, {100, 2, 10}, {100, 50, 261},
                         {100, 100, 522}, {3, 1, 174}, {7, 3, 223},  {9, 7, 251}};
  std::vector<std::unique_ptr<TMlSkinProgressBar>> bars;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    auto bar = std::make_unique<TMlSkinProgressBar>();
    bar->SetParent(&form);
    bar->SetBounds(40, 8 + 22 * static_cast<std::int32_t>(i), steps[i].Max == 9 ? 324 : 522, 17);
    bar->SetMaxValue(steps[i].Max);
    bar->SetValue(steps[i].Value);
    bars.push_back(std::move(bar));
  }
  TMlSkinProgressBar captioned;
  captioned.SetParent(&form);
  captioned.SetBounds(40, 8 + 22 * 8, 522, 17);
  captioned.SetValue(42);
  captioned.Caption().SetText(L"42%");
  captioned.Caption().Font().SetColor(0xFFFFFF);
  // Two vertical scroll bars: one idle, one under the real pointer.
  TMlSkinScrollBar idle, hovered;
  for (TMlSkinScrollBar* scroll : {&idle, &hovered}) {
    scroll->SetParent(&form);
    scroll->SetKind(TScrollBarKind::sbVertical);
    scroll->SetRange(0, 299, 60, 151);
  }
  idle.SetBounds(40, 215, 10, 80);
  hovered.SetBounds(80, 215, 10, 80);
  form.Show();
  HWND window = static_cast<HWND>(static_cast<ui::TWin32Window&>(form.Native()).Handle());
  ASSERT_NE(window, nullptr);
  Pump(300);
  const raster::TRect thumb = hovered.Layout().Parts[0];
  SetCursorPos(kFormLeft + 80 + 5, kFormTop + 215 + (thumb.Top + thumb.Bottom) / 2);
  Pump(500);
  EXPECT_EQ(hovered.ActiveButton(), 0) << "the real pointer made the thumb hot";

  const std::vector<TColor32> shown = Capture(window);
  SavePng(shown, "bars_window_wine.png");
  const raster::TBitmap32& composed = form.Picture();
  ASSERT_EQ(composed.Width(), kWidth);
  std::int32_t differing = 0;
  for (std::int32_t y = 0; y < kHeight; ++y)
    for (std::int32_t x = 0; x < kWidth; ++x)
      if (shown[static_cast<std::size_t>(y * kWidth + x)] != (composed.Pixel(x, y) & 0xFFFFFFu))
        ++differing;
  EXPECT_EQ(differing, 0) << "the window shows what the form composed";

  // Each fill ends at its width: the next column shows the track as the empty bar does.
  const auto at = [&](std::int32_t x, std::int32_t y) {
    return shown[static_cast<std::size_t>(y * kWidth + x)];
  };
  const TColor32 ground = at(20, 8 + 8);
  EXPECT_EQ(ground, raster::Color32(kBlue) & 0xFFFFFFu);
  for (std::int32_t x : {40, 45, 300, 561}) EXPECT_NE(at(x, 8 + 8), ground) << "the track at " << x;
  for (std::size_t i = 1; i < std::size(steps); ++i) {
    const std::int32_t row = 8 + 22 * static_cast<std::int32_t>(i) + 8;
    const std::int32_t w = steps[i].Width;
    EXPECT_NE(at(40 + w - 1, row), at(40 + w - 1, 8 + 8)) << "fill's last column, bar " << i;
    if (i != 7 && w < 522) {
      EXPECT_EQ(at(40 + w, row), at(40 + w, 8 + 8)) << "track, bar " << i;
    }
  }
  // 7 of 9 on 324 columns: 251, where the integer quotient would give 252. The 324-wide track
  // differs from the 522-wide one; its own right end cap starts at 324 - 34.
  EXPECT_EQ(at(40 + 251, 8 + 7 * 22 + 8), at(40 + 260, 8 + 7 * 22 + 8));
  // The hovered thumb shows another picture than the idle one; the tracks are the same.
  const std::int32_t mid = 215 + (thumb.Top + thumb.Bottom) / 2;
  EXPECT_NE(at(85, mid), at(45, mid));
  EXPECT_EQ(at(85, 215 + thumb.Bottom + 2), at(45, 215 + thumb.Bottom + 2));
}

}  // namespace
}  // namespace dorv::skin::test

// The main window's buttons in a real window under Wine with a display: the form on the Win32
// backend with GDI bitmaps, the buttons on the built-in pictures in each state (the pointer moved
// for real for the hot one), captured from the window. The capture must show exactly what the
// form composed, and each face without a caption exactly its frame over the window's colour; real
// clicks click once, a double click too. The capture is kept as button_window_wine.png in the
// test's working folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "skin/skin_button.h"
#include "skin/skin_res_dm.h"
#include "skin_win_fixtures.h"
#include "tests/unit/raster/png_writer.h"
#include "tests/unit/skin/skin_button_test_support.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/win32/gdi_backend.h"
#include "ui/win32/win32_backend.h"
#include "ui/win32/win32_window.h"

namespace dorv::skin::test {
namespace {

using raster::TColor32;

constexpr raster::TColor kTeal = 0x009ABD3D;
constexpr std::int32_t kWidth = 600, kHeight = 300;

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

struct TPlaced {
  const wchar_t* Image;
  std::int32_t Left, Top, Width, Height, Hot;
  const wchar_t* Caption;
};

TEST(ButtonWindowWin, CaptureShowsTheComposedButtons) {
  {
    std::ifstream file(DORV_TEST_SKIN_STREAM, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(bytes.empty());
    LoadBuiltInImages(std::as_bytes(std::span(bytes)));
  }
  ui::InstallGDIBackend();
  ui::TApplication app(std::make_unique<ui::TWin32Backend>());
  app.Initialize();
  ui::TForm form(app);
  form.SetBounds(40, 40, kWidth, kHeight);
  form.SetColor(kTeal);
  // Close (hot, under the pointer), minimise (disabled), install (down), finish (normal).
  const TPlaced placed[] = {
      {L"关闭", 568, 8, 24, 20, 1, L""},
      {L"缩小", 542, 8, 24, 20, 2, L""},
      {L"btn", 212, 210, 166, 48, 1, L"立即安装(&I)"},
      {L"btn", 212, 120, 166, 48, 1, L"完成(&E)"},
  };
  std::vector<std::unique_ptr<TMlSkinButton>> buttons;
  for (const TPlaced& p : placed) {
    auto button = std::make_unique<TMlSkinButton>();
    button->SetParent(&form);
    button->SetBounds(p.Left, p.Top, p.Width, p.Height);
    button->SetCaption(p.Caption);
    button->Font().SetName(L"Tahoma");
    button->Font().SetHeight(15);
    button->Font().SetColor(0x008000);
    button->HotFont() = button->Font();
    button->Pictures().SetImage(p.Image);
    button->Pictures().SetCount(4);
    button->Pictures().SetHot(p.Hot);
    buttons.push_back(std::move(button));
  }
  buttons[1]->SetEnabled(false);
  buttons[2]->SetDown(true);
  form.Show();
  HWND window = static_cast<HWND>(static_cast<ui::TWin32Window&>(form.Native()).Handle());
  ASSERT_NE(window, nullptr);
  Pump(300);
  SetCursorPos(40 + 580, 40 + 18);
  Pump(500);
  EXPECT_TRUE(buttons[0]->IsHot()) << "the real pointer made the close button hot";

  const std::vector<TColor32> shown = Capture(window);
  SavePng(shown, "button_window_wine.png");
  const raster::TBitmap32& composed = form.Picture();
  ASSERT_EQ(composed.Width(), kWidth);
  std::int32_t differing = 0;
  for (std::int32_t y = 0; y < kHeight; ++y)
    for (std::int32_t x = 0; x < kWidth; ++x)
      if (shown[static_cast<std::size_t>(y * kWidth + x)] != (composed.Pixel(x, y) & 0xFFFFFFu))
        ++differing;
  EXPECT_EQ(differing, 0) << "the window shows what the form composed";

  // The faces without a caption: frames copied 1:1 over the teal.
  struct TFace {
    std::size_t Button;
    std::int32_t Frame;
  };
  for (const TFace f : {TFace{0, 1}, TFace{1, 3}}) {
    const TPlaced& p = placed[f.Button];
    const auto frame = buttons[f.Button]->Pictures().ExtractFrame(f.Frame);
    ASSERT_NE(frame, nullptr);
    for (std::int32_t y = 0; y < p.Height; ++y)
      for (std::int32_t x = 0; x < p.Width; ++x)
        ASSERT_EQ(shown[static_cast<std::size_t>((p.Top + y) * kWidth + p.Left + x)],
                  BlendRowPixel(frame->Pixel(x, y), raster::Color32(kTeal)) & 0xFFFFFFu)
            << f.Button << " at " << x << "," << y;
  }
  // Real clicks through the platform's input: one click, and a fast double click also one.
  int clicks = 0;
  buttons[3]->OnClick = [&](ui::TControl&) { ++clicks; };
  SetCursorPos(40 + 295, 40 + 144);
  Pump(200);
  const auto press = [](DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
  };
  press(MOUSEEVENTF_LEFTDOWN);
  press(MOUSEEVENTF_LEFTUP);
  Pump(300);
  EXPECT_EQ(clicks, 1);
  press(MOUSEEVENTF_LEFTDOWN);
  press(MOUSEEVENTF_LEFTUP);
  press(MOUSEEVENTF_LEFTDOWN);
  press(MOUSEEVENTF_LEFTUP);
  Pump(300);
  EXPECT_EQ(clicks, 2) << "the second press of a double click does not click";
  EXPECT_TRUE(buttons[3]->Focused());

  // The pressed face's corner, away from its caption: the pressed frame.
  const auto pressed = buttons[2]->Pictures().ExtractFrame(2);
  EXPECT_EQ(shown[static_cast<std::size_t>((210 + 3) * kWidth + 212 + 20)],
            BlendRowPixel(pressed->Pixel(20, 3), raster::Color32(kTeal)) & 0xFFFFFFu);
}

}  // namespace
}  // namespace dorv::skin::test

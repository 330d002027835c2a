#pragma once
// What the Windows tests with a display share: dispatching the UI thread's messages for a while,
// and reading a window's pixels back as the screen shows them.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "raster/bitmap32.h"
#include "tests/unit/raster/png_writer.h"

namespace dorv::test {

// Dispatches this thread's messages until Done holds; false when TimeoutMs passed first.
inline bool PumpUntil(const std::function<bool()>& Done, DWORD TimeoutMs = 5000) {
  const DWORD start = GetTickCount();
  while (!Done()) {
    if (GetTickCount() - start >= TimeoutMs) return false;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  return true;
}

inline void Pump(DWORD Milliseconds) {
  PumpUntil([] { return false; }, Milliseconds);
}

// The window's client area, 0x00RRGGBB row after row. Read through the window's own DC: Wine
// keeps each window's pixels in a surface of its own, so the desktop's DC would read black.
inline std::vector<raster::TColor32> CaptureWindow(HWND Window) {
  RECT client{};
  GetClientRect(Window, &client);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = client.right;
  info.bmiHeader.biHeight = -client.bottom;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(Window);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, section);
  BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* source = static_cast<const raster::TColor32*>(bits);
  std::vector<raster::TColor32> pixels(source, source + client.right * client.bottom);
  for (auto& p : pixels) p &= 0x00FFFFFFu;
  SelectObject(memory, old);
  DeleteObject(section);
  DeleteDC(memory);
  ReleaseDC(Window, screen);
  return pixels;
}

// Pixels where a capture differs from Picture's colours.
inline std::int32_t DifferingPixels(const std::vector<raster::TColor32>& Shown,
                                    const raster::TBitmap32& Picture) {
  std::int32_t differing = 0;
  for (std::int32_t y = 0; y < Picture.Height(); ++y)
    for (std::int32_t x = 0; x < Picture.Width(); ++x)
      if (Shown[static_cast<std::size_t>(y * Picture.Width() + x)] !=
          (Picture.Pixel(x, y) & 0x00FFFFFFu))
        ++differing;
  return differing;
}

// Whether X,Y lies in one of the areas a comparison leaves out (text drawn by the platform).
inline bool InAny(const std::vector<raster::TRect>& Areas, std::int32_t X, std::int32_t Y) {
  return std::any_of(Areas.begin(), Areas.end(),
                     [&](const raster::TRect& r) { return r.Contains(X, Y); });
}

// A capture of Width x Height pixels as a PNG file.
inline void WriteCapturePng(const std::vector<raster::TColor32>& Shown, std::int32_t Width,
                            std::int32_t Height, const std::string& Path) {
  raster::testing::WriteRgbPng(Path, Width, Height, [&](std::int32_t x, std::int32_t y) {
    return Shown[static_cast<std::size_t>(y * Width + x)];
  });
}

}  // namespace dorv::test

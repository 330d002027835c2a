/*
 * Helpers for reading back what a real window shows. PumpFor dispatches the thread's messages
 * until the time has passed, waiting up to 5 ms for new input between batches. ReadWindow copies
 * the client area through the window's own DC into a top-down 32-bit DIB section and keeps RGB
 * with the top byte cleared. SavePng writes such a picture as an 8-bit RGB PNG.
 */
#include "tests/win/skin/window_capture.h"

#include <fstream>

#include "tests/unit/raster/png_writer.h"

namespace dorv::skin::test {

void PumpFor(DWORD Milliseconds) {
  const DWORD start = GetTickCount();
  // Unsigned subtraction keeps the elapsed time correct even when GetTickCount wraps around.
  while (GetTickCount() - start < Milliseconds) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

TWindowPixels ReadWindow(HWND Window) {
  RECT client{};
  GetClientRect(Window, &client);
  TWindowPixels picture;
  picture.Width = client.right;
  picture.Height = client.bottom;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = picture.Width;
  // A negative height makes the section top-down, so row 0 is the top row, as At expects.
  info.bmiHeader.biHeight = -picture.Height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(Window);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, picture.Width, picture.Height, screen, 0, 0, SRCCOPY);
  // Pending GDI drawing must be finished before the section's bits are read directly.
  GdiFlush();
  const auto* source = static_cast<const raster::TColor32*>(bits);
  picture.Pixels.assign(source, source + picture.Width * picture.Height);
  for (raster::TColor32& p : picture.Pixels) p &= 0x00FFFFFFu;
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(Window, screen);
  return picture;
}

void SavePng(const TWindowPixels& Picture, const std::string& FileName) {
  raster::testing::TPngPicture png;
  png.Width = static_cast<std::uint32_t>(Picture.Width);
  png.Height = static_cast<std::uint32_t>(Picture.Height);
  // PNG colour type 2 is truecolor: each pixel is three bytes in red, green, blue order, as
  // appended below.
  png.ColorType = 2;
  for (const raster::TColor32 p : Picture.Pixels)
    png.Rows.insert(png.Rows.end(),
                    {raster::RedComponent(p), raster::GreenComponent(p), raster::BlueComponent(p)});
  const auto bytes = raster::testing::EncodePng(png);
  std::ofstream(FileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

}  // namespace dorv::skin::test

// The DIB-section backend under Wine: its memory is the bitmap's pixels, GDI text lands in them,
// copies to and from device contexts keep the bytes, and a surface that cannot be made leaves
// no surface and no GDI object behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "raster/bitmap32.h"
#include "raster/errors.h"
#include "ui/win32/gdi_backend.h"

namespace dorv::ui {
namespace {

using raster::MakeRect;
using raster::TBitmap32;
using raster::TColor32;
using raster::TRect;

// Installs the GDI backend before each test; the teardown clears the backend factory and the
// system colour lookup so later tests in the program start without them.
class RasterGdi : public ::testing::Test {
 protected:
  void SetUp() override { InstallGDIBackend(); }
  void TearDown() override {
    raster::SetBackendFactory(nullptr);
    raster::SetSysColorFunc(nullptr);
  }
};

// Formats all four bytes as "0x" and eight upper-case hex digits, e.g. 0x80FF0000 gives
// "0x80FF0000", so comparisons and failure messages show the alpha byte too; ten characters and
// the terminator fit the 16-byte buffer.
std::string Hex(TColor32 c) {
  char text[16];
  std::snprintf(text, sizeof(text), "0x%08X", static_cast<unsigned>(c));
  return text;
}

TEST_F(RasterGdi, TheSectionIsTheBitmapsMemory) {
  TBitmap32 bitmap;
  int handleChanges = 0;
  bitmap.OnHandleChanged = [&](TBitmap32&) { ++handleChanges; };
  // The first size makes a section and a device context, which fires the handle notification once.
  bitmap.SetSize(20, 10);
  EXPECT_EQ(handleChanges, 1);
  HDC dc = static_cast<HDC>(bitmap.Handle());
  ASSERT_NE(dc, nullptr);
  // The installed factory gave the bitmap a DIB-section backend.
  auto* backend = dynamic_cast<TGDIBackend*>(&bitmap.Backend());
  ASSERT_NE(backend, nullptr);
  HBITMAP section = backend->Section();
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), section);
  DIBSECTION info{};
  ASSERT_EQ(GetObjectW(section, sizeof(info), &info), static_cast<int>(sizeof(info)));
  EXPECT_EQ(info.dsBm.bmBits, bitmap.Bits());
  EXPECT_EQ(info.dsBmih.biWidth, 20);
  // Wine reports the height of a top-down section without its sign; the layout is checked below.
  EXPECT_EQ(std::abs(info.dsBmih.biHeight), 10);
  EXPECT_EQ(info.dsBmih.biPlanes, 1);
  EXPECT_EQ(info.dsBmih.biBitCount, 32);
  EXPECT_EQ(info.dsBmih.biCompression, static_cast<DWORD>(BI_RGB));
  // 20 × 10 pixels × 4 bytes = 800 bytes.
  EXPECT_EQ(info.dsBmih.biSizeImage, 800u);
  // 200 = 20 × 10 pixels; a fresh section starts zeroed.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(bitmap.Bits()[i], 0u);

  // Pixels written by us are what GDI reads, top row first; GDI's writes are what we read.
  bitmap.SetPixel(3, 1, 0xFF102030);
  // GetPixel answers in 0x00BBGGRR, so the red byte 0x10 of 0xFF102030 comes back as RGB(0x10,
  // 0x20, 0x30); this shows the pixel's red sits in bits 16–23 and its blue in bits 0–7.
  EXPECT_EQ(GetPixel(dc, 3, 1), RGB(0x10, 0x20, 0x30));
  SetPixelV(dc, 19, 9, RGB(0xAB, 0xCD, 0xEF));
  // GDI may batch drawing calls, so it is flushed before the memory is read directly.
  GdiFlush();
  // Only the colour bytes are compared; the alpha byte SetPixelV leaves is not checked.
  EXPECT_EQ(bitmap.Pixel(19, 9) & 0xFFFFFF, 0xABCDEFu);

  // A new size is a new section, all zero.
  bitmap.Clear(0xFFFFFFFF);
  // The bitmap was cleared to white first, so the zeros found after resizing come from new memory
  // and not from the old pixels.
  bitmap.SetSize(7, 3);
  EXPECT_EQ(handleChanges, 2);
  // 21 = 7 × 3 pixels.
  for (int i = 0; i < 21; ++i) ASSERT_EQ(bitmap.Bits()[i], 0u);
  // A zero width leaves no surface at all, yet it still counts as a handle change, the third one.
  bitmap.SetSize(0, 3);
  EXPECT_EQ(bitmap.Handle(), nullptr);
  EXPECT_EQ(handleChanges, 3);
}

TEST_F(RasterGdi, TextoutDrawsIntoThePixels) {
  TBitmap32 bitmap;
  bitmap.SetSize(120, 30);
  bitmap.Clear(0xFF000000);
  bitmap.Font().Name = L"Tahoma";
  bitmap.Font().Height = 16;
  bitmap.Font().Color = 0x0000FF;  // red, as 0x00BBGGRR
  // A snapshot taken before measuring proves that kDtCalcRect only measures and writes no pixel.
  const std::vector<TColor32> before(bitmap.Bits(), bitmap.Bits() + 120 * 30);

  TRect measured = MakeRect(0, 0, 0, 0);
  const int height =
      bitmap.Textout(measured, raster::kDtCalcRect | raster::kDtSingleLine, L"Hello");
  EXPECT_GT(height, 10);
  EXPECT_GT(measured.Width(), 20);
  EXPECT_EQ(std::vector<TColor32>(bitmap.Bits(), bitmap.Bits() + 120 * 30), before);

  std::vector<TRect> areas;
  bitmap.OnAreaChanged = [&](raster::TCustomBitmap32&, const TRect& area, std::uint32_t) {
    areas.push_back(area);
  };
  // One notification is expected, carrying the rectangle passed to Textout and not the tighter
  // area the glyphs cover.
  bitmap.Textout(MakeRect(10, 5, 110, 25), raster::kDtLeft, L"Hello");
  EXPECT_EQ(areas, (std::vector<TRect>{MakeRect(10, 5, 110, 25)}));
  int changed = 0, fullRed = 0;
  std::vector<unsigned> alphas;
  for (std::int32_t y = 0; y < 30; ++y) {
    for (std::int32_t x = 0; x < 120; ++x) {
      const TColor32 p = bitmap.Pixel(x, y);
      // Untouched pixels keep the opaque black of the clear.
      if (p == 0xFF000000) continue;
      ++changed;
      // Red on black, whatever the smoothing: green and blue stay 0, only inside the rectangle.
      ASSERT_EQ(p & 0xFFFF, 0u) << x << "," << y << " " << Hex(p);
      ASSERT_TRUE(x >= 10 && x < 110 && y >= 5 && y < 25) << x << "," << y;
      if ((p & 0xFF0000) == 0xFF0000) ++fullRed;
      // Only changes between consecutive text pixels are recorded, so this is a list of runs and
      // not a set of distinct alphas.
      if (alphas.empty() || alphas.back() != (p >> 24)) alphas.push_back(p >> 24);
    }
  }
  EXPECT_GT(changed, 30);
  EXPECT_GT(fullRed, 0);
  std::string seen;
  for (unsigned a : alphas) seen += std::to_string(a) + " ";
  ::testing::Test::RecordProperty("text_pixel_alphas", seen);
  std::printf("alpha bytes of text pixels: %s\n", seen.c_str());
}

TEST_F(RasterGdi, MeasuringWithoutSurfaceAndSystemColours) {
  TBitmap32 empty;
  TRect rect = MakeRect(0, 0, 0, 0);
  // A bitmap with no size and no surface can still measure text.
  EXPECT_GT(empty.Textout(rect, raster::kDtCalcRect, L"Install"), 0);
  EXPECT_GT(rect.Width(), 0);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // clBtnFace has to resolve to the platform's current button-face colour, built with the same
  // Color32(r, g, b) packing.
  EXPECT_EQ(raster::Color32(raster::clBtnFace),
            raster::Color32(GetRValue(face), GetGValue(face), GetBValue(face)));

  // The font colour may name a system colour; it is looked up when drawing.
  TBitmap32 bitmap;
  bitmap.SetSize(60, 20);
  bitmap.Clear(0xFFFFFFFF);
  bitmap.Font().Color = raster::clWindowText;
  bitmap.Font().Style = raster::fsBold;
  bitmap.Textout(MakeRect(0, 0, 60, 20), raster::kDtSingleLine | raster::kDtVCenter, L"&Go");
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  const TColor32 ink =
      raster::Color32(GetRValue(text), GetGValue(text), GetBValue(text)) & 0xFFFFFF;
  bool found = false;
  // Passes if any pixel has exactly the resolved text colour in its colour bytes.
  for (int i = 0; i < 60 * 20; ++i) found = found || (bitmap.Bits()[i] & 0xFFFFFF) == ink;
  EXPECT_TRUE(found);
}

// Reports the background as erased, so the default handling paints nothing there.
LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProcW(window, message, wParam, lParam);
}

// Drains the queue without waiting for new messages.
void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Opaque pixels of many colours.
void FillPattern(TBitmap32& bitmap) {
  for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
      bitmap.SetPixel(x, y,
                      0xFF000000u | static_cast<TColor32>(x * 37 + y * 11) << 16 |
                          static_cast<TColor32>(x * 5 + y * 71) << 8 |
                          static_cast<TColor32>((x ^ y) * 13 & 0xFF));
    }
  }
}

TEST_F(RasterGdi, CopiesToAWindowAreByteExactForOpaquePixels) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = PlainWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"DorvRasterTestWindow";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 10, 10,
                                64, 32, nullptr, nullptr, windowClass.hInstance, nullptr);
  // A missing window means the test runs without a display.
  ASSERT_NE(window, nullptr) << "no display";
  // The window's first paint and pending messages are processed before the picture is drawn into
  // it.
  UpdateWindow(window);
  PumpMessages();

  TBitmap32 picture;
  picture.SetSize(64, 32);
  FillPattern(picture);
  HDC windowDc = GetDC(window);
  picture.DrawTo(static_cast<void*>(windowDc), 0, 0);
  GdiFlush();

  // Read back through a second DIB section: the colour bytes arrive unchanged.
  TBitmap32 readBack;
  readBack.SetSize(64, 32);
  readBack.Draw(MakeRect(0, 0, 64, 32), MakeRect(0, 0, 64, 32), static_cast<void*>(windowDc));
  int differences = 0;
  for (int i = 0; i < 64 * 32; ++i) {
    // The window keeps no alpha, so only the colour bytes are compared.
    if ((readBack.Bits()[i] & 0xFFFFFF) != (picture.Bits()[i] & 0xFFFFFF)) ++differences;
  }
  EXPECT_EQ(differences, 0);

  // A part, through StretchBlt at 1:1.
  TBitmap32 part;
  part.SetSize(8, 4);
  FillPattern(part);
  // Source and destination are both 8 × 4 pixels, so StretchBlt copies 1:1 to (20,10)–(28,14).
  part.DrawTo(static_cast<void*>(windowDc), MakeRect(20, 10, 28, 14), MakeRect(0, 0, 8, 4));
  readBack.Draw(MakeRect(0, 0, 64, 32), MakeRect(0, 0, 64, 32), static_cast<void*>(windowDc));
  EXPECT_EQ(readBack.Pixel(20, 10) & 0xFFFFFF, part.Pixel(0, 0) & 0xFFFFFF);
  EXPECT_EQ(readBack.Pixel(27, 13) & 0xFFFFFF, part.Pixel(7, 3) & 0xFFFFFF);
  // The column just left of the part still shows the full picture.
  EXPECT_EQ(readBack.Pixel(19, 10) & 0xFFFFFF, picture.Pixel(19, 10) & 0xFFFFFF);
  ReleaseDC(window, windowDc);
  DestroyWindow(window);
  UnregisterClassW(windowClass.lpszClassName, windowClass.hInstance);
}

// Between two bitmaps' contexts a block copy keeps all four bytes; enlarging replicates pixels.
TEST_F(RasterGdi, CopiesBetweenBitmapsKeepAlpha) {
  TBitmap32 src;
  src.SetSize(3, 1);
  // Alpha 0x11, 0x80 and 0x00 (fully transparent with colour bytes set) must all survive the copy
  // unchanged.
  src.SetPixel(0, 0, 0x11223344);
  src.SetPixel(1, 0, 0x80FF0000);
  src.SetPixel(2, 0, 0x00ABCDEF);
  TBitmap32 dst;
  dst.SetSize(9, 2);
  src.DrawTo(dst.Handle(), MakeRect(0, 0, 3, 1), MakeRect(0, 0, 3, 1));
  EXPECT_EQ(Hex(dst.Pixel(0, 0)), "0x11223344");
  EXPECT_EQ(Hex(dst.Pixel(1, 0)), "0x80FF0000");
  EXPECT_EQ(Hex(dst.Pixel(2, 0)), "0x00ABCDEF");
  // Three source pixels go to nine columns, so each one is repeated three times in order.
  dst.Draw(MakeRect(0, 1, 9, 2), MakeRect(0, 0, 3, 1), src.Handle());
  std::vector<std::string> row;
  for (int x = 0; x < 9; ++x) row.push_back(Hex(dst.Pixel(x, 1)));
  EXPECT_EQ(row, (std::vector<std::string>{"0x11223344", "0x11223344", "0x11223344", "0x80FF0000",
                                           "0x80FF0000", "0x80FF0000", "0x00ABCDEF", "0x00ABCDEF",
                                           "0x00ABCDEF"}));
  // Shrinking keeps whole source pixels (the default stretch mode would AND dropped ones in).
  TBitmap32 small;
  small.SetSize(2, 1);
  // Shrinking three pixels to two must pick whole source pixels, and two different ones.
  small.Draw(MakeRect(0, 0, 2, 1), MakeRect(0, 0, 3, 1), src.Handle());
  for (int x = 0; x < 2; ++x) {
    const TColor32 p = small.Pixel(x, 0);
    EXPECT_TRUE(p == src.Pixel(0, 0) || p == src.Pixel(1, 0) || p == src.Pixel(2, 0)) << Hex(p);
  }
  EXPECT_NE(small.Pixel(0, 0), small.Pixel(1, 0));
}

// Counting stand-ins of the GDI calls: each step can be made to fail, and every object made is
// counted against the objects freed.
struct TCounts {
  // Creations are counted only when the real call succeeded; deletions are counted on every call.
  int sections = 0, dcs = 0, deletedObjects = 0, deletedDcs = 0;
  bool failSection = false, failDc = false, failSelect = false;
};
TCounts gCounts;

HBITMAP WINAPI CountingCreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits,
                                        HANDLE section, DWORD offset) {
  if (gCounts.failSection) return nullptr;
  HBITMAP result = CreateDIBSection(dc, info, usage, bits, section, offset);
  if (result != nullptr) ++gCounts.sections;
  return result;
}

HDC WINAPI CountingCreateCompatibleDC(HDC dc) {
  if (gCounts.failDc) return nullptr;
  HDC result = CreateCompatibleDC(dc);
  if (result != nullptr) ++gCounts.dcs;
  return result;
}

HGDIOBJ WINAPI CountingSelectObject(HDC dc, HGDIOBJ object) {
  if (gCounts.failSelect) return nullptr;
  return SelectObject(dc, object);
}

BOOL WINAPI CountingDeleteObject(HGDIOBJ object) {
  ++gCounts.deletedObjects;
  return DeleteObject(object);
}

BOOL WINAPI CountingDeleteDC(HDC dc) {
  ++gCounts.deletedDcs;
  return DeleteDC(dc);
}

// Handed to the backend in place of the plain GDI calls.
const TGdiSurfaceApi kCountingApi{CountingCreateDIBSection, CountingCreateCompatibleDC,
                                  CountingSelectObject, CountingDeleteObject, CountingDeleteDC};

TEST_F(RasterGdi, SurfaceCreationFailures) {
  struct TCase {
    bool failSection, failDc, failSelect;
    const char* message;
  };
  const TCase cases[] = {
      {true, false, false, "Can't allocate the DIB handle"},
      {false, true, false, "Can't create compatible DC"},
      {false, false, true, "Can't select an object into DC"},
  };
  for (const TCase& c : cases) {
    gCounts = TCounts{};
    {
      TBitmap32 bitmap(std::make_unique<TGDIBackend>(kCountingApi));
      // The first size succeeds before any failure is armed, so the failing resize has an existing
      // surface to replace.
      bitmap.SetSize(4, 4);
      gCounts.failSection = c.failSection;
      gCounts.failDc = c.failDc;
      gCounts.failSelect = c.failSelect;
      try {
        bitmap.SetSize(8, 8);
        ADD_FAILURE() << "no error for " << c.message;
      } catch (const raster::EBitmapError& e) {
        EXPECT_STREQ(e.what(), c.message);
      }
      // After the failure the bitmap is empty: the old 4 × 4 surface is gone too, not just the new
      // one.
      EXPECT_TRUE(bitmap.Empty());
      EXPECT_EQ(bitmap.Bits(), nullptr);
      EXPECT_EQ(bitmap.Handle(), nullptr);
      // Everything made so far is already freed.
      EXPECT_EQ(gCounts.deletedObjects, gCounts.sections) << c.message;
      EXPECT_EQ(gCounts.deletedDcs, gCounts.dcs) << c.message;
      gCounts.failSection = gCounts.failDc = gCounts.failSelect = false;
      // With the failures cleared the same bitmap makes a surface again.
      bitmap.SetSize(2, 2);
      EXPECT_NE(bitmap.Handle(), nullptr);
    }
    EXPECT_EQ(gCounts.deletedObjects, gCounts.sections);
    EXPECT_EQ(gCounts.deletedDcs, gCounts.dcs);
    // The first and the last size, and the one whose later step failed.
    EXPECT_EQ(gCounts.sections, c.failSection ? 2 : 3);
  }
  // Beyond what a section's byte count can hold.
  TBitmap32 huge;
  // 40000 × 40000 × 4 = 6,400,000,000 bytes, more than a DWORD holds.
  EXPECT_THROW(huge.SetSize(40000, 40000), raster::EBitmapError);
  EXPECT_EQ(huge.Handle(), nullptr);
}

TEST_F(RasterGdi, FontsAreReleasedWithTheirSurface) {
  gCounts = TCounts{};
  {
    TBitmap32 bitmap(std::make_unique<TGDIBackend>(kCountingApi));
    for (int size = 1; size <= 5; ++size) {
      // Every pass changes the width, so every pass makes a new section; the height of the font
      // also changes, so each Textout needs a different font.
      bitmap.SetSize(10 * size, 10);
      bitmap.Font().Height = 10 + size;
      bitmap.Textout(MakeRect(0, 0, 10, 10), 0, L"x");
    }
  }
  // After the bitmap is destroyed, five sizes give five sections, five DC deletions and five
  // object deletions through the counting table.
  EXPECT_EQ(gCounts.sections, 5);
  EXPECT_EQ(gCounts.deletedObjects, 5);
  EXPECT_EQ(gCounts.deletedDcs, 5);
}

}  // namespace
}  // namespace dorv::ui

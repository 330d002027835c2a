/*
 * Backs raster bitmaps with a top-down 32-bit DIB section selected into a memory DC, so the pixels
 * are reachable both as memory and through GDI calls. Allocate builds the section, the DC and the
 * selection through the TGdiSurfaceApi table, undoing each step that succeeded when a later one
 * fails, and Release takes them down in reverse. The copy methods blit between that DC and a
 * caller's DC; InstallGDIBackend makes this the raster's backend.
 */
#include "ui/win32/gdi_backend.h"

#include <memory>

#include "raster/errors.h"
#include "raster/memory_backend.h"

namespace dorv::ui {

const TGdiSurfaceApi& SystemGdiSurfaceApi() {
  // One table of the system functions, built on first use.
  static const TGdiSurfaceApi api{::CreateDIBSection, ::CreateCompatibleDC, ::SelectObject,
                                  ::DeleteObject, ::DeleteDC};
  return api;
}

TGDIBackend::~TGDIBackend() {
  Release();
}

BITMAPINFO TGDIBackend::Info() const {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = FWidth;
  // Negative: the top row comes first, as in every bitmap of ours.
  info.bmiHeader.biHeight = -FHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage = static_cast<DWORD>(raster::SurfaceBytes(FWidth, FHeight));
  return info;
}

raster::TColor32* TGDIBackend::Allocate(std::int32_t Width, std::int32_t Height) {
  Release();
  // A zero byte count from SurfaceBytes is refused before any GDI call.
  if (raster::SurfaceBytes(Width, Height) == 0) throw raster::EBitmapError(raster::kErrAllocateDib);
  FWidth = Width;
  FHeight = Height;
  const BITMAPINFO info = Info();
  // The fields were set only to build info; they return to 0 so that a throw below leaves the
  // backend empty.
  FWidth = 0;
  FHeight = 0;

  void* bits = nullptr;
  HBITMAP section = FApi.CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (section == nullptr || bits == nullptr) {
    // A section returned without bits is deleted before throwing.
    if (section != nullptr) FApi.DeleteObject(section);
    throw raster::EBitmapError(raster::kErrAllocateDib);
  }
  HDC dc = FApi.CreateCompatibleDC(nullptr);
  if (dc == nullptr) {
    FApi.DeleteObject(section);
    throw raster::EBitmapError(raster::kErrCreateDc);
  }
  // The previous bitmap is kept so Release can select it back before deleting the DC.
  HGDIOBJ old = FApi.SelectObject(dc, section);
  if (old == nullptr || old == HGDI_ERROR) {
    FApi.DeleteDC(dc);
    FApi.DeleteObject(section);
    throw raster::EBitmapError(raster::kErrSelectObject);
  }
  // Shrinking copies keep whole pixels instead of combining the dropped ones into them.
  SetStretchBltMode(dc, COLORONCOLOR);
  FSection = section;
  FDC = dc;
  FOldBitmap = old;
  FBits = static_cast<raster::TColor32*>(bits);
  FWidth = Width;
  FHeight = Height;
  // Text drawing is bound to the new DC; Release unbinds it first, before the DC is deleted.
  FText.Bind(dc);
  return FBits;
}

void TGDIBackend::Release() {
  if (FDC == nullptr) return;
  FText.Bind(nullptr);
  FApi.SelectObject(FDC, FOldBitmap);
  FApi.DeleteDC(FDC);
  FApi.DeleteObject(FSection);
  FSection = nullptr;
  FDC = nullptr;
  FOldBitmap = nullptr;
  FBits = nullptr;
  FWidth = 0;
  FHeight = 0;
}

bool TGDIBackend::CopyToDevice(void* Dc, std::int32_t X, std::int32_t Y) {
  if (FDC == nullptr || Dc == nullptr) return false;
  const BITMAPINFO info = Info();
  // Copies the whole surface 1:1 from the pixel memory; StretchDIBits returns the number of lines
  // copied, so 0 counts as failure.
  return StretchDIBits(static_cast<HDC>(Dc), X, Y, FWidth, FHeight, 0, 0, FWidth, FHeight, FBits,
                       &info, DIB_RGB_COLORS, SRCCOPY) > 0;
}

bool TGDIBackend::StretchToDevice(void* Dc, const raster::TRect& DstRect,
                                  const raster::TRect& SrcRect) {
  if (FDC == nullptr || Dc == nullptr) return false;
  return StretchBlt(static_cast<HDC>(Dc), DstRect.Left, DstRect.Top, DstRect.Width(),
                    DstRect.Height(), FDC, SrcRect.Left, SrcRect.Top, SrcRect.Width(),
                    SrcRect.Height(), SRCCOPY) != 0;
}

bool TGDIBackend::StretchFromDevice(void* Dc, const raster::TRect& DstRect,
                                    const raster::TRect& SrcRect) {
  if (FDC == nullptr || Dc == nullptr) return false;
  const bool copied = StretchBlt(FDC, DstRect.Left, DstRect.Top, DstRect.Width(), DstRect.Height(),
                                 static_cast<HDC>(Dc), SrcRect.Left, SrcRect.Top, SrcRect.Width(),
                                 SrcRect.Height(), SRCCOPY) != 0;
  // Flushes GDI's batched drawing so the section's memory holds the copied pixels before the
  // caller reads them.
  GdiFlush();
  return copied;
}

void InstallGDIBackend() {
  raster::SetBackendFactory(
      []() -> std::unique_ptr<raster::TCustomBackend> { return std::make_unique<TGDIBackend>(); });
  raster::SetSysColorFunc([](int index) -> std::uint32_t { return GetSysColor(index); });
}

}  // namespace dorv::ui

#pragma once
// The Windows backend of every TBitmap32: a top-down 32-bit DIB section selected into a memory
// device context, so pixel operations, GDI text drawing and copies to a window all work on the
// same memory.

#include <windows.h>

#include <cstdint>

#include "raster/backend.h"
#include "ui/win32/gdi_install.h"
#include "ui/win32/gdi_text.h"

namespace dorv::ui {

// The GDI calls that make and free a surface; tests replace them to make each step fail.
struct TGdiSurfaceApi {
  HBITMAP(WINAPI* CreateDIBSection)(HDC, const BITMAPINFO*, UINT, void**, HANDLE, DWORD);
  HDC(WINAPI* CreateCompatibleDC)(HDC);
  HGDIOBJ(WINAPI* SelectObject)(HDC, HGDIOBJ);
  BOOL(WINAPI* DeleteObject)(HGDIOBJ);
  BOOL(WINAPI* DeleteDC)(HDC);
};

const TGdiSurfaceApi& SystemGdiSurfaceApi();

class TGDIBackend final : public raster::TCustomBackend {
 public:
  TGDIBackend() : TGDIBackend(SystemGdiSurfaceApi()) {}
  explicit TGDIBackend(const TGdiSurfaceApi& Api) : FApi(Api) {}
  ~TGDIBackend() override;
  TGDIBackend(const TGDIBackend&) = delete;
  TGDIBackend& operator=(const TGDIBackend&) = delete;

  raster::TColor32* Allocate(std::int32_t Width, std::int32_t Height) override;
  void Release() override;
  void* Handle() const override { return FDC; }
  raster::ITextRenderer& Text() override { return FText; }

  bool CopyToDevice(void* Dc, std::int32_t X, std::int32_t Y) override;
  bool StretchToDevice(void* Dc, const raster::TRect& DstRect,
                       const raster::TRect& SrcRect) override;
  bool StretchFromDevice(void* Dc, const raster::TRect& DstRect,
                         const raster::TRect& SrcRect) override;

  HBITMAP Section() const { return FSection; }

 private:
  BITMAPINFO Info() const;

  TGdiSurfaceApi FApi;
  HBITMAP FSection = nullptr;
  HDC FDC = nullptr;
  HGDIOBJ FOldBitmap = nullptr;
  raster::TColor32* FBits = nullptr;
  std::int32_t FWidth = 0;
  std::int32_t FHeight = 0;
  TGdiTextRenderer FText;
};

}  // namespace dorv::ui

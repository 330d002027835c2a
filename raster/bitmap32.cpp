/*
 * Manages the bitmap's surface, its drawing properties and its change reports. The pixels live in
 * the backend: SetSize releases the surface, asks Allocate for a new one and keeps the returned
 * pointer in FBits, and the destructor releases it. Each property setter calls Changed only when
 * the value actually differs. Changed reports to OnAreaChanged only while UpdateCount is 0, so
 * Assign wraps its work in BeginUpdate/EndUpdate and reports once at the end. TBitmap32 passes
 * text and device-context copies to its backend and relays surface swaps through OnHandleChanged.
 */
#include "raster/bitmap32.h"

#include <algorithm>
#include <cstring>

#include "raster/errors.h"
#include "raster/memory_backend.h"

namespace dorv::raster {

TCustomBitmap32::TCustomBitmap32() : TCustomBitmap32(std::make_unique<TMemoryBackend>()) {}

TCustomBitmap32::TCustomBitmap32(std::unique_ptr<TCustomBackend> Backend)
    : FBackend(std::move(Backend)), FResampler(std::make_unique<TNearestResampler>()) {}

TCustomBitmap32::~TCustomBitmap32() {
  FBackend->Release();
}

bool TCustomBitmap32::SetSize(std::int32_t NewWidth, std::int32_t NewHeight) {
  NewWidth = std::max(NewWidth, 0);
  NewHeight = std::max(NewHeight, 0);
  // An unchanged size keeps the surface and its pixels and reports nothing. For example,
  // SetSize(-5, 3) on a 0 x 3 bitmap becomes 0 x 3 and returns false.
  if (NewWidth == FWidth && NewHeight == FHeight) return false;
  // The bitmap is reset to an empty 0 x 0 state before allocating, so a failing Allocate leaves no
  // stale FBits or size behind.
  FBackend->Release();
  FBits = nullptr;
  FWidth = 0;
  FHeight = 0;
  FClipRect = TRect{};
  FClipping = false;
  if (NewWidth > 0 && NewHeight > 0) {
    try {
      FBits = FBackend->Allocate(NewWidth, NewHeight);
    } catch (...) {
      // The old surface is already gone, so surface listeners still hear of the change before the
      // error goes on; the bitmap stays 0 x 0.
      SurfaceChanged();
      throw;
    }
  }
  // A size such as 7 x 0 is stored as given, with no surface, so Empty() is true and FBits stays
  // nullptr.
  FWidth = NewWidth;
  FHeight = NewHeight;
  // The clip is reset to the whole bitmap, which leaves FClipping false.
  FClipRect = BoundsRect();
  SurfaceChanged();
  Changed();
  Resized();
  return true;
}

TColor32 TCustomBitmap32::Pixel(std::int32_t X, std::int32_t Y) const {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return 0;
  return ScanLine(Y)[X];
}

void TCustomBitmap32::SetPixel(std::int32_t X, std::int32_t Y, TColor32 Value) {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return;
  ScanLine(Y)[X] = Value;
}

void TCustomBitmap32::SetClipRect(const TRect& Value) {
  // Clipping is flagged only when the intersection is smaller than the bounds. On a 10 x 10
  // bitmap, {-5, -5, 20, 20} becomes {0, 0, 10, 10} and leaves Clipping false.
  FClipRect = IntersectRect(Value, BoundsRect());
  FClipping = FClipRect != BoundsRect();
}

void TCustomBitmap32::SetDrawMode(TDrawMode Value) {
  if (FDrawMode == Value) return;
  FDrawMode = Value;
  Changed();
}

void TCustomBitmap32::SetCombineMode(TCombineMode Value) {
  if (FCombineMode == Value) return;
  FCombineMode = Value;
  Changed();
}

void TCustomBitmap32::SetWrapMode(TWrapMode Value) {
  if (FWrapMode == Value) return;
  FWrapMode = Value;
  Changed();
}

void TCustomBitmap32::SetMasterAlpha(std::uint32_t Value) {
  if (FMasterAlpha == Value) return;
  FMasterAlpha = Value;
  Changed();
}

void TCustomBitmap32::SetOuterColor(TColor32 Value) {
  if (FOuterColor == Value) return;
  FOuterColor = Value;
  Changed();
}

bool TCustomBitmap32::SetResamplerClassName(const std::string& Value) {
  // A matching name returns true without creating a new resampler, so the current resampler keeps
  // its settings.
  if (FResampler->ClassName() == Value) return true;
  std::unique_ptr<TCustomResampler> resampler = CreateResampler(Value);
  if (!resampler) return false;
  FResampler = std::move(resampler);
  Changed();
  return true;
}

void TCustomBitmap32::Changed() {
  // The whole bounds are reported as a rectangle before the base notification runs.
  if (UpdateCount() == 0 && OnAreaChanged) OnAreaChanged(*this, BoundsRect(), kAreaInfoRect);
  TCustomMap::Changed();
}

void TCustomBitmap32::Changed(const TRect& Area, std::uint32_t Info) {
  if (UpdateCount() == 0 && OnAreaChanged) OnAreaChanged(*this, Area, Info);
}

void TCustomBitmap32::CopyPropertiesTo(TCustomBitmap32& Dst) const {
  Dst.SetDrawMode(FDrawMode);
  Dst.SetCombineMode(FCombineMode);
  Dst.SetWrapMode(FWrapMode);
  Dst.SetMasterAlpha(FMasterAlpha);
  Dst.SetOuterColor(FOuterColor);
  // The class is matched by name first, so AssignTo gets a resampler of the source's class
  // whenever that name is registered; an unregistered name leaves Dst's resampler as it was.
  Dst.SetResamplerClassName(FResampler->ClassName());
  FResampler->AssignTo(*Dst.FResampler);
}

void TCustomBitmap32::Assign(const TCustomBitmap32* Source) {
  // Assigning a bitmap to itself does nothing.
  if (Source == this) return;
  BeginUpdate();
  try {
    if (Source == nullptr) {
      SetSize(0, 0);
    } else {
      // New pixels are zeroed only when the size changes, but the copy below overwrites every
      // pixel either way, so no old content survives.
      SetSize(Source->Width(), Source->Height());
      if (!Empty()) {
        std::memcpy(FBits, Source->Bits(),
                    static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight) *
                        sizeof(TColor32));
      }
      // Inside the update, the setters' Changed calls report nothing to OnAreaChanged.
      Source->CopyPropertiesTo(*this);
    }
  } catch (...) {
    // The update is closed on failure too, so BeginUpdate and EndUpdate stay balanced.
    EndUpdate();
    throw;
  }
  EndUpdate();
  // One whole-bitmap report after the update closes stands in for the reports that were held back
  // inside it.
  Changed();
}

void TCustomBitmap32::Clear(TColor32 FillColor) {
  if (Empty()) return;
  // The product is computed in ptrdiff_t so that Width times Height cannot overflow int.
  std::fill(FBits, FBits + static_cast<std::ptrdiff_t>(FWidth) * FHeight, FillColor);
  Changed();
}

void TCustomBitmap32::ResetAlpha() {
  if (Empty()) return;
  TColor32* end = FBits + static_cast<std::ptrdiff_t>(FWidth) * FHeight;
  // Sets each alpha byte to 255 and keeps the three colour channels.
  for (TColor32* p = FBits; p != end; ++p) *p |= 0xFF000000u;
  Changed();
}

TCombineInfo TCustomBitmap32::CombineInfo() const {
  // This holds the address of this bitmap's own OnPixelCombine, so the returned info must not
  // outlive the bitmap.
  return TCombineInfo{FDrawMode, FMasterAlpha, FOuterColor, &OnPixelCombine};
}

TBitmap32::TBitmap32() : TCustomBitmap32(CreateBackend()) {}

TBitmap32::TBitmap32(std::unique_ptr<TCustomBackend> Backend)
    : TCustomBitmap32(std::move(Backend)) {}

void* TBitmap32::Handle() const {
  return Backend().Handle();
}

std::int32_t TBitmap32::Textout(TRect& DstRect, std::uint32_t Flags, const std::wstring& Text) {
  // DrawText may rewrite DstRect (for example with kDtCalcRect), and Changed reports the rewritten
  // rectangle.
  const std::int32_t height = Backend().Text().DrawText(FFont, Text, DstRect, Flags);
  Changed(DstRect);
  return height;
}

std::int32_t TBitmap32::Textout(const TRect& DstRect, std::uint32_t Flags,
                                const std::wstring& Text) {
  // The const overload works on a copy, so the caller never sees the measured rectangle.
  TRect rect = DstRect;
  return Textout(rect, Flags, Text);
}

void TBitmap32::DrawTo(void* HDst, std::int32_t DstX, std::int32_t DstY) const {
  if (Empty() || HDst == nullptr) return;
  Backend().CopyToDevice(HDst, DstX, DstY);
}

void TBitmap32::DrawTo(void* HDst, const TRect& DstRect, const TRect& SrcRect) const {
  if (Empty() || HDst == nullptr) return;
  Backend().StretchToDevice(HDst, DstRect, SrcRect);
}

void TBitmap32::Draw(const TRect& DstRect, const TRect& SrcRect, void* HSrc) {
  if (Empty() || HSrc == nullptr) return;
  // A change is reported only when the backend actually copied something.
  if (Backend().StretchFromDevice(HSrc, DstRect, SrcRect)) Changed(DstRect);
}

void TBitmap32::CopyPropertiesTo(TCustomBitmap32& Dst) const {
  TCustomBitmap32::CopyPropertiesTo(Dst);
  // The font is copied only when Dst is itself a TBitmap32; a plain TCustomBitmap32 gets only the
  // base properties.
  if (auto* bitmap = dynamic_cast<TBitmap32*>(&Dst)) bitmap->SetFont(FFont);
}

void TBitmap32::SurfaceChanged() {
  // SetSize calls this on every surface release or creation, including the one after a failed
  // allocation.
  if (OnHandleChanged) OnHandleChanged(*this);
}

}  // namespace dorv::raster

#pragma once
// The 32-bit bitmap surface: TCustomBitmap32 with its pixels, drawing properties, transfers, fills
// and lines; TBitmap32 adds the font, text output and copies to and from device contexts.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "raster/backend.h"
#include "raster/color32.h"
#include "raster/draw_mode.h"
#include "raster/geometry.h"
#include "raster/resampler.h"
#include "raster/text.h"
#include "raster/thread_persistent.h"

namespace dorv::raster {

// The Info of an area change: a rectangle, or a line whose width is in the low bits.
constexpr std::uint32_t kAreaInfoRect = 0x80000000u;
constexpr std::uint32_t kAreaInfoLine = 0x40000000u;

class TCustomBitmap32 : public TCustomMap {
 public:
  TCustomBitmap32();
  explicit TCustomBitmap32(std::unique_ptr<TCustomBackend> Backend);
  ~TCustomBitmap32() override;

  // Negative sizes count as 0. A new size releases the surface and makes a new one with all
  // pixels 0; the old content is not kept. Returns whether the size changed.
  bool SetSize(std::int32_t NewWidth, std::int32_t NewHeight) override;
  bool Empty() const { return FWidth == 0 || FHeight == 0; }

  TColor32* Bits() { return FBits; }
  const TColor32* Bits() const { return FBits; }
  TColor32* ScanLine(std::int32_t Y) { return FBits + static_cast<std::ptrdiff_t>(Y) * FWidth; }
  const TColor32* ScanLine(std::int32_t Y) const {
    return FBits + static_cast<std::ptrdiff_t>(Y) * FWidth;
  }
  // Checked access: reads outside give 0, writes outside do nothing.
  TColor32 Pixel(std::int32_t X, std::int32_t Y) const;
  void SetPixel(std::int32_t X, std::int32_t Y, TColor32 Value);

  TRect BoundsRect() const { return {0, 0, FWidth, FHeight}; }
  const TRect& ClipRect() const { return FClipRect; }
  // Kept inside the bounds; every size change resets it to the bounds.
  void SetClipRect(const TRect& Value);
  bool Clipping() const { return FClipping; }

  TDrawMode DrawMode() const { return FDrawMode; }
  void SetDrawMode(TDrawMode Value);
  TCombineMode CombineMode() const { return FCombineMode; }
  void SetCombineMode(TCombineMode Value);
  TWrapMode WrapMode() const { return FWrapMode; }
  void SetWrapMode(TWrapMode Value);
  std::uint32_t MasterAlpha() const { return FMasterAlpha; }
  void SetMasterAlpha(std::uint32_t Value);
  TColor32 OuterColor() const { return FOuterColor; }
  void SetOuterColor(TColor32 Value);

  const TCustomResampler& Resampler() const { return *FResampler; }
  std::string ResamplerClassName() const { return FResampler->ClassName(); }
  // The current class name keeps the resampler; another registered name replaces it with a new
  // one. Returns false for a name that is not registered.
  bool SetResamplerClassName(const std::string& Value);

  TPixelCombineEvent OnPixelCombine;
  std::function<void(TCustomBitmap32& Sender, const TRect& Area, std::uint32_t Info)> OnAreaChanged;

  // Reports the whole bitmap to OnAreaChanged, then fires OnChange (while no update is open).
  void Changed() override;
  // Reports Area to OnAreaChanged while no update is open.
  void Changed(const TRect& Area, std::uint32_t Info = kAreaInfoRect);

  // DrawMode, CombineMode, WrapMode, MasterAlpha, OuterColor, then the resampler by class name
  // and its settings.
  virtual void CopyPropertiesTo(TCustomBitmap32& Dst) const;
  // nullptr makes the bitmap 0 x 0; a bitmap gives its size, pixels and properties.
  void Assign(const TCustomBitmap32* Source);

  void Clear() { Clear(0xFF000000u); }
  void Clear(TColor32 FillColor);
  void ResetAlpha();

  // Transfers; a nil source does nothing.
  void Draw(std::int32_t DstX, std::int32_t DstY, const TCustomBitmap32* Src);
  void Draw(const TRect& DstRect, const TRect& SrcRect, const TCustomBitmap32* Src);
  // A nil destination raises "Destination bitmap is nil".
  void DrawTo(TCustomBitmap32* Dst, std::int32_t DstX, std::int32_t DstY) const;
  void DrawTo(TCustomBitmap32* Dst, std::int32_t DstX, std::int32_t DstY,
              const TRect& SrcRect) const;
  void DrawTo(TCustomBitmap32* Dst, const TRect& DstRect) const;
  void DrawTo(TCustomBitmap32* Dst, const TRect& DstRect, const TRect& SrcRect) const;
  TCombineInfo CombineInfo() const;

  // [X1, X2) x [Y1, Y2). The unclipped forms still stay inside the bitmap.
  void FillRect(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, TColor32 Value);
  void FillRectS(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2,
                 TColor32 Value);
  void FillRectT(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2,
                 TColor32 Value);
  void FillRectTS(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2,
                  TColor32 Value);
  void FrameRectS(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2,
                  TColor32 Value);
  // Both ends included, blended, clipped.
  void HorzLineTS(std::int32_t X1, std::int32_t Y, std::int32_t X2, TColor32 Value);
  void VertLineTS(std::int32_t X, std::int32_t Y1, std::int32_t Y2, TColor32 Value);
  // The end point only when L is true.
  void LineAS(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, TColor32 Value,
              bool L = false);
  void SetPixelTS(std::int32_t X, std::int32_t Y, TColor32 Value);

  // A Windows bitmap file (uncompressed 32-bit read directly) or any image the decoder knows.
  // Raises EBitmapError when the file cannot be read or decoded.
  void LoadFromFile(const std::wstring& FileName);
  void LoadFromStream(std::istream& Stream);

  TCustomBackend& Backend() const { return *FBackend; }

 protected:
  // The surface was made or released.
  virtual void SurfaceChanged() {}

 private:
  void LoadFromBytes(const unsigned char* Data, std::size_t Size, bool IsBmp);
  void HorzLineS(std::int32_t X1, std::int32_t Y, std::int32_t X2, TColor32 Value);
  void VertLineS(std::int32_t X, std::int32_t Y1, std::int32_t Y2, TColor32 Value);
  void DiagonalLineAS(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2,
                      TColor32 Value, bool L);

  std::unique_ptr<TCustomBackend> FBackend;
  TColor32* FBits = nullptr;
  TRect FClipRect;
  bool FClipping = false;
  TDrawMode FDrawMode = TDrawMode::dmOpaque;
  TCombineMode FCombineMode = TCombineMode::cmBlend;
  TWrapMode FWrapMode = TWrapMode::wmClamp;
  std::uint32_t FMasterAlpha = 255;
  TColor32 FOuterColor = 0;
  std::unique_ptr<TCustomResampler> FResampler;
};

class TBitmap32 : public TCustomBitmap32 {
 public:
  // The backend comes from the installed factory (plain memory without one).
  TBitmap32();
  explicit TBitmap32(std::unique_ptr<TCustomBackend> Backend);

  TFont& Font() { return FFont; }
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& Value) { FFont = Value; }
  // The device context of the surface; nullptr without one.
  void* Handle() const;

  // Draws Text in the font's colour with the platform's text drawing and DT_ Flags, then reports
  // DstRect as changed. With kDtCalcRect DstRect receives the measured size. Returns the text
  // height.
  std::int32_t Textout(TRect& DstRect, std::uint32_t Flags, const std::wstring& Text);
  std::int32_t Textout(const TRect& DstRect, std::uint32_t Flags, const std::wstring& Text);

  using TCustomBitmap32::Draw;
  using TCustomBitmap32::DrawTo;
  // The whole bitmap 1:1 to a device context.
  void DrawTo(void* HDst, std::int32_t DstX, std::int32_t DstY) const;
  // SrcRect scaled into DstRect of a device context, all four bytes of each pixel.
  void DrawTo(void* HDst, const TRect& DstRect, const TRect& SrcRect) const;
  // SrcRect of a device context scaled into DstRect of this bitmap.
  void Draw(const TRect& DstRect, const TRect& SrcRect, void* HSrc);

  void CopyPropertiesTo(TCustomBitmap32& Dst) const override;

  std::function<void(TBitmap32& Sender)> OnHandleChanged;

 protected:
  void SurfaceChanged() override;

 private:
  TFont FFont;
};

}  // namespace dorv::raster

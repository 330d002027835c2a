#pragma once
// The skin panel: a translucent colour, an optional background picture and a one- or two-line
// border over whatever lies behind it. The label and the scroll box are panels too.

#include <cstdint>

#include "raster/bitmap32.h"
#include "skin/image_operations.h"
#include "skin/skin_custom_control.h"
#include "skin/skin_image.h"

namespace dorv::skin {

enum TSide : std::uint8_t {
  sdLeft = 1,
  sdTop = 2,
  sdRight = 4,
  sdBottom = 8,
};
using TSides = std::uint8_t;
constexpr TSides kAllSides = sdLeft | sdTop | sdRight | sdBottom;

class TMlSkinCustomPanel : public TMlSkinCustomControl {
 public:
  TMlSkinCustomPanel();

  // The setters repaint only when the value differs (the offsets only store).
  TSides BorderSides() const { return FBorderSides; }
  void SetBorderSides(TSides Value);
  std::uint8_t Alpha() const { return FAlpha; }
  void SetAlpha(std::uint8_t Value);
  // The panel's own colour; the base's stays the colour of an opaque background.
  raster::TColor Color() const { return FColor; }
  void SetColor(raster::TColor Value) override;
  raster::TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(raster::TColor Value);
  bool DoubleBorder() const { return FDoubleBorder; }
  void SetDoubleBorder(bool Value);
  const TMlResID& BackgroundImage() const { return FBackgroundImage; }
  void SetBackgroundImage(const TMlResID& Value);
  std::int32_t BackgroundOffsetX() const { return FBackgroundOffsetX; }
  void SetBackgroundOffsetX(std::int32_t Value) { FBackgroundOffsetX = Value; }
  std::int32_t BackgroundOffsetY() const { return FBackgroundOffsetY; }
  void SetBackgroundOffsetY(std::int32_t Value) { FBackgroundOffsetY = Value; }
  TMlPngFillType BackgroundFillType() const { return FBackgroundFillType; }
  void SetBackgroundFillType(TMlPngFillType Value);
  TMlCustomDrawEvent OnCustomDraw;

  // The area for aligned children: each bordered side moves in by the border's width.
  void AdjustClientRect(raster::TRect& Rect) const;

 protected:
  void DrawSkin(raster::TBitmap32& Target) override;
  virtual void DrawBorder(raster::TBitmap32& Target);

  std::uint8_t FBorderAlpha = 255;

 private:
  TSides FBorderSides = kAllSides;
  std::uint8_t FAlpha = 192;
  raster::TColor FColor = 0xFFFFFF;
  raster::TColor FBorderColor = 0xD9CBBA;
  bool FDoubleBorder = true;
  TMlResID FBackgroundImage;
  std::int32_t FBackgroundOffsetX = 0;
  std::int32_t FBackgroundOffsetY = 0;
  TMlPngFillType FBackgroundFillType = TMlPngFillType::ftNormal;
};

class TMlSkinPanel : public TMlSkinCustomPanel {};

}  // namespace dorv::skin

/*
 * Paints the skin panel. DrawSkin lays down the fill colour, then the background picture looked up
 * by name in the resource manager, then the border. AdjustClientRect uses the same border width to
 * shrink the area for children. Every setter that changes something visible invalidates only on a
 * real change, and border bits outside the four sides are dropped.
 */
#include "skin/skin_panel.h"

#include "skin/skin_res_manager.h"

namespace dorv::skin {

using raster::TColor32;

namespace {

// The colour's three low bytes as red, green and blue, as stored (a system colour unresolved).
TColor32 StoredColor32(raster::TColor Color, std::uint8_t Alpha) {
  // Bytes are taken low to high as red, green and blue; e.g. 0x123456 gives red 0x56, green 0x34
  // and blue 0x12.
  const auto value = static_cast<std::uint32_t>(Color);
  return raster::Color32(static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                         static_cast<std::uint8_t>(value >> 16), Alpha);
}

}  // namespace

TMlSkinCustomPanel::TMlSkinCustomPanel() {
  ControlStyle = ui::csCaptureMouse | ui::csClickEvents | ui::csDoubleClicks;
  SetBounds(Left(), Top(), 185, 114);
}

void TMlSkinCustomPanel::SetBorderSides(TSides Value) {
  // Masking happens before the comparison, so e.g. 0x1F is stored as 0x0F and counts as no change
  // when 0x0F is already set.
  Value &= kAllSides;
  if (FBorderSides == Value) return;
  FBorderSides = Value;
  Invalidate();
}

void TMlSkinCustomPanel::SetAlpha(std::uint8_t Value) {
  if (FAlpha == Value) return;
  FAlpha = Value;
  Invalidate();
}

void TMlSkinCustomPanel::SetColor(raster::TColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  Invalidate();
}

void TMlSkinCustomPanel::SetBorderColor(raster::TColor Value) {
  if (FBorderColor == Value) return;
  FBorderColor = Value;
  Invalidate();
}

void TMlSkinCustomPanel::SetDoubleBorder(bool Value) {
  if (FDoubleBorder == Value) return;
  FDoubleBorder = Value;
  Invalidate();
}

void TMlSkinCustomPanel::SetBackgroundImage(const TMlResID& Value) {
  if (FBackgroundImage == Value) return;
  FBackgroundImage = Value;
  Invalidate();
}

void TMlSkinCustomPanel::SetBackgroundFillType(TMlPngFillType Value) {
  if (FBackgroundFillType == Value) return;
  FBackgroundFillType = Value;
  Invalidate();
}

void TMlSkinCustomPanel::AdjustClientRect(raster::TRect& Rect) const {
  // A double border is two pixels wide and a single one one pixel; e.g. a double border on the
  // left and top turns (0,0,100,50) into (2,2,100,50).
  const std::int32_t inset = FDoubleBorder ? 2 : 1;
  if ((FBorderSides & sdLeft) != 0) Rect.Left += inset;
  if ((FBorderSides & sdTop) != 0) Rect.Top += inset;
  if ((FBorderSides & sdRight) != 0) Rect.Right -= inset;
  if ((FBorderSides & sdBottom) != 0) Rect.Bottom -= inset;
}

void TMlSkinCustomPanel::DrawSkin(raster::TBitmap32& Target) {
  // Looked up at every paint: a picture loaded later shows at the next repaint.
  const TMlSkinImage* picture = SkinResManager().GetImageByName(FBackgroundImage);
  const auto drawPicture = [&] {
    if (picture == nullptr) return;
    if (FBackgroundFillType == TMlPngFillType::ftNormal) {
      Target.Draw(FBackgroundOffsetX, FBackgroundOffsetY, picture);
    } else {
      DrawFilled(picture, Target, FBackgroundFillType);
    }
  };
  // Fully opaque: the whole control is filled through Color32, and OnCustomDraw is not called.
  if (FAlpha == 255) {
    Target.FillRectTS(0, 0, Width(), Height(), raster::Color32(FColor));
    drawPicture();
  } else {
    // Zero alpha draws no fill at all; otherwise only the client rectangle, measured from the
    // origin, is blended with the stored colour at FAlpha.
    if (FAlpha != 0) {
      const raster::TRect client = ClientRect();
      Target.FillRectTS(0, 0, client.Right, client.Bottom, StoredColor32(FColor, FAlpha));
    }
    drawPicture();
    // In the translucent branch OnCustomDraw runs after the picture and before the border.
    if (OnCustomDraw) OnCustomDraw(*this, Target);
  }
  DrawBorder(Target);
}

void TMlSkinCustomPanel::DrawBorder(raster::TBitmap32& Target) {
  Target.BeginUpdate();
  // The outer line uses the border colour and the inner one is white, both at FBorderAlpha.
  const TColor32 outer = StoredColor32(FBorderColor, FBorderAlpha);
  const TColor32 inner = raster::Color32(255, 255, 255, FBorderAlpha);
  const std::int32_t w = Width();
  const std::int32_t h = Height();
  if ((FBorderSides & sdLeft) != 0) {
    // Left and top outer lines sit on pixel 0; the inner lines start one pixel in.
    Target.LineAS(0, 0, 0, h, outer);
    if (FDoubleBorder) Target.LineAS(1, 1, 1, h, inner);
  }
  if ((FBorderSides & sdTop) != 0) {
    Target.LineAS(0, 0, w, 0, outer);
    if (FDoubleBorder) Target.LineAS(1, 1, w, 1, inner);
  }
  if ((FBorderSides & sdRight) != 0) {
    // Right and bottom lines sit on the last column or row, and the size checks skip them on
    // panels too small for them; e.g. a 2-pixel-wide panel gets its outer right line at x 1 but no
    // inner one.
    if (w > 1) Target.LineAS(w - 1, 0, w - 1, h, outer);
    if (FDoubleBorder && w > 2 && h > 1) Target.LineAS(w - 2, 1, w - 2, h - 1, inner);
  }
  if ((FBorderSides & sdBottom) != 0) {
    if (w > 1 && h > 1) Target.LineAS(0, h - 1, w, h - 1, outer);
    if (FDoubleBorder && w > 2 && h > 2) Target.LineAS(1, h - 2, w - 1, h - 2, inner);
  }
  Target.EndUpdate();
}

}  // namespace dorv::skin

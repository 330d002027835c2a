#pragma once
// The skin label: a panel (with nothing of the panel showing by default) that draws its caption
// aligned horizontally and vertically, optionally word-wrapped or shortened with an ellipsis,
// optionally with a glow, and optionally sized to its text.

#include <cstdint>
#include <string>

#include "raster/bitmap32.h"
#include "skin/light_class.h"
#include "skin/skin_panel.h"

namespace dorv::skin {

enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum class TVerticalAlignment : std::uint8_t { taAlignTop, taAlignBottom, taVerticalCenter };
enum class TEllipsisPosition : std::uint8_t {
  epNone,
  epPathEllipsis,
  epEndEllipsis,
  epWordEllipsis
};

class TMlSkinLabel : public TMlSkinCustomPanel {
 public:
  TMlSkinLabel();

  // A change of the light repaints.
  TMlLightClass& Light() { return FLight; }
  const TMlLightClass& Light() const { return FLight; }
  // Copies the values of a non-null light.
  void SetLight(const TMlLightClass* Value);
  bool AutoSize() const { return FAutoSize; }
  // Turned on, the label takes its caption's size at once.
  void SetAutoSize(bool Value);
  TAlignment AlignmentHorizontal() const { return FAlignmentHorizontal; }
  void SetAlignmentHorizontal(TAlignment Value);
  TVerticalAlignment AlignmentVertical() const { return FAlignmentVertical; }
  void SetAlignmentVertical(TVerticalAlignment Value);
  // Shows at the next repaint.
  bool WordWap() const { return FWordWap; }
  void SetWordWap(bool Value) { FWordWap = Value; }
  TEllipsisPosition EllipsisPosition() const { return FEllipsisPosition; }
  // A shortened caption has no natural size: this turns AutoSize off for good.
  void SetEllipsisPosition(TEllipsisPosition Value);

  // With AutoSize, the caption's measured extent becomes the label's size (lines break only at
  // line breaks in the caption).
  void AdjustBounds();
  // The DT_ flags the caption is drawn with, and where.
  std::uint32_t TextFlags() const;
  raster::TRect TextRect();

  void TextChanged() override;
  // At run time a new font alone does not repaint: the next caption change shows it.
  void FontChanged() override {}

 protected:
  void DrawSkin(raster::TBitmap32& Target) override;

 private:
  // The caption's size as the buffer's text drawing measures it, without breaking.
  raster::TRect MeasureCaption();

  TMlLightClass FLight;
  bool FAutoSize = true;
  TVerticalAlignment FAlignmentVertical = TVerticalAlignment::taAlignTop;
  TAlignment FAlignmentHorizontal = TAlignment::taLeftJustify;
  bool FWordWap = false;
  TEllipsisPosition FEllipsisPosition = TEllipsisPosition::epNone;
};

}  // namespace dorv::skin

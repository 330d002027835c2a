/*
 * Lays out and draws the label's caption. TextFlags turns the alignment, wrap and ellipsis
 * settings into text-drawing flags, and TextRect gives the box they apply to. DrawSkin paints the
 * panel first, then the optional glow, then the text. MeasureCaption is the one measuring step,
 * used both by AutoSize to resize the label and by TextRect to size the wrapped block.
 */
#include "skin/skin_label.h"

#include "skin/glow_text.h"

namespace dorv::skin {

using raster::TRect;

TMlSkinLabel::TMlSkinLabel() {
  ControlStyle = ui::csCaptureMouse | ui::csClickEvents | ui::csDoubleClicks;
  SetAutoInvalidate(true);
  // With no border and zero alpha nothing of the panel shows, so only the caption appears over the
  // parent's background.
  SetBorderSides(0);
  SetAlpha(0);
  SetBounds(Left(), Top(), 60, 17);
  FLight.OnChanged = [this] { Invalidate(); };
}

void TMlSkinLabel::SetLight(const TMlLightClass* Value) {
  // A null light leaves the current one untouched.
  if (Value != nullptr) FLight.Assign(*Value);
}

void TMlSkinLabel::SetAutoSize(bool Value) {
  // Turning AutoSize off keeps the present size.
  FAutoSize = Value;
  if (FAutoSize) AdjustBounds();
}

void TMlSkinLabel::SetAlignmentHorizontal(TAlignment Value) {
  if (FAlignmentHorizontal == Value) return;
  FAlignmentHorizontal = Value;
  Invalidate();
}

void TMlSkinLabel::SetAlignmentVertical(TVerticalAlignment Value) {
  if (FAlignmentVertical == Value) return;
  FAlignmentVertical = Value;
  Invalidate();
}

void TMlSkinLabel::SetEllipsisPosition(TEllipsisPosition Value) {
  if (FEllipsisPosition == Value) return;
  FEllipsisPosition = Value;
  // Any real change, back to epNone included, turns AutoSize off.
  FAutoSize = false;
  Invalidate();
}

TRect TMlSkinLabel::MeasureCaption() {
  raster::TBitmap32& buffer = Buffer();
  buffer.SetFont(Font().Spec());
  TRect extent;
  // kDtCalcRect only measures: extent receives the caption's size and nothing is drawn.
  buffer.Textout(extent, raster::kDtCalcRect, Caption());
  return extent;
}

void TMlSkinLabel::AdjustBounds() {
  if (!FAutoSize) return;
  const TRect extent = MeasureCaption();
  SetBounds(Left(), Top(), extent.Width(), extent.Height());
}

void TMlSkinLabel::TextChanged() {
  // The bounds follow the new caption before the panel's TextChanged repaints.
  if (FAutoSize) AdjustBounds();
  TMlSkinCustomPanel::TextChanged();
}

std::uint32_t TMlSkinLabel::TextFlags() const {
  std::uint32_t flags = raster::kDtLeft;
  // The horizontal flag replaces the left default; the vertical ones are added together with
  // single-line mode, e.g. centred both ways gives kDtCenter | kDtVCenter | kDtSingleLine.
  if (FAlignmentHorizontal == TAlignment::taRightJustify) flags = raster::kDtRight;
  if (FAlignmentHorizontal == TAlignment::taCenter) flags = raster::kDtCenter;
  if (FAlignmentVertical == TVerticalAlignment::taAlignBottom)
    flags |= raster::kDtBottom | raster::kDtSingleLine;
  if (FAlignmentVertical == TVerticalAlignment::taVerticalCenter)
    flags |= raster::kDtVCenter | raster::kDtSingleLine;
  // A wrapped caption is placed as a block (TextRect) and broken into lines.
  if (FWordWap) flags = (flags & ~raster::kDtSingleLine) | raster::kDtWordBreak;
  switch (FEllipsisPosition) {
    case TEllipsisPosition::epNone:
      break;
    case TEllipsisPosition::epPathEllipsis:
      flags |= raster::kDtPathEllipsis;
      break;
    case TEllipsisPosition::epEndEllipsis:
      flags |= raster::kDtEndEllipsis;
      break;
    case TEllipsisPosition::epWordEllipsis:
      flags |= raster::kDtWordEllipsis;
      break;
  }
  return flags;
}

TRect TMlSkinLabel::TextRect() {
  TRect r{0, 0, Width(), Height()};
  if (!FWordWap) return r;
  // The block's height is that of the unbroken caption, whatever the wrapping makes of it.
  const std::int32_t th = MeasureCaption().Height();
  // E.g. a 40-pixel-high label with a 14-pixel caption gets Top 13 and Bottom 27 when centred, and
  // Top 26 with Bottom left at 40 at the bottom; top alignment keeps the full rectangle.
  if (FAlignmentVertical == TVerticalAlignment::taVerticalCenter) {
    r.Top = (Height() - th) / 2;
    r.Bottom = r.Top + th;
  } else if (FAlignmentVertical == TVerticalAlignment::taAlignBottom) {
    r.Top = Height() - th;
  }
  return r;
}

void TMlSkinLabel::DrawSkin(raster::TBitmap32& Target) {
  TMlSkinCustomPanel::DrawSkin(Target);
  // An empty caption draws only the panel.
  if (Caption().empty()) return;
  Target.SetFont(Font().Spec());
  const TRect r = TextRect();
  const std::uint32_t flags = TextFlags();
  // The glow uses the same rectangle and flags and comes first, so the text lands on top of it.
  if (FLight.Active())
    DrawGlowText(Target, r, Caption(), flags, FLight.Color(), FLight.BlurRadius());
  Target.Textout(r, flags, Caption());
}

}  // namespace dorv::skin

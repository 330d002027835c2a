/*
 * Implements the font's setters, each storing a value only when it differs and then firing
 * OnChange, and converts points to pixels through a rounding MulDiv.
 */
#include "ui/font.h"

namespace dorv::ui {

// Multiplies in 64 bits so the product cannot overflow, then adds half the divisor to the
// magnitude before dividing. MulDiv(9, 72, 96) is 648/96 = 6.75, which gives 7, and MulDiv(-9, 72,
// 96) gives -7. A zero divisor returns -1.
std::int32_t MulDiv(std::int32_t Number, std::int32_t Numerator, std::int32_t Denominator) {
  if (Denominator == 0) return -1;
  const std::int64_t product = std::int64_t{Number} * Numerator;
  const std::int64_t half = (Denominator < 0 ? -Denominator : Denominator) / 2;
  const bool negative = (product < 0) != (Denominator < 0);
  const std::int64_t magnitude =
      ((product < 0 ? -product : product) + half) / (Denominator < 0 ? -Denominator : Denominator);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// Copies only the spec and keeps this font's own OnChange, firing it only when something differs.
TFont& TFont::operator=(const TFont& Other) {
  if (FSpec == Other.FSpec) return *this;
  FSpec = Other.FSpec;
  Changed();
  return *this;
}

void TFont::Changed() {
  if (OnChange) OnChange(*this);
}

void TFont::SetName(const std::wstring& Value) {
  if (Value == FSpec.Name) return;
  FSpec.Name = Value;
  Changed();
}

void TFont::SetHeight(std::int32_t Value) {
  if (Value == FSpec.Height) return;
  FSpec.Height = Value;
  Changed();
}

// Example: a height of 16 pixels is 16*72/96 = 12 points, and SetSize(12) gives 16 again.
std::int32_t TFont::Size() const {
  return MulDiv(FSpec.Height, 72, kPixelsPerInch);
}

void TFont::SetSize(std::int32_t Points) {
  SetHeight(MulDiv(Points, kPixelsPerInch, 72));
}

void TFont::SetStyle(TFontStyles Value) {
  if (Value == FSpec.Style) return;
  FSpec.Style = Value;
  Changed();
}

void TFont::SetColor(raster::TColor Value) {
  if (Value == FSpec.Color) return;
  FSpec.Color = Value;
  Changed();
}

}  // namespace dorv::ui

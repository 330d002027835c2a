#pragma once
// The framework's font: family name, character height in pixels or size in points (at 96 pixels
// per inch, the window's design density), style and colour, with a change event.

#include <cstdint>
#include <functional>
#include <string>

#include "raster/color32.h"
#include "raster/text.h"

namespace dorv::ui {

using raster::TFontStyles;

class TFont {
 public:
  static constexpr std::int32_t kPixelsPerInch = 96;

  TFont() = default;
  // Copies the values, not the change event.
  TFont(const TFont& Other) : FSpec(Other.FSpec) {}
  TFont& operator=(const TFont& Other);

  const std::wstring& Name() const { return FSpec.Name; }
  void SetName(const std::wstring& Value);
  // Character height in pixels, without the internal leading.
  std::int32_t Height() const { return FSpec.Height; }
  void SetHeight(std::int32_t Value);
  // The same height in points, rounded.
  std::int32_t Size() const;
  void SetSize(std::int32_t Points);
  TFontStyles Style() const { return FSpec.Style; }
  void SetStyle(TFontStyles Value);
  raster::TColor Color() const { return FSpec.Color; }
  void SetColor(raster::TColor Value);

  // What the text renderer draws with.
  const raster::TFont& Spec() const { return FSpec; }

  // Fires after every change of a value.
  std::function<void(TFont& Sender)> OnChange;

  friend bool operator==(const TFont& a, const TFont& b) { return a.FSpec == b.FSpec; }

 private:
  void Changed();
  raster::TFont FSpec;
};

// Rounds half away from zero, as the platform's MulDiv does.
std::int32_t MulDiv(std::int32_t Number, std::int32_t Numerator, std::int32_t Denominator);

}  // namespace dorv::ui

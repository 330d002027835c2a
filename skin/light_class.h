#pragma once
// The glow setting of a text: colour, whether it shows, and its blur radius.

#include <cstdint>

#include "raster/color32.h"
#include "skin/notify_event.h"

namespace dorv::skin {

class TMlLightClass {
 public:
  TMlLightClass() = default;
  virtual ~TMlLightClass() = default;
  TMlLightClass(const TMlLightClass&) = delete;
  TMlLightClass& operator=(const TMlLightClass&) = delete;

  // The setters store and notify only when the value differs.
  std::int32_t BlurRadius() const { return FBlurRadius; }
  void SetBlurRadius(std::int32_t Value);
  bool Active() const { return FActive; }
  void SetActive(bool Value);
  raster::TColor Color() const { return FColor; }
  void SetColor(raster::TColor Value);

  // Active, then Color, through the setters; the blur radius is not copied.
  void Assign(const TMlLightClass& Source);

  TNotifyEvent OnChanged;

 protected:
  virtual void Changed();

 private:
  raster::TColor FColor = 0xFFFFFE;
  bool FActive = true;
  std::int32_t FBlurRadius = 1;
};

}  // namespace dorv::skin

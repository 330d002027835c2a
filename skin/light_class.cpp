/*
 * Each setter stores a differing value and calls Changed, which runs OnChanged when one is
 * connected.
 */
#include "skin/light_class.h"

namespace dorv::skin {

void TMlLightClass::SetBlurRadius(std::int32_t Value) {
  if (FBlurRadius == Value) return;
  FBlurRadius = Value;
  Changed();
}

void TMlLightClass::SetActive(bool Value) {
  if (FActive == Value) return;
  FActive = Value;
  Changed();
}

void TMlLightClass::SetColor(raster::TColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  Changed();
}

// Each setter notifies on its own, so copying a source whose colour and active flag both differ
// fires OnChanged twice.
void TMlLightClass::Assign(const TMlLightClass& Source) {
  SetActive(Source.FActive);
  SetColor(Source.FColor);
}

void TMlLightClass::Changed() {
  if (OnChanged) OnChanged();
}

}  // namespace dorv::skin

/*
 * Each setter stores a differing coordinate and fires OnChanged through Changed, once per changed
 * coordinate.
 */
#include "skin/offset.h"

namespace dorv::skin {

void TMlOffset::SetX(std::int32_t Value) {
  if (FX == Value) return;
  FX = Value;
  Changed();
}

void TMlOffset::SetY(std::int32_t Value) {
  if (FY == Value) return;
  FY = Value;
  Changed();
}

void TMlOffset::Changed() {
  if (OnChanged) OnChanged();
}

}  // namespace dorv::skin

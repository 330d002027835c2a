/*
 * Holds a text, a visibility flag and a glow. Assign fires OnChanged up to twice, once for a
 * differing text and once for a differing visibility, and never for the glow alone.
 */
#include "skin/text_obj.h"

namespace dorv::skin {

void TMlTextObj::SetText(const std::wstring& Value) {
  if (FText == Value) return;
  FText = Value;
  Changed();
}

void TMlTextObj::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  Changed();
}

void TMlTextObj::Assign(const TMlTextObj& Source) {
  FLight.Assign(Source.FLight);
  SetText(Source.FText);
  SetVisible(Source.FVisible);
}

void TMlTextObj::Changed() {
  if (OnChanged) OnChanged();
}

}  // namespace dorv::skin

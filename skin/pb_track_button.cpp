/*
 * The picture-name setters notify only on a change, visibility always notifies, and Changed runs
 * OnChanged when one is connected.
 */
#include "skin/pb_track_button.h"

namespace dorv::skin {

void TMlPBTrackButton::SetHot(const TMlResID& Value) {
  if (FHot == Value) return;
  FHot = Value;
  Changed();
}

void TMlPBTrackButton::SetNormal(const TMlResID& Value) {
  if (FNormal == Value) return;
  FNormal = Value;
  Changed();
}

void TMlPBTrackButton::SetVisible(bool Value) {
  FVisible = Value;
  Changed();
}

// SetOffset and SetAlwaysShow never notify, so only the name and visibility setters can fire
// OnChanged here, with visibility always firing once.
void TMlPBTrackButton::Assign(const TMlPBTrackButton& Source) {
  SetHot(Source.FHot);
  SetNormal(Source.FNormal);
  SetOffset(Source.FOffset);
  SetAlwaysShow(Source.FAlwaysShow);
  SetVisible(Source.FVisible);
}

void TMlPBTrackButton::Changed() {
  if (OnChanged) OnChanged();
}

}  // namespace dorv::skin

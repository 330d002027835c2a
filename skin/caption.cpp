/*
 * Keeps a caption's offsets and font, and sends every change to Changed, including edits made
 * through the font's own change event.
 */
#include "skin/caption.h"

namespace dorv::skin {

TMlCaption::TMlCaption() {
  FFont.OnChange = [this](ui::TFont&) { Changed(); };
}

void TMlCaption::SetOffsetX(std::int32_t Value) {
  if (FOffsetX == Value) return;
  FOffsetX = Value;
  Changed();
}

void TMlCaption::SetOffsetY(std::int32_t Value) {
  if (FOffsetY == Value) return;
  FOffsetY = Value;
  Changed();
}

void TMlCaption::SetFont(const ui::TFont& Value) {
  FFont = Value;
  Changed();
}

void TMlCaption::Assign(const TMlTextObj& Source) {
  TMlTextObj::Assign(Source);
  // Only a TMlCaption source carries a font; from a plain text object the font stays as it was.
  if (const auto* caption = dynamic_cast<const TMlCaption*>(&Source)) FFont = caption->FFont;
}

}  // namespace dorv::skin

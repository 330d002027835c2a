#pragma once
// A text object with its own font and a shift of the text rectangle: the caption of the controls
// that centre a text over their picture.

#include <cstdint>

#include "skin/text_obj.h"
#include "ui/font.h"

namespace dorv::skin {

class TMlCaption : public TMlTextObj {
 public:
  // The font's change event is connected to Changed for the caption's life.
  TMlCaption();

  // The setters store and notify only when the value differs.
  std::int32_t OffsetX() const { return FOffsetX; }
  void SetOffsetX(std::int32_t Value);
  std::int32_t OffsetY() const { return FOffsetY; }
  void SetOffsetY(std::int32_t Value);
  // Editing the font in place notifies through its change event.
  ui::TFont& Font() { return FFont; }
  const ui::TFont& Font() const { return FFont; }
  // Copies the values and always notifies; a font that differs notifies once more through its
  // change event.
  void SetFont(const ui::TFont& Value);

  // As the text object; from another caption the font comes along too. The offsets stay.
  void Assign(const TMlTextObj& Source) override;

 private:
  ui::TFont FFont;
  std::int32_t FOffsetX = 0;
  std::int32_t FOffsetY = 0;
};

}  // namespace dorv::skin

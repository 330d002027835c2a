#pragma once
// A text with its visibility and glow, as the text-drawing controls publish it.

#include <string>

#include "skin/light_class.h"
#include "skin/notify_event.h"

namespace dorv::skin {

class TMlTextObj {
 public:
  TMlTextObj() = default;
  virtual ~TMlTextObj() = default;
  TMlTextObj(const TMlTextObj&) = delete;
  TMlTextObj& operator=(const TMlTextObj&) = delete;

  // Changes of the glow are not reported through this object's OnChanged.
  TMlLightClass& Light() { return FLight; }
  const TMlLightClass& Light() const { return FLight; }
  // Copies Value into the owned glow.
  void SetLight(const TMlLightClass& Value) { FLight.Assign(Value); }
  // The setters store and notify only when the value differs.
  const std::wstring& Text() const { return FText; }
  void SetText(const std::wstring& Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);

  // The glow, then Text and Visible through the setters.
  virtual void Assign(const TMlTextObj& Source);

  TNotifyEvent OnChanged;

 protected:
  virtual void Changed();

 private:
  bool FVisible = true;
  TMlLightClass FLight;
  std::wstring FText;
};

}  // namespace dorv::skin

#pragma once
// The thumb settings of a progress bar used as a slider.

#include <cstdint>

#include "skin/notify_event.h"
#include "skin/skin_image.h"

namespace dorv::skin {

class TMlPBTrackButton {
 public:
  TMlPBTrackButton() = default;
  TMlPBTrackButton(const TMlPBTrackButton&) = delete;
  TMlPBTrackButton& operator=(const TMlPBTrackButton&) = delete;

  // Picture names; notify only when the name differs.
  const TMlResID& Hot() const { return FHot; }
  void SetHot(const TMlResID& Value);
  const TMlResID& Normal() const { return FNormal; }
  void SetNormal(const TMlResID& Value);
  // Thumb shown and input accepted; always notifies.
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  // Horizontal shift of the thumb.
  std::int32_t Offset() const { return FOffset; }
  void SetOffset(std::int32_t Value) { FOffset = Value; }
  // Keep the thumb inside the bar.
  bool AlwaysShow() const { return FAlwaysShow; }
  void SetAlwaysShow(bool Value) { FAlwaysShow = Value; }

  // Every setting, through the setters; the change handler stays.
  void Assign(const TMlPBTrackButton& Source);

  TNotifyEvent OnChanged;

 private:
  void Changed();

  TMlResID FHot;
  TMlResID FNormal;
  bool FVisible = false;
  std::int32_t FOffset = 0;
  bool FAlwaysShow = true;
};

}  // namespace dorv::skin

#pragma once
// A non-windowed control that shows a picture at its top-left corner, unscaled, combined by the
// picture's draw mode (a picture with alpha is blended over what lies beneath).

#include "raster/bitmap32.h"
#include "ui/control.h"

namespace dorv::ui {

class TPictureBox : public TControl {
 public:
  TPictureBox();
  // Changing the pixels directly shows after the bitmap's Changed (or Invalidate).
  raster::TBitmap32& Picture() { return FPicture; }
  const raster::TBitmap32& Picture() const { return FPicture; }
  // Copies size, pixels and draw properties.
  void SetPicture(const raster::TBitmap32& Value);

  void Paint(TPaintContext& Context) override;

 private:
  raster::TBitmap32 FPicture;
};

}  // namespace dorv::ui

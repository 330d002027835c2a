/*
 * Shows a bitmap at the control's origin; every change the bitmap reports through OnChange
 * invalidates the control.
 */
#include "ui/picture_box.h"

namespace dorv::ui {

TPictureBox::TPictureBox() {
  FPicture.OnChange = [this](raster::TThreadPersistent&) { Invalidate(); };
}

void TPictureBox::SetPicture(const raster::TBitmap32& Value) {
  FPicture.Assign(&Value);
}

void TPictureBox::Paint(TPaintContext& Context) {
  Context.Target.Draw(Context.Origin.X, Context.Origin.Y, &FPicture);
}

}  // namespace dorv::ui

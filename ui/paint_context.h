#pragma once

#include "raster/bitmap32.h"
#include "raster/geometry.h"

namespace dorv::ui {

// Where a control draws: the target bitmap with the control's top-left corner at Origin. The
// target's ClipRect limits the drawing to what shows of the control.
struct TPaintContext {
  raster::TBitmap32& Target;
  raster::TPoint Origin;
  // The drawing is the background of a child (PaintBehind), not the form's picture.
  bool ForChild = false;
};

}  // namespace dorv::ui

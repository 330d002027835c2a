#pragma once
// Cutting a region out of a picture as the skin cuts frames, bands and slices: a new picture with
// the source's properties, all zero, that receives the region through eight rendering passes. A
// dmBlend source thus loses faint alpha (the passes converge on the source pixel); a dmOpaque one
// is copied exactly.

#include <memory>

#include "raster/geometry.h"
#include "skin/skin_image.h"

namespace dorv::skin {

// Region must lie inside Source; an empty region gives an empty picture.
std::unique_ptr<TMlSkinImage> CutRegion(const TMlSkinImage& Source, const raster::TRect& Region);

}  // namespace dorv::skin
